#include "app/headless/GameStateWriter.h"

namespace app {

void WriteBalanceState(GameApp&, StateJson& state) {
    state["balance"] = StateJson::object();
}

} // namespace app
