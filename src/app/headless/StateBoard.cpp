#include "app/headless/GameStateWriter.h"

namespace app {

void WriteBoardState(GameApp&, StateJson& state) {
    state["board"] = StateJson::object();
}

} // namespace app
