#pragma once
// A testers' component that asks for each kind of advertisement.

#include "platform/core/Component.h"

class AdDeneme : public engine::Component {
public:
    void Inter();
    void Rewarded();
};
