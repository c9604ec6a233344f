#include "app/game/GameApp.h"
#include "app/game/GameStateWriter.h"
#include "boosts/RewardedBehaviours.h"
#include "platform/core/Engine.h"

namespace app {

// Every boost of the main scene under its object name ("Boost.AutoClick", ...), locked ones too.
void WriteBoostsState(GameApp& app, StateJson& state) {
    StateJson boosts = StateJson::object();
    for (const RewardedBehaviours* boost : app.Engine().FindAll<RewardedBehaviours>(true))
        boosts[boost->gameObject().name()] = {{"state", boost->StateName()}, {"timeLeft", boost->TimeLeft()}};
    state["boosts"] = std::move(boosts);
}

} // namespace app
