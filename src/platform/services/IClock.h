#pragma once
// The device clock: what time it is in universal time and the local time zone's offset. The
// game reads the calendar only through this, so tests and the headless runner can set and move
// time (`FakeClock`); the window and the runner's default use `SystemClock`. Injected by the
// owner of the game (the front end), never looked up.

#include "platform/core/DateTime.h"

#include <chrono>

namespace engine {

class IClock {
public:
    virtual ~IClock() = default;

    virtual DateTime UtcNow() const = 0;
    // Local time minus universal time at the given instant (daylight saving makes it vary).
    virtual std::chrono::seconds UtcOffsetAt(DateTime utc) const = 0;

    DateTime LocalNow() const { return ToLocal(UtcNow()); }
    std::chrono::seconds UtcOffset() const { return UtcOffsetAt(UtcNow()); }
    // A value already of the target kind comes back unchanged; an unspecified one is taken as
    // the other kind.
    DateTime ToLocal(DateTime t) const;
    DateTime ToUtc(DateTime t) const;
};

} // namespace engine
