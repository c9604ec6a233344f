#pragma once
// The vibration switch of the settings (its scene object is named "Vibration"). The player's
// choice is stored under "hapticKey" (1 on, 0 off; on when absent) and sets the haptics plugin's
// flag when the switch starts and whenever it is flipped. When the remote configuration turns
// haptics off, the switch hides itself and nothing vibrates, but the stored choice is kept for a
// later run in which haptics are allowed again. The toggle and the icon image sit on the same
// scene object.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/Image.h"
#include "platform/core/Object.h"

#include <string_view>

namespace engine {
class Toggle;
}

class UI_HapticController : public engine::Component {
public:
    static constexpr std::string_view hapticKey = "hapticKey";

    // Set by the scene: the icon for on and for off.
    engine::Sprite vibrationOnImage;
    engine::Sprite vibrationOffImage;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    bool HapticOn() const { return hapticOn; }

private:
    void ToggleHaptic(bool isOn);
    void GetSettings();
    void SaveSettings();
    void ShowIcon(bool on);

    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Image> image;
    bool hapticOn = true;
    engine::Subscription toggleListener;
};
