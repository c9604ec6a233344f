#pragma once
// The game's sound through SDL's own audio device, mixed here (VoiceMixer) in SDL's callback:
// the browser's sound, where SDL_mixer is not built and SDL plays through Web Audio. It behaves
// as MixerAudio does: each effect synthesised (SoundSynth) the first time it is asked for at a
// pitch and kept, a limited number of voices with the oldest giving way, the music loop, the
// limiter. The sounds are made at the device's own rate (a browser's is often 48 kHz), so
// nothing is resampled.
//
// Without an audio device it says so in one log line and plays nothing; the game runs as before.
// Frame thread, apart from the mix, which runs on SDL's audio thread (the page's own thread in
// the browser, between frames).

#include "app/window/SoundCache.h"
#include "app/window/VoiceMixer.h"
#include "platform/services/IAudio.h"

#include <SDL.h>

#include <cstdint>
#include <memory>

namespace app {

class SdlAudio final : public engine::IAudio {
public:
    static constexpr int kRate = 44100; // asked for; the device may give another

    // `bufferFrames`: frames the device asks for at a time (a power of two); larger ones ride
    // out longer frames of the game at the cost of the sound coming later.
    explicit SdlAudio(int bufferFrames = 1024);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool Open() const { return device_ != 0; }
    void PlayEffect(std::string_view name, float pitch, float volume) override;
    void SetMusic(bool on, float volume) override;

    // What has been played, for the page's checks.
    struct Heard {
        bool open = false;
        int rate = 0;
        std::uint64_t frames = 0; // stereo frames mixed
        std::uint64_t effects = 0; // effects started
        int voices = 0; // effects playing now
        bool music = false;
        float peak = 0; // the loudest sample mixed, full scale 1
    };
    Heard heard() const;

private:
    static void Fill(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID device_ = 0;
    int rate_ = kRate;
    SoundCache<VoiceMixer::Sound> effects_;
    VoiceMixer::Sound music_;
    std::unique_ptr<VoiceMixer> mixer_; // audio thread, under the device's lock elsewhere
    std::uint64_t effectsStarted_ = 0;
};

} // namespace app
