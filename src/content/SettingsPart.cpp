// The settings panel: a button under the vibration switch ("Settings.Open") opens "Settings",
// a card with the sound and motion rows (SoundSettingsRows.h) over Export ("Settings.Export"),
// Import ("Settings.Import"), Close ("Settings.Close") and a status line ("Settings.Status").
// Import asks first on a card of its own over it
// ("ImportConfirm" with "ImportConfirm.Replace" and "ImportConfirm.Cancel", its question in
// "ImportConfirm.Text"). A shade ("Settings.Shade") covers the game behind the open panel and
// keeps taps off the board. The new run on an imported save says so in "Settings.Notice" (its
// words in "Settings.Notice.Text"), which fades after a few seconds. Over the game's panels,
// under the ad screens.
#include "content/FadingNotice.h"
#include "content/MainSceneParts.h"
#include "content/PanelFit.h"
#include "content/SettingsPanel.h"
#include "content/SoundSettingsRows.h"
#include "content/UiBuilder.h"
#include "content/UiStyle.h"
#include "frame/ModalPanel.h"
#include "platform/ui/Button.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <functional>

namespace content {

using engine::Color;

namespace {
constexpr int kSettingsOrder = 60;
constexpr engine::Vector2 kCardSize{900, 1060};
// The sound and motion rows sit above the saved game's, on the same card.
constexpr engine::Vector2 kSoundAreaSize{900, 600};
constexpr engine::Vector2 kSettingsCardSize{kCardSize.x, kCardSize.y + kSoundAreaSize.y};

void OnPress(engine::Button& button, SettingsPanel& settings, void (SettingsPanel::*action)()) {
    button.onClick.Add([self = engine::Ref<SettingsPanel>(&settings), action] {
        if (self) (self.Get()->*action)();
    });
}

engine::Text& Wrapped(engine::Text& text) {
    text.color = UiStyle::kInk;
    return text;
}

engine::GameObject& BuildConfirm(engine::GameObject& canvas, SettingsPanel& settings) {
    // Over the whole settings card, so only its two answers can be pressed.
    engine::GameObject& card = MakeCard(canvas, "ImportConfirm", {0.5f, 0.5f}, kCardSize, {}).gameObject();
    Wrapped(MakeLabel(card, "ImportConfirm.Title", {0.5f, 0.88f}, {800, 120}, {}, "Import this save?", 60));
    settings.confirmText = &Wrapped(MakeLabel(card, "ImportConfirm.Text", {0.5f, 0.6f}, {820, 300}, {}, "", 40));
    OnPress(MakeButton(card, "ImportConfirm.Replace", {0.28f, 0.22f}, {360, 140}, {}, "Replace", UiStyle::kDanger), settings,
            &SettingsPanel::ConfirmImport);
    engine::Button& cancel = MakeButton(card, "ImportConfirm.Cancel", {0.72f, 0.22f}, {360, 140}, {}, "Cancel", UiStyle::kQuiet);
    OnPress(cancel, settings, &SettingsPanel::CancelImport);
    card.AddComponent<ModalPanel>().closeButton = &cancel;
    card.AddComponent<PanelFit>();
    card.SetActive(false);
    return card;
}
} // namespace

void BuildSettings(MainSceneRoots& roots) {
    engine::GameObject& canvas = MakeCanvas(roots.canvas, "SettingsCanvas", kSettingsOrder);
    auto& settings = canvas.AddComponent<SettingsPanel>();
    // Under the vibration switch in the top right corner, on the HUD beside it: the panels
    // (missions, offers, map switch) cover it as they cover the switch.
    engine::Button& open = MakeButton(roots.canvas, "Settings.Open", {1.0f, 1.0f}, {140, 140}, {-100, -420}, "Settings", UiStyle::kTool);
    OnPress(open, settings, &SettingsPanel::Open);
    // Its caption under its picture (the window draws a gear on "settings").
    open.gameObject().GetComponent<engine::Image>()->sprite = "settings";
    if (auto* caption = open.gameObject().GetComponentInChildren<engine::Text>()) {
        caption->fontSize = UiStyle::kSmallestText;
        if (auto* rt = caption->rectTransform()) {
            rt->anchorMin = {0, 0};
            rt->anchorMax = {1, 0.34f};
        }
    }

    engine::GameObject& shade = MakeFullPanel(canvas, "Settings.Shade", UiStyle::kShade).gameObject();
    shade.SetActive(false);
    settings.shade = &shade;
    engine::GameObject& card = MakeCard(canvas, "Settings", {0.5f, 0.5f}, kSettingsCardSize, {}).gameObject();
    engine::GameObject& save = card.CreateChild("Settings.SaveArea");
    save.AddComponent<engine::RectTransform>().SetBox({0.5f, 0.0f}, kCardSize, {0, kCardSize.y / 2});
    engine::GameObject& soundArea = card.CreateChild("Settings.SoundArea");
    soundArea.AddComponent<engine::RectTransform>().SetBox({0.5f, 1.0f}, kSoundAreaSize, {0, -kSoundAreaSize.y / 2});
    BuildSoundSettingsRows(soundArea, canvas);
    Wrapped(MakeLabel(save, "Settings.Title", {0.5f, 0.9f}, {800, 120}, {}, "Your saved game", 60));
    OnPress(MakeButton(save, "Settings.Export", {0.5f, 0.74f}, {640, 130}, {}, "Copy save to clipboard", UiStyle::kAction),
            settings, &SettingsPanel::Export);
    OnPress(MakeButton(save, "Settings.Import", {0.5f, 0.6f}, {640, 130}, {}, "Import save from clipboard", UiStyle::kAction),
            settings, &SettingsPanel::Import);
    // Says the language shown; a press changes to the other one.
    OnPress(MakeButton(save, "Settings.Language", {0.5f, 0.46f}, {640, 130}, {}, "Language: English", UiStyle::kAction),
            settings, &SettingsPanel::SwitchLanguage);
    settings.status = &Wrapped(MakeLabel(save, "Settings.Status", {0.5f, 0.28f}, {820, 180}, {}, "", 34));
    engine::Button& close = MakeButton(save, "Settings.Close", {0.5f, 0.09f}, {400, 120}, {}, "Close", UiStyle::kQuiet);
    OnPress(close, settings, &SettingsPanel::Close);
    card.AddComponent<ModalPanel>().closeButton = &close;
    card.AddComponent<PanelFit>();
    card.SetActive(false);
    settings.panel = &card;
    settings.confirmPanel = &BuildConfirm(canvas, settings);
    // Over the board, clear of the HUD and of the start button.
    FadingNotice& notice = MakeNotice(canvas, "Settings.Notice", {0.5f, 0.5f}, {900, 200}, {0, 330}, 40);
    notice.holdSeconds = 5.0f;
    notice.fadeSeconds = 1.0f;
    settings.notice = &notice;
}

} // namespace content
