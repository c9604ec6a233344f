// SDL_mixer backend of the game's sound (see MixerAudio.h).
#include "app/window/MixerAudio.h"

#include "app/window/SoundSynth.h"
#include "platform/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace app {

MixerAudio::MixerAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Info(std::string("sound: no audio device (") + SDL_GetError() + "); the game plays without sound");
        return;
    }
    // No changes allowed: SDL converts to whatever the device wants, so the chunks made here fit.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        engine::Log::Info(std::string("sound: no audio device (") + Mix_GetError() + "); the game plays without sound");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(1);
    Mix_SetPostMix(&MixerAudio::Limit, this);
    music_ = MakeChunk(SoundSynth(kRate).MusicLoop());
}

MixerAudio::~MixerAudio() {
    if (!open_) return;
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (auto& sound : sounds_) Mix_FreeChunk(sound->chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::MakeChunk(const std::vector<float>& mono) {
    if (mono.empty()) return nullptr;
    auto sound = std::make_unique<Sound>();
    sound->samples.reserve(mono.size() * 2);
    for (float s : mono) {
        const auto v = static_cast<Sint16>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        sound->samples.push_back(v);
        sound->samples.push_back(v);
    }
    sound->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound->samples.data()),
                                     static_cast<Uint32>(sound->samples.size() * sizeof(Sint16)));
    Mix_Chunk* chunk = sound->chunk;
    if (chunk) sounds_.push_back(std::move(sound));
    return chunk;
}

void MixerAudio::PlayEffect(std::string_view name, float pitch, float volume) {
    if (!open_) return;
    Mix_Chunk* chunk = chunks_.Get(name, pitch, [this](std::string_view effect, float at) {
        return MakeChunk(SoundSynth(kRate).Effect(effect, at));
    });
    if (!chunk) return;
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) {
        // Every effect channel busy: the oldest voice makes way.
        const int oldest = Mix_GroupOldest(-1);
        if (oldest >= 0) Mix_HaltChannel(oldest);
        channel = Mix_PlayChannel(-1, chunk, 0);
    }
    if (channel >= 0) Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void MixerAudio::SetMusic(bool on, float volume) {
    if (!open_ || !music_) return;
    Mix_Volume(0, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    if (on && !musicPlaying_) Mix_PlayChannel(0, music_, -1);
    if (!on && musicPlaying_) Mix_HaltChannel(0);
    musicPlaying_ = on;
}

// Runs on SDL's audio thread after the mix.
void MixerAudio::Limit(void* self, Uint8* stream, int bytes) {
    auto& limiter = static_cast<MixerAudio*>(self)->limiter_;
    auto* samples = reinterpret_cast<Sint16*>(stream);
    const int count = bytes / static_cast<int>(sizeof(Sint16));
    for (int i = 0; i < count; ++i)
        samples[i] = static_cast<Sint16>(std::lround(limiter(static_cast<float>(samples[i]) / 32767.0f) * 32767.0f));
}

} // namespace app
