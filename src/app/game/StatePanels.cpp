#include "app/game/GameApp.h"
#include "app/game/GameStateWriter.h"
#include "ui/UI_UpgradePanel.h"
#include "frame/PanelQueue.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "missions/DailyMissionManager.h"
#include "services/FakeInterstitial.h"
#include "services/FakeRewarded.h"
#include "services/UIBannerManager.h"

#include <string_view>

namespace app {

namespace {
// A panel built as a named object is open while it is active and under shown canvases.
bool IsObjectOpen(engine::Engine& e, std::string_view name) {
    const engine::GameObject* go = e.FindObject(name);
    if (!go) return false;
    const engine::Canvas* canvas = engine::Canvas::FindCanvasOf(*go);
    return !canvas || canvas->isShown();
}
} // namespace

void WritePanelsState(GameApp& app, StateJson& state) {
    engine::Engine& e = app.Engine();
    StateJson panels = StateJson::object();
    for (const char* name : {"StartCanvas", "WinPanel", "LosePanel", "LoadingBar", "Settings", "Settings.Shade", "ImportConfirm"}) panels[name] = IsObjectOpen(e, name);
    panels["UpgradePanel.Complete"] = IsObjectOpen(e, "UpgradePanel.Complete");
    if (const UI_UpgradePanel* upgrades = e.FindFirst<UI_UpgradePanel>()) panels["UpgradePanel"] = upgrades->IsOpen();
    panels["FakeRewarded"] = FakeRewarded::instance && FakeRewarded::instance->IsOpen();
    panels["FakeInterstitial"] = FakeInterstitial::instance && FakeInterstitial::instance->IsOpen();
    if (const DailyMissionManager* board = e.FindFirst<DailyMissionManager>()) panels["Missions"] = board->IsOpen();
    panels["Banner"] = UIBannerManager::instance && UIBannerManager::instance->IsShowing();
    panels["Offline"] = IsObjectOpen(e, "Offline");
    state["panels"] = std::move(panels);
    // The panels that opened by themselves and wait for the way to clear, in the order they will open.
    StateJson waiting = StateJson::array();
    for (PanelQueue::Kind kind : PanelQueue::Waiting()) waiting.push_back(PanelQueue::Name(kind));
    state["panelsWaiting"] = std::move(waiting);
}

} // namespace app
