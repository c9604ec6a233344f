#include "app/headless/GameStateWriter.h"

namespace app {

void WriteBoostsState(GameApp&, StateJson& state) {
    state["boosts"] = StateJson::object();
}

} // namespace app
