#pragma once
// The boot scene's one component. When created it prepares the services the rest of the game
// reads from its first frame on (analytics handlers, the advertiser-tracking flag, every remote
// value); when it starts it reserves the tween capacity and replaces the boot scene with the
// next scene of the build, the main scene. The order matters: remote values are in RemoteData before any scene
// that reads them exists.

#include "platform/core/Component.h"

class Transition : public engine::Component {
public:
    void Awake() override;
    void Start() override;
};
