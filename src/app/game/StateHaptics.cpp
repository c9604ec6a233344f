#include "app/game/GameApp.h"
#include "app/game/GameStateWriter.h"
#include "platform/services/CountingHaptics.h"

namespace app {

// Haptics played since this start of the game (a restart begins again at 0); with vibration
// switched off nothing plays and nothing is counted.
void WriteHapticsState(GameApp& app, StateJson& state) {
    const engine::CountingHaptics& haptics = app.Haptics();
    state["haptics"] = {{"light", haptics.PlayedCount(engine::HapticKind::Light)},
                        {"success", haptics.PlayedCount(engine::HapticKind::Success)}};
}

} // namespace app
