#pragma once
// The game's own mixer, for a sound device that asks for its samples (SdlAudio, the browser's):
// a few effect voices and the music loop, each at its volume, summed into stereo and passed
// through the limiter. It keeps what MixerAudio gets from SDL_mixer's channels: as many effect
// voices as MixerAudio has effect channels, a new effect on a full mixer taking the oldest
// voice's place, the music looping without a seam and starting from its beginning after a stop.
//
// Sounds are mono samples from -1 to 1 that the caller keeps alive while they play. Not
// thread-safe: a device that mixes on a thread of its own holds its lock around every call.
// Header-only, so the desktop's unit tests check the same code the browser plays.

#include "app/window/SoundLimiter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace app {

class VoiceMixer {
public:
    using Sound = std::vector<float>;
    static constexpr int kEffectVoices = 9; // MixerAudio's channels are these and the music's

    explicit VoiceMixer(int sampleRate) : limiter_(sampleRate) {} // a limiter's step a frame

    // Plays `sound` once at `volume` (0..1); an empty sound plays nothing.
    void Play(const Sound& sound, float volume) {
        if (sound.empty()) return;
        auto free = std::find_if(effects_.begin(), effects_.end(), [](const Voice& v) { return !v.sound; });
        if (free == effects_.end())
            free = std::min_element(effects_.begin(), effects_.end(),
                                    [](const Voice& a, const Voice& b) { return a.serial < b.serial; });
        *free = Voice{&sound, 0, Clamp(volume), ++serial_};
    }
    // Loops `loop` at `volume`, carrying on where it is when it is already the one playing;
    // nullptr (or an empty loop) stops it.
    void SetMusic(const Sound* loop, float volume) {
        if (!loop || loop->empty()) {
            music_ = Voice{};
            return;
        }
        if (music_.sound != loop) music_ = Voice{loop, 0, 0, 0};
        music_.volume = Clamp(volume);
    }

    // Fills `frames` stereo frames (left, right interleaved) from -1 to 1.
    void Mix(float* stereo, int frames) {
        for (int i = 0; i < frames; ++i) {
            float sum = 0;
            for (Voice& voice : effects_) sum += voice.Next(false);
            sum += music_.Next(true);
            const float out = std::clamp(limiter_(sum), -1.0f, 1.0f);
            peak_ = std::max(peak_, std::abs(out));
            stereo[2 * i] = stereo[2 * i + 1] = out;
        }
        framesMixed_ += static_cast<std::uint64_t>(std::max(frames, 0));
    }

    int EffectsPlaying() const {
        return static_cast<int>(std::count_if(effects_.begin(), effects_.end(), [](const Voice& v) { return v.sound; }));
    }
    bool MusicPlaying() const { return music_.sound != nullptr; }
    // What has been heard so far: frames mixed and the loudest sample, for the page's checks.
    std::uint64_t FramesMixed() const { return framesMixed_; }
    float Peak() const { return peak_; }

private:
    struct Voice {
        const Sound* sound = nullptr;
        std::size_t at = 0;
        float volume = 0;
        std::uint64_t serial = 0; // order of starting: the lowest is the oldest

        // This voice's next sample; an effect ends after its last, a loop starts over.
        float Next(bool loops) {
            if (!sound) return 0;
            const float sample = (*sound)[at] * volume;
            if (++at == sound->size()) {
                if (loops) at = 0;
                else sound = nullptr;
            }
            return sample;
        }
    };
    static float Clamp(float volume) { return std::clamp(volume, 0.0f, 1.0f); }

    std::array<Voice, kEffectVoices> effects_{};
    Voice music_;
    SoundLimiter limiter_;
    std::uint64_t serial_ = 0;
    std::uint64_t framesMixed_ = 0;
    float peak_ = 0;
};

} // namespace app
