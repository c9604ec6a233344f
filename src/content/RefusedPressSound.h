#pragma once
// Answers a press on a control that cannot be pressed (an upgrade the player cannot afford, a
// boost that is running) with the "refused" sound, so that a tap never goes unanswered. Listens
// to the current event system from its start; sits on the main scene's managers.

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace content {

class RefusedPressSound : public engine::Component {
public:
    // The event system is enabled by then, whatever the order of the scene's objects.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen();

    bool started_ = false;
    engine::Subscription listener_;
};

} // namespace content
