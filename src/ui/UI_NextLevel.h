#pragma once
// The button that sells the next map. It shows the price of the next map (the price is paid on
// map i to open map i + 1), shows itself only on the last map bought when another map exists
// after it (on the first map only once enough rings are open, or once every cap is placed), is
// pressable while the wallet covers the price, and on a click pays and asks the scene
// controller to open the next map.
//
// Lives on a holder in the main scene that stays enabled while the button's own object is shown
// and hidden; rebinds to the board of the map on screen through the custom awake and start hooks
// after every map load, and lets go of the old board in the custom disable hook at the start of
// every switch.

#include "core/LargeNumber.h"
#include "economy/MoneyText.h"
#include "frame/ICustomAwakeUser.h"
#include "frame/ICustomDisableUser.h"
#include "frame/ICustomStartUser.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

class AdditiveSceneController;
class CoinManager;
class PastaManager;
class UI_Unlock;

class UI_NextLevel : public engine::Component,
                     public ICustomAwakeUser,
                     public ICustomStartUser,
                     public ICustomDisableUser {
public:
    // --- authored ---
    engine::Ref<engine::Text> costText;
    // Must not sit on this component's object: its object is hidden and shown as a whole.
    engine::Ref<engine::Button> nextLevelButton;

    // --- custom lifecycle ---
    void CustomAwake() override;
    void CustomStart() override;
    // The map is being left: stop listening to its board.
    void CustomDisable() override;

    // Reads the price of the next map and writes it on the label.
    void SetMoneyUI();
    // Shows or hides the button for the map on screen.
    void SetupNextLevelButton();
    bool CanPassNextLevel() const;
    // Pressable while the price is covered (or in test mode).
    void CheckAvailability();
    // The button's click: pays and opens the next map; a refused payment changes nothing.
    void CheckPurchaseAndBuy();
    // The cap upgrade is complete: from now on the first map no longer waits for its rings.
    void MaxLevel();

    // --- read by tests and the front ends ---
    const LargeNumber& NextLevelCost() const { return nextLevelCost; }
    bool IsShown() const;
    bool IsMaxLevel() const { return maxLevel; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenButton();
    void CloseButton();

    engine::Ref<engine::GameObject> nextLevelObject;
    engine::Ref<CoinManager> coinManager;
    engine::Ref<PastaManager> pastaManager;
    engine::Ref<AdditiveSceneController> additiveSceneController;
    engine::Ref<UI_Unlock> unlock;
    LargeNumber nextLevelCost;
    // The cost as shown, formatted again only when it changes: every piece cut on a board whose
    // upgrades are all bought asks for it again.
    MoneyText costShown;
    bool maxLevel = false;

    engine::Subscription clickSubscription;
    engine::Subscription moneyTaken;
    engine::Subscription moneySpent;
    engine::Subscription maxLevelSubscription;
    engine::Subscription ringUnlocked;
};
