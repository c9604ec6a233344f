#include "app/headless/GameStateWriter.h"

namespace app {

void WritePanelsState(GameApp&, StateJson& state) {
    state["panels"] = StateJson::object();
}

} // namespace app
