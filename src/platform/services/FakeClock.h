#pragma once
// A clock that stands still until told: set it to an instant, move it by a duration, give it a
// fixed time zone offset. For tests and the headless runner's clock commands; owned by whoever
// drives the run. Starts at 2024-01-01 12:00 UTC with offset 0.

#include "platform/services/IClock.h"

namespace engine {

class FakeClock final : public IClock {
public:
    FakeClock();
    DateTime UtcNow() const override { return now_; }
    std::chrono::seconds UtcOffsetAt(DateTime) const override { return offset_; }

    // A local (or unspecified) value is read as local time under the current offset.
    void Set(DateTime t);
    void SetUtcOffset(std::chrono::seconds offset) { offset_ = offset; }
    // Negative durations move the clock back, as a player changing the device time would.
    template <typename Rep, typename Period>
    void Advance(std::chrono::duration<Rep, Period> d) {
        now_ = now_ + std::chrono::duration_cast<Ticks>(d);
    }

private:
    DateTime now_;
    std::chrono::seconds offset_{0};
};

} // namespace engine
