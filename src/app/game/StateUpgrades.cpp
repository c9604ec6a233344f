/*
 * Reports the upgrade buttons under "upgrades", one entry for each button found. Each entry pairs
 * the text shown with the cost as numbers, so a script need not parse the price text.
 */
#include "app/game/GameApp.h"
#include "app/game/GameStateWriter.h"
#include "ui/UI_Income.h"
#include "ui/UI_Speed.h"
#include "ui/UI_Unlock.h"
#include "platform/core/Engine.h"

namespace app {
namespace {

StateJson Upgrade(const UI_Purchasable& button) {
    // At Max, or at a shown level of 0, "cost" is null; the price text is written all the same.
    const bool priced = button.State() != UI_Purchasable::ButtonState::Max && button.ShownLevel() > 0;
    return {{"level", button.ShownLevel()},
            {"price", button.PriceText()},
            {"cost", priced ? AmountState(button.Price()) : StateJson(nullptr)},
            {"state", button.StateName()}};
}

// A button the engine does not find leaves its key out, so a reader must allow for fewer than
// three.
template <class Button> void Add(engine::Engine& e, const char* kind, StateJson& upgrades) {
    if (const Button* button = e.FindFirst<Button>()) upgrades[kind] = Upgrade(*button);
}

} // namespace

// The three upgrade buttons as the player sees them: shown level, price text and look.
void WriteUpgradesState(GameApp& app, StateJson& state) {
    StateJson upgrades = StateJson::object();
    Add<UI_Unlock>(app.Engine(), "Count", upgrades);
    Add<UI_Speed>(app.Engine(), "Speed", upgrades);
    Add<UI_Income>(app.Engine(), "Income", upgrades);
    state["upgrades"] = std::move(upgrades);
}

} // namespace app
