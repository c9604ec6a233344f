#include "app/game/GameApp.h"
#include "app/game/GameStateWriter.h"
#include "board/PastaManager.h"
#include "boosts/OfflineEarning.h"
#include "ui/UI_NextLevel.h"
#include "missions/DailyMission.h"
#include "missions/DailyMissionManager.h"
#include "missions/UI_MissionData.h"
#include "platform/core/Engine.h"

namespace app {
namespace {

StateJson MissionReward(const DailyMissionManager* board) {
    if (!board) return nullptr;
    const int next = board->NextIndexToClaim();
    if (next < 0 || next >= board->MissionCount()) return nullptr;
    const DailyMission* row = board->Missions()[static_cast<std::size_t>(next)].Get();
    const UI_MissionData* data = row ? row->uiMissionData.get() : nullptr;
    if (!data || !data->isMoneyReward) return nullptr;
    return AmountState(data->moneyReward);
}

} // namespace

// The amounts the labels show, as numbers, so that a script compares them without reading the
// game's notation back: the income meter, the next map's price (while its button shows), the
// offline earning (while its panel is open) and the money of the next mission to claim.
void WriteMoneyState(GameApp& app, StateJson& state) {
    engine::Engine& e = app.Engine();
    StateJson money = StateJson::object();
    const PastaManager* board = e.FindFirst<PastaManager>();
    money["incomePerSecond"] = board ? AmountState(board->IncomePerSecond()) : StateJson(nullptr);
    const UI_NextLevel* next = e.FindFirst<UI_NextLevel>(true);
    money["nextMap"] = next && next->IsShown() ? AmountState(next->NextLevelCost()) : StateJson(nullptr);
    const OfflineEarning* offline = e.FindFirst<OfflineEarning>(true);
    const auto& panels = state["panels"];
    const bool offlineOpen = panels.is_object() && panels.contains("Offline") && panels["Offline"].is_boolean() &&
                             panels["Offline"].get<bool>();
    money["offline"] = offline && offlineOpen ? AmountState(offline->Earning()) : StateJson(nullptr);
    money["missionReward"] = MissionReward(e.FindFirst<DailyMissionManager>());
    state["money"] = std::move(money);
}

} // namespace app
