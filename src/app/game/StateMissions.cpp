/*
 * Reports the daily missions under "missions" from the first manager the engine finds, and leaves
 * that object empty when there is none.
 */
#include "app/game/GameApp.h"
#include "app/game/GameStateWriter.h"
#include "missions/DailyMission.h"
#include "missions/DailyMissionManager.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"

namespace app {

namespace {
// The bar of the open mission; 0 once every mission has been claimed.
float OpenMissionFill(const DailyMissionManager& board) {
    const int next = board.NextIndexToClaim();
    // Checked before the row is indexed: with 3 missions, an index of 3 or of -1 returns 0.
    if (next < 0 || next >= board.MissionCount()) return 0;
    const DailyMission* row = board.Missions()[static_cast<std::size_t>(next)].Get();
    // A missing row or image also gives 0, so 0 alone does not prove an empty bar.
    const engine::Image* fill = row ? row->fillImage.Get() : nullptr;
    return fill ? fill->fillAmount() : 0;
}
} // namespace

void WriteMissionsState(GameApp& app, StateJson& state) {
    StateJson missions = StateJson::object();
    if (const DailyMissionManager* board = app.Engine().FindFirst<DailyMissionManager>()) {
        missions["next"] = board->NextIndexToClaim();
        missions["due"] = board->IsMissionDue();
        missions["claimable"] = board->CompletedProgress();
        missions["progress"] = OpenMissionFill(*board);
    }
    state["missions"] = std::move(missions);
}

} // namespace app
