#include "app/headless/GameApp.h"
#include "app/headless/GameStateWriter.h"
#include "economy/CalcUtils.h"
#include "economy/CoinManager.h"
#include "platform/Engine.h"

#include <cmath>

namespace app {

// The wallet's balance as the game shows it and as it holds it; empty until the main scene has
// made its wallet.
void WriteBalanceState(GameApp& app, StateJson& state) {
    const CoinManager* wallet = app.Engine().FindFirst<CoinManager>();
    if (!wallet) {
        state["balance"] = StateJson::object();
        return;
    }
    const LargeNumber& coins = wallet->TotalCoins();
    StateJson balance = {{"text", CalcUtils::FormatNumber(coins)}};
    // JSON has no infinity or NaN: a broken balance shows as text rather than as null.
    if (coins.IsFinite()) balance["m"] = coins.Mantissa();
    else balance["m"] = std::isnan(coins.Mantissa()) ? "NaN" : "Infinity";
    balance["e"] = coins.Exponent();
    state["balance"] = std::move(balance);
}

} // namespace app
