#pragma once
// The frame cap of the window (--fps): after each frame, sleeps until the next frame is due.
// Frames late by more than one period restart the schedule instead of racing to catch up.
// A cap of 0 never waits (vsync, if on, still paces the frames).

#include <cstdint>

namespace app {

class FrameLimiter {
public:
    explicit FrameLimiter(int fps);
    void Wait();

private:
    std::uint64_t period_ = 0; // performance-counter ticks, 0 for no cap
    std::uint64_t next_ = 0;
};

} // namespace app
