#pragma once
// What SceneController answers to a switch request: whether the switch may happen now, and its
// load routine, created but not started (nothing moves until it is run).

#include "platform/core/Task.h"

#include <utility>

struct SceneTransitionData {
    SceneTransitionData(bool canLoad, engine::Task transition) : canLoad(canLoad), transition(std::move(transition)) {}

    bool canLoad;
    engine::Task transition;
};
