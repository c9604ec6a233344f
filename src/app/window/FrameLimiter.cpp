// SDL2 timing for the frame cap.
#include "app/window/FrameLimiter.h"

#include <SDL.h>

namespace app {

FrameLimiter::FrameLimiter(int fps) {
    if (fps > 0) period_ = SDL_GetPerformanceFrequency() / static_cast<std::uint64_t>(fps);
    next_ = SDL_GetPerformanceCounter() + period_;
}

void FrameLimiter::Wait() {
    if (period_ == 0) return;
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    std::uint64_t now = SDL_GetPerformanceCounter();
    if (now + period_ < next_ || now > next_ + period_) {
        next_ = now + period_;
        return;
    }
    // Sleep in whole milliseconds, leaving the last one to a short spin for an even pace.
    while (now < next_) {
        const std::uint64_t leftMs = (next_ - now) * 1000 / frequency;
        if (leftMs > 1) SDL_Delay(static_cast<Uint32>(leftMs - 1));
        now = SDL_GetPerformanceCounter();
    }
    next_ += period_;
}

} // namespace app
