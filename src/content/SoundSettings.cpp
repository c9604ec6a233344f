#include "content/SoundSettings.h"

#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "services/MotionSettings.h"
#include "services/SoundManager.h"

namespace content {

namespace {
constexpr engine::Color kOn{0.30f, 0.72f, 0.40f, 1.0f};
constexpr engine::Color kOff{0.62f, 0.60f, 0.56f, 1.0f};

// A plain switch is drawn as its image with a knob: the image's colour says on or off.
void Colour(engine::Toggle* toggle) {
    if (!toggle) return;
    if (auto* image = toggle->GetComponent<engine::Image>()) image->color = toggle->isOn() ? kOn : kOff;
}
} // namespace

void SoundSettings::OnEnable() {
    listeners_.clear();
    if (auto* t = sound.Get())
        listeners_.push_back(t->onValueChanged.Subscribe([t](bool on) {
            SoundManager::SetSoundOn(on);
            Colour(t);
        }));
    if (auto* t = music.Get())
        listeners_.push_back(t->onValueChanged.Subscribe([t](bool on) {
            SoundManager::SetMusicOn(on);
            Colour(t);
        }));
    if (auto* s = soundVolume.Get())
        listeners_.push_back(s->onValueChanged.Subscribe([](float v) { SoundManager::SetSoundVolume(v); }));
    if (auto* s = musicVolume.Get())
        listeners_.push_back(s->onValueChanged.Subscribe([](float v) { SoundManager::SetMusicVolume(v); }));
    if (auto* t = reduceMotion.Get())
        listeners_.push_back(t->onValueChanged.Subscribe([t](bool on) {
            MotionSettings::SetReduceMotion(on);
            Colour(t);
        }));
}

void SoundSettings::OnDisable() { listeners_.clear(); }

void SoundSettings::Start() {
    ShowStored();
    SoundManager::StartMusic();
}

void SoundSettings::ShowStored() {
    if (auto* t = sound.Get()) t->SetIsOnWithoutNotify(SoundManager::SoundOn());
    if (auto* t = music.Get()) t->SetIsOnWithoutNotify(SoundManager::MusicOn());
    if (auto* s = soundVolume.Get()) s->SetValueWithoutNotify(SoundManager::SoundVolume());
    if (auto* s = musicVolume.Get()) s->SetValueWithoutNotify(SoundManager::MusicVolume());
    if (auto* t = reduceMotion.Get()) t->SetIsOnWithoutNotify(MotionSettings::ReduceMotion());
    Colour(sound.Get());
    Colour(music.Get());
    Colour(reduceMotion.Get());
}

} // namespace content
