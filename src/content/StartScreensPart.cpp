// The screens that frame play: the start screen, and the win and lose panels.
//
// "StartCanvas" carries MenuCanvasManager: the first press on the board (anywhere no control
// catches) starts the game. Its button "TapToPlay", above the upgrade panel, starts it too; a
// press there counts as one over the interface, so the game starts once. Either way the whole
// canvas hides. A first press on the vibration switch or an upgrade belongs to that control.
//
// "WinPanel" shows each time the next map is bought; its "WinPanel.Next" closes it.
// "LosePanel" with "LosePanel.Retry" is wired to the failure event, which nothing raises.
#include "content/MainSceneParts.h"
#include "content/PanelCloseButton.h"
#include "content/PanelFit.h"
#include "content/UiBuilder.h"
#include "content/UiStyle.h"
#include "ui/LevelTransitionUI.h"
#include "frame/MenuCanvasManager.h"
#include "frame/ModalPanel.h"
#include "ui/TapToPlayUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content {

using engine::Color;

namespace {
constexpr int kStartOrder = 10; // over the HUD labels, under the panels
constexpr int kPanelOrder = 50; // over the HUD, under the ad screens

// The game's name over the moving board, drawn by the window as a plate of pasta strands
// ("title") under big golden letters; it catches no taps, so a tap on it starts the game.
void BuildTitle(engine::GameObject& start) {
    engine::Image& plate = MakePanel(start, "Title", {0.5f, 1.0f}, {920, 330}, {0, -600}, UiStyle::kTitlePlate);
    plate.sprite = "title";
    plate.raycastTarget = false;
    MakeLabel(plate.gameObject(), "Title.Name", {0.5f, 0.6f}, {900, 190}, {}, "EXTRUDER", 150).color = UiStyle::kBrightGold;
    MakeLabel(plate.gameObject(), "Title.Tagline", {0.5f, 0.17f}, {880, 70}, {}, "Press it, cut it, cash it", 44).color =
        UiStyle::kInkLight;
}

void BuildStartScreen(engine::GameObject& interface) {
    engine::GameObject& start = MakeCanvas(interface, "StartCanvas", kStartOrder);
    start.AddComponent<MenuCanvasManager>();
    // Between the upgrade panel (up to y 450) and the middle of the board.
    engine::Button& play = MakeButton(start, "TapToPlay", {0.5f, 0.0f}, {640, 180}, {0, 620}, "Tap to play", UiStyle::kGo);
    if (auto* caption = play.gameObject().GetComponentInChildren<engine::Text>()) caption->fontSize = 64;
    BuildTitle(start);
    play.gameObject().AddComponent<TapToPlayUI>().mainCanvas = start.GetComponent<engine::Canvas>();
    // The call to tap breathes, so a new player sees where to start.
    AddBreathing(play.gameObject(), 1.06f, 0.7f);
}

struct Panel {
    engine::GameObject& panel;
    engine::Button& button;
};

// A card in the middle of the screen with a title and one button that closes it; starts hidden.
Panel BuildPanel(engine::GameObject& parent, const std::string& name, const std::string& title,
                 const std::string& buttonName, const std::string& caption, Color buttonColor) {
    engine::GameObject& panel = MakeCard(parent, name, {0.5f, 0.5f}, {860, 560}, {}).gameObject();
    MakeLabel(panel, name + ".Title", {0.5f, 0.7f}, {800, 140}, {}, title, 64).color = {0.2f, 0.15f, 0.1f, 1};
    engine::Button& button = MakeButton(panel, buttonName, {0.5f, 0.25f}, {520, 150}, {}, caption, buttonColor);
    button.gameObject().AddComponent<PanelCloseButton>().panel = &panel;
    panel.AddComponent<ModalPanel>().closeButton = &button;
    panel.AddComponent<PanelFit>();
    panel.SetActive(false);
    return {panel, button};
}

void BuildLevelTransition(engine::GameObject& interface) {
    engine::GameObject& holder = MakeCanvas(interface, "LevelTransition", kPanelOrder);
    Panel win = BuildPanel(holder, "WinPanel", "New map unlocked!", "WinPanel.Next", "Next", UiStyle::kGo);
    Panel lose = BuildPanel(holder, "LosePanel", "Try again", "LosePanel.Retry", "Retry", UiStyle::kDanger);
    auto& ui = holder.AddComponent<Mirel::UI::LevelTransitionUI>();
    ui.winPanel = &win.panel;
    ui.losePanel = &lose.panel;
    ui.nextButton = &win.button;
    ui.retryButton = &lose.button;
}
} // namespace

void BuildStartScreens(MainSceneRoots& roots) {
    BuildStartScreen(roots.canvas);
    BuildLevelTransition(roots.canvas);
}

} // namespace content
