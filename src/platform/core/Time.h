#pragma once
// Frame time, read once per frame: the engine sets it at the start of Engine::Frame and every
// reader in that frame sees the same values. Game time is scaled by timeScale; unscaled time is not.

#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime() { return deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static double time() { return time_; }
    static double unscaledTime() { return unscaledTime_; }
    static float timeScale() { return timeScale_; }
    // Negative scales are refused (kept at 0), as a paused game is the lowest sensible value.
    static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    static std::uint64_t frameCount() { return frameCount_; }

    static void ResetStatics() {
        deltaTime_ = unscaledDeltaTime_ = 0;
        time_ = unscaledTime_ = 0;
        timeScale_ = 1;
        frameCount_ = 0;
    }

private:
    friend class Engine;
    static void Advance(float unscaledDt) {
        unscaledDeltaTime_ = unscaledDt;
        deltaTime_ = unscaledDt * timeScale_;
        unscaledTime_ += unscaledDt;
        time_ += deltaTime_;
        ++frameCount_;
    }
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline float timeScale_ = 1;
    static inline std::uint64_t frameCount_ = 0;
};

} // namespace engine
