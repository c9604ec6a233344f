#pragma once
// An engine with one loaded scene and a tween service attached to it, for the tween tests.

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/tweens/TweenService.h"

#include <gtest/gtest.h>

namespace engine {

struct TweenFixture : ::testing::Test {
    Engine engine;
    TweenService tweens{engine};
    Scene* scene = nullptr;
    void SetUp() override {
        Time::ResetStatics();
        engine.scenes().SetBuildList({{"Scenes/Main.unity", nullptr}});
        scene = engine.scenes().LoadSceneNow(0);
    }
    void TearDown() override { Time::ResetStatics(); }
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) engine.Frame(dt);
    }
};

} // namespace engine
