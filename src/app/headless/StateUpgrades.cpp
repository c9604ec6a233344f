#include "app/headless/GameStateWriter.h"

namespace app {

void WriteUpgradesState(GameApp&, StateJson& state) {
    state["upgrades"] = StateJson::object();
}

} // namespace app
