// SDL audio device backend of the game's sound (see SdlAudio.h).
#include "app/window/SdlAudio.h"

#include "app/window/SoundSynth.h"
#include "platform/core/Log.h"

#include <string>

namespace app {
namespace {

void NoDevice(const char* why) {
    engine::Log::Info(std::string("sound: no audio device (") + why + "); the game plays without sound");
}

} // namespace

SdlAudio::SdlAudio(int bufferFrames) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        NoDevice(SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(bufferFrames);
    want.callback = &SdlAudio::Fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    // The format and channels stay as asked (SDL converts if the device differs); the rate is the
    // device's, and the sounds are made at it.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        NoDevice(SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    rate_ = have.freq;
    music_ = SoundSynth(rate_).MusicLoop();
    mixer_ = std::make_unique<VoiceMixer>(rate_);
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::PlayEffect(std::string_view name, float pitch, float volume) {
    if (!device_) return;
    // Made outside the lock: the mix never waits for the synthesiser.
    const auto& sound = effects_.Get(name, pitch, [this](std::string_view effect, float at) {
        return SoundSynth(rate_).Effect(effect, at);
    });
    if (sound.empty()) return;
    SDL_LockAudioDevice(device_);
    mixer_->Play(sound, volume);
    SDL_UnlockAudioDevice(device_);
    ++effectsStarted_;
}

void SdlAudio::SetMusic(bool on, float volume) {
    if (!device_) return;
    SDL_LockAudioDevice(device_);
    mixer_->SetMusic(on ? &music_ : nullptr, volume);
    SDL_UnlockAudioDevice(device_);
}

SdlAudio::Heard SdlAudio::heard() const {
    Heard heard;
    if (!device_) return heard;
    heard.open = true;
    heard.rate = rate_;
    heard.effects = effectsStarted_;
    SDL_LockAudioDevice(device_);
    heard.frames = mixer_->FramesMixed();
    heard.voices = mixer_->EffectsPlaying();
    heard.music = mixer_->MusicPlaying();
    heard.peak = mixer_->Peak();
    SDL_UnlockAudioDevice(device_);
    return heard;
}

// SDL's audio thread.
void SdlAudio::Fill(void* self, Uint8* stream, int bytes) {
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    static_cast<SdlAudio*>(self)->mixer_->Mix(reinterpret_cast<float*>(stream), frames);
}

} // namespace app
