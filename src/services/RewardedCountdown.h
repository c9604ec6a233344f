#pragma once
// The wait on the house rewarded screen before its video counts as watched: while it runs the
// watch button cannot be pressed and its caption counts the seconds down ("Watch in 5"); the
// skip button is never held. Sits on the screen's own object, so every opening of the screen
// starts the wait again. HouseAdScreens sets the length from the ad service before it opens the
// screen. Counts unscaled time: the game may be paused under an advertisement.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Button;
class Text;
} // namespace engine

class RewardedCountdown : public engine::Component {
public:
    // --- authored ---
    engine::Ref<engine::Button> watchButton;
    engine::Ref<engine::Text> watchCaption;

    // Seconds of the next wait; 0 or less: no wait.
    double seconds = 5.0;

    double Remaining() const { return remaining; }

    void OnEnable() override;
    void Update() override;

private:
    void Show();

    double remaining = 0.0;
};
