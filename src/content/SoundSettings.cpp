#include "content/SoundSettings.h"

#include "platform/Slider.h"
#include "platform/Toggle.h"
#include "services/MotionSettings.h"
#include "services/SoundManager.h"

namespace content {

void SoundSettings::OnEnable() {
    listeners_.clear();
    if (auto* t = sound.Get()) listeners_.push_back(t->onValueChanged.Subscribe([](bool on) { SoundManager::SetSoundOn(on); }));
    if (auto* t = music.Get()) listeners_.push_back(t->onValueChanged.Subscribe([](bool on) { SoundManager::SetMusicOn(on); }));
    if (auto* s = soundVolume.Get())
        listeners_.push_back(s->onValueChanged.Subscribe([](float v) { SoundManager::SetSoundVolume(v); }));
    if (auto* s = musicVolume.Get())
        listeners_.push_back(s->onValueChanged.Subscribe([](float v) { SoundManager::SetMusicVolume(v); }));
    if (auto* t = reduceMotion.Get())
        listeners_.push_back(t->onValueChanged.Subscribe([](bool on) { MotionSettings::SetReduceMotion(on); }));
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
}

} // namespace content
