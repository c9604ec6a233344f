#include "app/game/GameApp.h"
#include "app/game/GameStateWriter.h"
#include "core/CalcUtils.h"
#include "economy/CoinManager.h"
#include "platform/core/Engine.h"

#include <cmath>

namespace app {

StateJson AmountState(const LargeNumber& amount) {
    StateJson j = {{"text", CalcUtils::FormatNumber(amount)}};
    // JSON has no infinity or NaN: a broken amount shows as text rather than as null.
    if (amount.IsFinite()) j["m"] = amount.Mantissa();
    else j["m"] = std::isnan(amount.Mantissa()) ? "NaN" : "Infinity";
    j["e"] = amount.Exponent();
    return j;
}

// The wallet's balance as the game shows it and as it holds it; empty until the main scene has
// made its wallet.
void WriteBalanceState(GameApp& app, StateJson& state) {
    const CoinManager* wallet = app.Engine().FindFirst<CoinManager>();
    if (!wallet) {
        state["balance"] = StateJson::object();
        return;
    }
    state["balance"] = AmountState(wallet->TotalCoins());
}

} // namespace app
