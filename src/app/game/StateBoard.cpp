#include "app/game/GameApp.h"
#include "app/game/GameStateWriter.h"
#include "board/KnifeManager.h"
#include "board/MoneyEffect.h"
#include "board/Pasta.h"
#include "board/PastaManager.h"
#include "platform/core/Engine.h"

namespace app {

// The board of the map shown; empty while no map is loaded (boot, and between the unload and
// the load of a switch there is always one, so only at boot). Pieces and pop-ups count the
// active ones: those out of their pools, on the board or falling.
void WriteBoardState(GameApp& app, StateJson& state) {
    engine::Engine& e = app.Engine();
    const PastaManager* board = e.FindFirst<PastaManager>();
    if (!board) {
        state["board"] = StateJson::object();
        return;
    }
    const KnifeManager* knives = board->Knives();
    state["board"] = {
        {"caps", board->PastaCount()},
        {"ring", board->RingIndex()},
        {"speedFactor", board->GlobalSpeedFactor()},
        {"incomeFactor", board->IncomeFactor},
        {"knifeSet", knives ? StateJson(knives->ActiveKnifeSetIndex()) : StateJson(nullptr)},
        {"trail", knives ? StateJson(knives->ActiveTrailSet()) : StateJson(nullptr)},
        {"piecesOut", e.FindAll<Pasta>().size()},
        {"popupsOut", e.FindAll<MoneyEffect>().size()},
        {"secondKnife", board->SecondKnifeActive},
    };
}

} // namespace app
