#pragma once
// The whole game with its boosts and offer panels as the main scene builds them: finds each
// first-time panel, pop-up panel and the pop-up controller, and can mark boosts as introduced.

#include "BoostGame.h"
#include "boosts/ComboRewarded.h"
#include "boosts/ExtendedRewarded.h"
#include "boosts/FirstTimePanel.h"
#include "boosts/PopupRewardController.h"

#include <initializer_list>
#include <string>

struct OfferGame : BoostGame {
    static constexpr const char* kAllKeys[] = {"FirstTimeAutoClick", "FirstTimeColored", "FirstTimeDK", "FirstTimeDI"};

    // Panels stay findable after they are done (their objects are only deactivated).
    FirstTimePanel& Panel(const std::string& boost) {
        engine::GameObject* go = FindObject("FirstTime." + boost, true);
        FirstTimePanel* p = go ? go->GetComponent<FirstTimePanel>() : nullptr;
        if (!p) throw std::runtime_error("no panel FirstTime." + boost);
        return *p;
    }
    template <class P> P& Popup() {
        P* p = engine().FindFirst<P>(true);
        if (!p) throw std::runtime_error("no pop-up panel");
        return *p;
    }
    PopupRewardController& Popups() {
        auto* c = engine().FindFirst<PopupRewardController>(true);
        if (!c) throw std::runtime_error("no pop-up controller");
        return *c;
    }
    void Introduce(std::initializer_list<const char*> keys) {
        for (const char* k : keys) prefs().SetInt(k, 1);
    }
    void IntroduceAll() {
        for (const char* k : kAllKeys) prefs().SetInt(k, 1);
    }
    bool AnyPopupOpen() { return Popup<ComboRewarded>().IsOpen() || Popup<ExtendedRewarded>().IsOpen(); }
    // Runs until a pop-up opens (at most `seconds`); false if none did.
    bool AdvanceUntilPopup(double seconds) {
        for (double t = 0; t < seconds; t += Step) {
            Frames(1);
            if (AnyPopupOpen()) return true;
        }
        return false;
    }
};
