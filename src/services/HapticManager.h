#pragma once
// Plays the game's haptics through the plugin and paces them: after a light haptic nothing plays
// for 0.2 seconds, after the success pattern nothing for 1 second; requests in between are
// dropped, not queued, so a stream of cuts does not buzz continuously. The gate closes even
// while the plugin's flag is off (the plugin then plays nothing itself).
//
// The gate reopens on game time alone. Callers run CallHaptic as a frame task of their own, and a
// pasta piece stops that task when it is disabled (every map switch returns all pieces), so a
// gate that waited for the caller's task to reopen it could stay shut for the rest of the run.
// Class-level state for the whole run; frame thread only.

#include "platform/core/Task.h"
#include "services/VibrationType.h"

class HapticManager {
public:
    HapticManager() = delete;

    // A frame task for the caller to start as its own: plays `type` if the gate is open and then
    // lasts as long as the gate stays shut; a dropped request ends after one frame.
    static engine::Task CallHaptic(VibrationType type);

    // The plugin's global on/off flag; while it is off, light and success play nothing.
    static bool IsHapticOn();
    static void SetIsHapticOn(bool on);

    static bool CanCall();
    static void ResetStatics();

    static constexpr float lightWaitTime = 0.2f;
    static constexpr float successWaitTime = 1.0f;

private:
    static engine::Task HapticLoop(float wait);

    // Game time at which the gate opens again.
    static inline double reopenTime = 0.0;
    static inline bool canCall = true;
};
