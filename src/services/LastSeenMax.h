#pragma once
// "lastSeenMax": the latest moment the game knows has passed, kept beside "lastSeen". "lastSeen"
// is the device time at the last focus loss, so a player who sets the device clock back, plays,
// and sets it right again would be paid offline earnings for the time spent playing. This one
// cannot be moved back: at every write it becomes the later of the device time and the moment
// stored before plus the unscaled time played since that was stored. Kept in the store as
// ISO-8601 universal time text.
//
// DateManager owns one and writes it together with "lastSeen"; the offline earnings measure the
// time away from the later of the two.

#include "platform/core/DateTime.h"

#include <optional>
#include <string_view>

class LastSeenMax {
public:
    static constexpr std::string_view lastSeenMaxKey = "lastSeenMax";

    // The stored moment, in universal time. Nothing when absent (a store from before this key)
    // or when the text is not such a time, which is logged with the key and the text.
    static std::optional<engine::DateTime> Stored();

    // Takes the stored moment as where this run's count of play starts; `unscaledNow` is the
    // engine's unscaled time now. Called when the game clock is created.
    void Begin(double unscaledNow);
    // Stores and returns the later of `deviceUtc` and the known moment plus the unscaled time
    // played since; the count goes on from there. Without Begin it begins now.
    engine::DateTime Write(engine::DateTime deviceUtc, double unscaledNow);

private:
    std::optional<engine::DateTime> known_;
    double knownAt_ = 0;
    bool begun_ = false;
};
