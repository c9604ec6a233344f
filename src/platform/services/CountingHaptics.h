#pragma once
// The haptics plugin we ship: counts every haptic it plays, by kind, and hands each to an
// optional rumble hook that the window sets to rumble a game controller. On by default (the
// vibration switch sets the flag when it starts). Owned by the front end.

#include "platform/services/IHaptics.h"

#include <array>
#include <cstdint>
#include <functional>

namespace engine {

class CountingHaptics final : public IHaptics {
public:
    // strength 0..1 for both motors, then how long to rumble.
    using RumbleHook = std::function<void(HapticKind kind, float strength, std::uint32_t milliseconds)>;

    void LightImpact() override { Play(HapticKind::Light); }
    void SuccessPattern() override { Play(HapticKind::Success); }
    bool IsEnabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }

    void SetRumbleHook(RumbleHook hook) { rumble_ = std::move(hook); }
    int PlayedCount(HapticKind kind) const { return played_[static_cast<int>(kind)]; }
    int PlayedTotal() const { return played_[0] + played_[1]; }
    void ResetCounts() { played_ = {0, 0}; }

private:
    void Play(HapticKind kind);

    bool enabled_ = true;
    std::array<int, 2> played_{0, 0};
    RumbleHook rumble_;
};

} // namespace engine
