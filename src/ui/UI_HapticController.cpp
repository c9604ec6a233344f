/*
 * Keeps the player's vibration choice in step across the toggle, the icon, the haptics manager and
 * the preferences. Awake reads the stored choice, Start applies it or forces haptics off when the
 * remote flag forbids them, and later flips go through ToggleHaptic.
 */
#include "ui/UI_HapticController.h"

#include "core/RemoteData.h"
#include "platform/store/Prefs.h"
#include "platform/core/Services.h"
#include "platform/ui/Toggle.h"
#include "services/HapticManager.h"

void UI_HapticController::Awake() {
    toggle = GetComponent<engine::Toggle>();
    image = GetComponent<engine::Image>();
    GetSettings();
}

void UI_HapticController::OnEnable() {
    if (toggle) toggleListener = toggle->onValueChanged.Subscribe([this](bool isOn) { ToggleHaptic(isOn); });
}

void UI_HapticController::OnDisable() { toggleListener.Reset(); }

void UI_HapticController::Start() {
    if (RemoteData::IsHapticOn) {
        HapticManager::SetIsHapticOn(hapticOn);
        ShowIcon(hapticOn);
        // The switch shows the stored choice, so the player's first flip changes it.
        if (toggle) toggle->SetIsOnWithoutNotify(hapticOn);
        SaveSettings();
        return;
    }
    // Only the manager and the icon go off; hapticOn keeps the stored choice, so HapticOn() can be
    // true while nothing vibrates.
    HapticManager::SetIsHapticOn(false);
    ShowIcon(false);
    SaveSettings(); // the unchanged choice, for a run in which haptics are allowed again
    gameObject().SetActive(false);
}

void UI_HapticController::ToggleHaptic(bool isOn) {
    hapticOn = isOn;
    HapticManager::SetIsHapticOn(isOn);
    ShowIcon(isOn);
    SaveSettings();
}

void UI_HapticController::GetSettings() {
    const engine::Prefs* prefs = engine::Services::prefs;
    // A missing key or service counts as on, and a stored value other than 1 as off.
    hapticOn = (prefs ? prefs->GetInt(hapticKey, 1) : 1) == 1;
}

void UI_HapticController::SaveSettings() {
    if (engine::Prefs* prefs = engine::Services::prefs) prefs->SetInt(hapticKey, hapticOn ? 1 : 0);
}

void UI_HapticController::ShowIcon(bool on) {
    if (image) image->sprite = on ? vibrationOnImage : vibrationOffImage;
}
