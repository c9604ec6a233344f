#pragma once
// The player's "Reduce motion" choice: when on, the interface's answers to a touch (pops, count-
// ups, flying coins, the new map's celebration) take no time and show their end at once. Stored
// under "reduceMotion" (1 on; off when absent), read on first use, written only when changed.
// Class-level state for the whole run; frame thread.

#include <string_view>

class MotionSettings {
public:
    MotionSettings() = delete;

    static constexpr std::string_view reduceMotionKey = "reduceMotion";

    static bool ReduceMotion();
    static void SetReduceMotion(bool on);
    // `seconds` as the player wants it: itself, or 0 under reduced motion.
    static float Duration(float seconds) { return ReduceMotion() ? 0.0f : seconds; }
    static void ResetStatics();

private:
    static inline bool loaded = false;
    static inline bool reduce = false;
};
