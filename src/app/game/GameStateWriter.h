#pragma once
// The runner's `state` line: one JSON object built from what the running game shows, a group of
// keys at a time. Each group has its own writer function in its own file (StateFrame.cpp,
// StateBalance.cpp, ...), declared here and called by WriteGameState in print order. A group
// whose part of the game is not built yet writes an empty object under its key, so scripts can
// rely on every key being there. To add a group: declare its writer here, define it in a file of
// its own, and list it in GameStateWriter.cpp.

#include "core/LargeNumber.h"

#include <nlohmann/json.hpp>

namespace app {

class GameApp;

using StateJson = nlohmann::ordered_json;

StateJson WriteGameState(GameApp& app);
// The same object as one line of UTF-8 text (invalid bytes in labels are replaced, not fatal).
std::string GameStateLine(GameApp& app);

// An amount of money as the game shows it and as a number: {"text", "m", "e"} (mantissa and
// decimal exponent; a broken amount gives "NaN" or "Infinity" as m).
StateJson AmountState(const LargeNumber& amount);

// "time" (game seconds), "map" (0-based), "unlockedMaps", "started".
void WriteFrameState(GameApp& app, StateJson& state);
// "balance": {"text", "m", "e"}.
void WriteBalanceState(GameApp& app, StateJson& state);
// "labels": {name: text} of every label on screen (active, under no closed canvas); "buttons": {name: {"active", "interactable"}}
// of every button and toggle.
void WriteInterfaceState(GameApp& app, StateJson& state);
// "board": caps, ring, speed and income factors, knife set, trail, pieces and pop-ups out,
// second knife.
void WriteBoardState(GameApp& app, StateJson& state);
// "upgrades": {"Count"|"Speed"|"Income": {"level", "price", "cost", "state"}}; cost is the price
// as an amount, null at the maximum.
void WriteUpgradesState(GameApp& app, StateJson& state);
// "boosts": {name: {"state", "timeLeft"}}.
void WriteBoostsState(GameApp& app, StateJson& state);
// "panels": {name: open}.
void WritePanelsState(GameApp& app, StateJson& state);
// The offer panels into "panels"; "offers": {"combo": [boost, boost] | null, "extended": boost | null}.
void WriteOffersState(GameApp& app, StateJson& state);
// "missions": {"next", "due", "claimable", "progress"}.
void WriteMissionsState(GameApp& app, StateJson& state);
// "money": {"incomePerSecond", "nextMap", "offline", "missionReward"}: amounts, null where the
// game shows none (no next map for sale, the offline panel closed, no money mission to claim).
void WriteMoneyState(GameApp& app, StateJson& state);
// "haptics": {"light": n, "success": n}, played since this start.
void WriteHapticsState(GameApp& app, StateJson& state);
// "sounds": {effect: n} for every effect, the ones played since this start after the game's
// pacing (with sound switched off nothing plays and nothing is counted).
void WriteSoundsState(GameApp& app, StateJson& state);

} // namespace app
