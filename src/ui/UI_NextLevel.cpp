/*
 * Decides when the next map may be bought, keeps the button's price and pressability current, and
 * carries out the purchase. Awake finds the lasting partners, CustomAwake finds the board, and
 * CustomStart subscribes to that board and runs the setup, which prices the map and then shows or
 * hides the button. Wallet events refresh only the pressability; ring and cap events repeat the
 * whole setup.
 */
#include "ui/UI_NextLevel.h"

#include "board/PastaManager.h"
#include "economy/CoinManager.h"
#include "economy/EconomyManager.h"
#include "core/RemoteData.h"
#include "ui/UI_Unlock.h"
#include "frame/AdditiveSceneController.h"
#include "frame/SceneController.h"
#include "platform/ui/Button.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "services/SoundManager.h"

using Mirel::Managers::SceneController;

// --- creation and enabling ---

void UI_NextLevel::Awake() {
    engine::Engine& e = engine::Engine::Current();
    additiveSceneController = e.FindFirst<AdditiveSceneController>();
    coinManager = e.FindFirst<CoinManager>();
    unlock = e.FindFirst<UI_Unlock>(true);
    if (!additiveSceneController || !coinManager)
        engine::Log::Error("UI_NextLevel: no scene controller or wallet in the loaded scenes; the next map cannot be bought");
    if (auto* button = nextLevelButton.Get()) nextLevelObject = &button->gameObject();
}

void UI_NextLevel::Start() { SetMoneyUI(); }

// Relies on the references found in Awake. A wallet or cap upgrade that was missing then is not
// looked for again, and its events stay unheard.
void UI_NextLevel::OnEnable() {
    if (auto* button = nextLevelButton.Get()) clickSubscription = button->onClick.Subscribe([this] { CheckPurchaseAndBuy(); });
    if (auto* wallet = coinManager.Get()) {
        moneySpent = wallet->onMoneySpend.Subscribe([this] { CheckAvailability(); });
        moneyTaken = wallet->onMoneyTaken.Subscribe([this] { CheckAvailability(); });
    }
    if (auto* cap = unlock.Get()) maxLevelSubscription = cap->onMaxLevel.Subscribe([this] { MaxLevel(); });
    ICustomAwakeUser::SubscribeToList(this);
    ICustomStartUser::SubscribeToList(this);
    ICustomDisableUser::SubscribeToList(this);
}

void UI_NextLevel::OnDisable() {
    clickSubscription.Reset();
    moneySpent.Reset();
    moneyTaken.Reset();
    maxLevelSubscription.Reset();
    // This one is made in CustomStart, not OnEnable, so after a disable it returns only with the
    // next custom start.
    ringUnlocked.Reset();
    ICustomAwakeUser::UnsubscribeFromList(this);
    ICustomStartUser::UnsubscribeFromList(this);
    ICustomDisableUser::UnsubscribeFromList(this);
}

// --- binding to the board ---

void UI_NextLevel::CustomAwake() { pastaManager = engine::Engine::Current().FindFirst<PastaManager>(); }

void UI_NextLevel::CustomStart() {
    if (auto* board = pastaManager.Get()) ringUnlocked = board->OnRingUnlocked.Subscribe([this] { SetupNextLevelButton(); });
    SetupNextLevelButton();
}

void UI_NextLevel::CustomDisable() { ringUnlocked.Reset(); }

// --- showing ---

void UI_NextLevel::SetMoneyUI() {
    // A served array too short for this map falls back to its last entry, with an error naming it.
    nextLevelCost = EconomyManager::EntryForMap(RemoteData::MoneyForNextLevelArray_v1, "MoneyForNextLevelArray_v1",
                                                SceneController::currentLevelIndex);
    if (auto* text = costText.Get()) text->text = costShown.Of(nextLevelCost);
}

void UI_NextLevel::SetupNextLevelButton() {
    // The price comes first, because OpenButton compares the wallet with nextLevelCost.
    SetMoneyUI();
    if (CanPassNextLevel())
        OpenButton();
    else
        CloseButton();
}

// Only the last unlocked map offers the next one. With u = 3, map index 1 gives 1 >= 2, which is
// false, and index 2 gives true. Index 0 must also pass the ring test, unless maxLevel is set and
// it is still the last unlocked map.
bool UI_NextLevel::CanPassNextLevel() const {
    const AdditiveSceneController* controller = additiveSceneController.Get();
    if (!controller || !SceneController::CanLoad(SceneTransitionType::Next)) return false;
    const int i = SceneController::currentLevelIndex;
    const int u = controller->UnlockedMapCount();
    if (i == u - 1 && maxLevel) return true;
    if (i == 0) {
        // Between the unload of a map and the next custom awake there is no board to ask.
        const PastaManager* board = pastaManager.Get();
        // With RingToUnlockNextLevelButton at 3, a RingIndex of 1 is refused and 2 passes.
        if (!board || board->RingIndex() < RemoteData::RingToUnlockNextLevelButton - 1) return false;
    }
    return i >= u - 1;
}

void UI_NextLevel::OpenButton() {
    if (auto* go = nextLevelObject.Get()) go->SetActive(true);
    // The price may just have changed, so pressability is worked out again.
    CheckAvailability();
}

void UI_NextLevel::CloseButton() {
    if (auto* go = nextLevelObject.Get()) go->SetActive(false);
}

bool UI_NextLevel::IsShown() const {
    const engine::GameObject* go = nextLevelObject.Get();
    return go && go->activeInHierarchy();
}

void UI_NextLevel::CheckAvailability() {
    auto* button = nextLevelButton.Get();
    if (!button) return;
    const CoinManager* wallet = coinManager.Get();
    // Holding exactly the price is enough.
    button->interactable = CoinManager::TestMode || (wallet && wallet->TotalCoins() >= nextLevelCost);
}

// --- buying ---

void UI_NextLevel::CheckPurchaseAndBuy() {
    CoinManager* wallet = coinManager.Get();
    AdditiveSceneController* controller = additiveSceneController.Get();
    if (!wallet || !controller) return;
    // A switch under way would refuse to move: paying now would buy a map without going there.
    if (controller->SwitchInProgress()) return;
    // Payment comes after the checks above, so a missing controller or a running switch costs the
    // player nothing.
    if (!wallet->SpendCoin(nextLevelCost)) return;
    SoundManager::Play(SoundEffect::NewMap);
    // Hidden before the move is requested, so the button is not left on offer while the map
    // changes.
    CloseButton();
    controller->OpenNextMap();
}

void UI_NextLevel::MaxLevel() {
    // Set before the setup, which reads it through CanPassNextLevel. Nothing here clears it, so it
    // holds across map changes.
    maxLevel = true;
    SetupNextLevelButton();
}
