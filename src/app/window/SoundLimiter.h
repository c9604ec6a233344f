#pragma once
// The gentle limiter after the game's mix: a sum that would pass kLimit of full scale is brought
// down at once and let back up at a pace that goes from nothing to full in kReleaseSeconds, so
// that many voices at once are softened, never cut flat. Takes one value a step, in full-scale
// units (1 is the loudest a device plays): MixerAudio steps through every interleaved sample,
// VoiceMixer once a stereo frame; each names its steps a second, so both let go at one pace.
// Shared by both mixers; audio thread.

#include <algorithm>
#include <cmath>

namespace app {

class SoundLimiter {
public:
    static constexpr float kLimit = 0.9f;
    static constexpr float kReleaseSeconds = 0.05f;

    explicit SoundLimiter(int stepsPerSecond) : release_(1.0f / (static_cast<float>(stepsPerSecond) * kReleaseSeconds)) {}

    float operator()(float sample) {
        const float size = std::abs(sample);
        if (size * gain_ > kLimit) gain_ = kLimit / size;
        const float out = sample * gain_;
        gain_ = std::min(1.0f, gain_ + release_);
        return out;
    }
    float gain() const { return gain_; }

private:
    float release_; // per step
    float gain_ = 1.0f;
};

} // namespace app
