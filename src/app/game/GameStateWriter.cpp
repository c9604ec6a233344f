/*
 * Builds the state object by passing it through the group writers in turn; the JSON type keeps
 * insertion order, so the order of calls sets the order of keys.
 */
#include "app/game/GameStateWriter.h"

namespace app {

StateJson WriteGameState(GameApp& app) {
    StateJson state = StateJson::object();
    WriteFrameState(app, state);
    WriteBalanceState(app, state);
    WriteInterfaceState(app, state);
    WriteBoardState(app, state);
    WriteUpgradesState(app, state);
    WriteBoostsState(app, state);
    WritePanelsState(app, state);
    WriteOffersState(app, state);
    WriteMissionsState(app, state);
    WriteMoneyState(app, state);
    WriteHapticsState(app, state);
    WriteSoundsState(app, state);
    return state;
}

std::string GameStateLine(GameApp& app) {
    // An indent of -1 keeps the dump on one line.
    return WriteGameState(app).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace app
