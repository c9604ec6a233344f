#pragma once
// The sound and motion rows of the settings card: "Settings.Sound" and "Settings.Music" switch
// the effects and the music on or off, "Settings.SoundVolume" and "Settings.MusicVolume" set
// their volumes, "Settings.ReduceMotion" turns the interface's movements off. The controls show
// the stored choices when the main scene starts (the card may still be hidden), every change
// goes to SoundManager or MotionSettings at once, which store it, and the music starts here
// as the settings say. Sits on the settings canvas, which is always active; the builder wires it.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

#include <vector>

namespace engine {
class Slider;
class Toggle;
} // namespace engine

namespace content {

class SoundSettings : public engine::Component {
public:
    engine::Ref<engine::Toggle> sound;
    engine::Ref<engine::Toggle> music;
    engine::Ref<engine::Slider> soundVolume;
    engine::Ref<engine::Slider> musicVolume;
    engine::Ref<engine::Toggle> reduceMotion;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void ShowStored();

    std::vector<engine::Subscription> listeners_;
};

} // namespace content
