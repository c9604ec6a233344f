#pragma once
// A phone's vibration for the game's haptics, through navigator.vibrate where the browser offers
// it (nothing elsewhere). The game's vibration switch and pacing decide before a haptic gets
// here: a light impact is one short buzz of the game's length, a success two of them.

#include "platform/services/IHaptics.h"

#include <cstdint>

namespace app {

class WebVibration {
public:
    static constexpr std::uint32_t kSuccessGapMs = 60;

    static void Play(engine::HapticKind kind, float strength, std::uint32_t milliseconds);
};

} // namespace app
