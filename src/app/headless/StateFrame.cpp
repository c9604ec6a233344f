#include "app/headless/GameStateWriter.h"

#include "platform/Time.h"

namespace app {

void WriteFrameState(GameApp&, StateJson& state) {
    state["time"] = engine::Time::time();
    state["map"] = nullptr;
    state["unlockedMaps"] = nullptr;
    state["started"] = nullptr;
}

} // namespace app
