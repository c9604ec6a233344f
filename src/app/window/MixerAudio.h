#pragma once
// The window's sound: plays the game's effects and music loop through SDL_mixer on the default
// audio device (or whatever SDL_AUDIODRIVER names: the `disk` driver writes what would be heard
// to SDL_DISKAUDIOFILE, for tests). Each effect is synthesised (SoundSynth) the first time it is
// asked for at a pitch and kept; one mixer channel is kept for the music, the others take
// effects, and a full mixer gives the oldest effect's channel to the new one. A gentle limiter
// after the mix keeps the sum of many voices clear of clipping.
//
// Without an audio device (a server, Xvfb) it says so in one log line and plays nothing; the game
// runs as before. Owned by the window's front end; CountingAudio hands the game's calls on to it.
// Frame thread, apart from the limiter, which SDL runs on its audio thread.

#include "app/window/SoundCache.h"
#include "app/window/SoundLimiter.h"
#include "app/window/VoiceMixer.h"
#include "platform/services/IAudio.h"

#include <SDL_mixer.h>

#include <memory>
#include <vector>

namespace app {

class MixerAudio final : public engine::IAudio {
public:
    static constexpr int kRate = 44100;
    // The first is the music's; the browser's mixer has as many effect voices.
    static constexpr int kChannels = VoiceMixer::kEffectVoices + 1;

    MixerAudio();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    bool Open() const { return open_; }
    void PlayEffect(std::string_view name, float pitch, float volume) override;
    void SetMusic(bool on, float volume) override;

private:
    struct Sound {
        std::vector<Sint16> samples; // interleaved stereo
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* MakeChunk(const std::vector<float>& mono);
    static void Limit(void* self, Uint8* stream, int bytes);

    bool open_ = false;
    bool musicPlaying_ = false;
    SoundCache<Mix_Chunk*> chunks_;
    std::vector<std::unique_ptr<Sound>> sounds_;
    Mix_Chunk* music_ = nullptr;
    SoundLimiter limiter_{2 * kRate}; // a step per sample of each channel; audio thread only
};

} // namespace app
