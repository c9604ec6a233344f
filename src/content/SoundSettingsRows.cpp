#include "content/SoundSettingsRows.h"

#include "content/SoundSettings.h"
#include "content/UiBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <string>

namespace content {

using engine::Color;
using engine::GameObject;

namespace {
constexpr Color kInk{0.2f, 0.15f, 0.1f, 1};
constexpr Color kTrack{0.82f, 0.78f, 0.70f, 1};
constexpr Color kFill{0.30f, 0.55f, 0.95f, 1.0f};

engine::Toggle& MakeSwitch(GameObject& row, const std::string& name) {
    GameObject& go = row.CreateChild(name);
    go.AddComponent<engine::RectTransform>().SetBox({0.86f, 0.5f}, {150, 80});
    go.AddComponent<engine::Image>(); // no sprite: drawn as a switch with its knob
    return go.AddComponent<engine::Toggle>(true);
}

engine::Slider& MakeSlider(GameObject& row, const std::string& name) {
    engine::Image& track = MakePanel(row, name, {0.5f, 0.5f}, {340, 50}, {40, 0}, kTrack);
    engine::Image& fill = MakePanel(track.gameObject(), name + ".Fill", {0, 0}, {0, 0}, {}, kFill);
    auto& fillRect = *fill.gameObject().GetComponent<engine::RectTransform>();
    fillRect.anchorMin = {0, 0};
    fillRect.anchorMax = {1, 1};
    fillRect.pivot = {0, 0.5f};
    fill.raycastTarget = false;
    auto& slider = track.gameObject().AddComponent<engine::Slider>();
    slider.fill = &fillRect;
    return slider;
}

GameObject& MakeRow(GameObject& area, const std::string& name, float y, const std::string& caption) {
    GameObject& row = area.CreateChild(name);
    row.AddComponent<engine::RectTransform>().SetBox({0.5f, y}, {820, 110});
    MakeLabel(row, name + ".Caption", {0.16f, 0.5f}, {260, 100}, {}, caption, 40).color = kInk;
    return row;
}
} // namespace

void BuildSoundSettingsRows(GameObject& area, GameObject& holder) {
    auto& settings = holder.AddComponent<SoundSettings>();
    MakeLabel(area, "Settings.SoundTitle", {0.5f, 0.88f}, {800, 100}, {}, "Sound and motion", 56).color = kInk;
    GameObject& sound = MakeRow(area, "Settings.SoundRow", 0.66f, "Sound");
    settings.sound = &MakeSwitch(sound, "Settings.Sound");
    settings.soundVolume = &MakeSlider(sound, "Settings.SoundVolume");
    GameObject& music = MakeRow(area, "Settings.MusicRow", 0.44f, "Music");
    settings.music = &MakeSwitch(music, "Settings.Music");
    settings.musicVolume = &MakeSlider(music, "Settings.MusicVolume");
    GameObject& motion = MakeRow(area, "Settings.MotionRow", 0.22f, "Reduce motion");
    settings.reduceMotion = &MakeSwitch(motion, "Settings.ReduceMotion");
    // A new switch is off until the stored choice is shown.
    settings.reduceMotion->SetIsOnWithoutNotify(false);
}

} // namespace content
