/*
 * Adds the offer panels' open flags to the shared "panels" object and writes the offered boosts'
 * public names under "offers". It must run after WritePanelsState, which replaces "panels" whole
 * and would drop these entries.
 */
#include "app/game/GameApp.h"
#include "app/game/GameStateWriter.h"
#include "boosts/BoostOfferText.h"
#include "boosts/ComboRewarded.h"
#include "boosts/ExtendedRewarded.h"
#include "boosts/FirstTimePanel.h"
#include "boosts/RewardedBehaviours.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace app {

namespace {
// Null means no open panel. An open panel offering nothing gives [] as a list but null as a single
// name; with two boosts offered, the list holds both and the single form only the first.
StateJson OfferedNames(const PopupRewardable* panel, bool asList) {
    if (!panel || !panel->IsOpen()) return nullptr;
    StateJson names = StateJson::array();
    for (const RewardedBehaviours* boost : panel->Offered()) names.push_back(BoostOfferText::PublicName(*boost));
    if (asList) return names;
    return names.empty() ? StateJson(nullptr) : names.front();
}
} // namespace

// The offer panels join "panels" (a first-time panel already done is closed); "offers" says what
// an open pop-up offers.
void WriteOffersState(GameApp& app, StateJson& state) {
    engine::Engine& e = app.Engine();
    StateJson& panels = state["panels"];
    if (!panels.is_object()) panels = StateJson::object();
    for (const FirstTimePanel* panel : e.FindAll<FirstTimePanel>(true))
        panels[panel->gameObject().name()] = panel->gameObject().activeInHierarchy() && panel->IsOpen();
    const ComboRewarded* combo = e.FindFirst<ComboRewarded>();
    const ExtendedRewarded* extended = e.FindFirst<ExtendedRewarded>();
    // A panel that is not found gets no key here, while its entry in "offers" is still written as
    // null.
    if (combo) panels[combo->gameObject().name()] = combo->IsOpen();
    if (extended) panels[extended->gameObject().name()] = extended->IsOpen();
    state["offers"] = {{"combo", OfferedNames(combo, true)}, {"extended", OfferedNames(extended, false)}};
}

} // namespace app
