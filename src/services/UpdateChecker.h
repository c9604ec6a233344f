#pragma once
// Records the running app version in the store when it is created, so that the version a saved
// game was last played with can be told after an update. The game never reads it back.

#include "platform/core/Component.h"

class UpdateChecker : public engine::Component {
public:
    static constexpr const char* appVersionKey = "appVersionKey";
    void Awake() override;
};
