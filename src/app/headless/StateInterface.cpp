#include "app/headless/GameStateWriter.h"

namespace app {

void WriteInterfaceState(GameApp&, StateJson& state) {
    state["labels"] = StateJson::object();
    state["buttons"] = StateJson::object();
}

} // namespace app
