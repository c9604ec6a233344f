#pragma once
// Authored behaviour of an offer panel's texts: writes the name of the boost a panel offers and
// one sentence of what it does and for how long, while the panel is shown. The boost is asked
// for each time, because the pop-up offers draw theirs anew at every opening and a remote value
// may change a boost's duration.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/ShownCheck.h"

#include <functional>

namespace engine {
class Text;
} // namespace engine

class RewardedBehaviours;

namespace content {

class OfferCaption : public engine::Component {
public:
    // The boost shown now, or null (nothing is written then).
    std::function<const RewardedBehaviours*()> boost;
    // Seconds added to the boost's own duration (the extended offer's bonus).
    std::function<float()> extraSeconds;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> sentence;

    // After every Update: a panel opened by this frame's timers shows its own boost at once.
    void LateUpdate() override;

private:
    engine::ShownCheck sentenceShown_; // asked every frame, while the panel is mostly closed
};

} // namespace content
