/*
 * Runs one upgrade button that is paid for with coins or a rewarded ad, while the derived class
 * supplies the price data, the board action and the limits. CustomAwake finds the board and
 * CustomStart loads the data and limits; after that, wallet events redraw the button through
 * SetMoneyUI. Both ways of paying meet in Purchase, which raises the level, applies the upgrade,
 * counts it for the day and redraws.
 */
#include "ui/UI_Purchasable.h"

#include "board/PastaManager.h"
#include "boosts/RewardedRequest.h"
#include "core/CalcUtils.h"
#include "economy/CoinManager.h"
#include "economy/EconomyData.h"
#include "core/RemoteData.h"
#include "frame/Strings.h"
#include "services/DailyCount.h"
#include "services/MissionProgressKeyData.h"
#include "platform/ui/Button.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/core/Services.h"
#include "platform/ui/Text.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "services/HapticManager.h"
#include "services/SoundManager.h"

#include <string>

// Read once at construction, so the remote value has to be in place before the component is
// created. The limits in CustomStart are read again at each custom start.
UI_Purchasable::UI_Purchasable() : adsEnableLevel(RemoteData::UpgButtonsAdsEnableLevel) {}

// --- creation and enabling ---

void UI_Purchasable::Awake() {
    coinManager = engine::Engine::Current().FindFirst<CoinManager>();
    DateControl();
}

void UI_Purchasable::OnEnable() {
    if (auto* b = purchaseButton.Get()) purchaseClick = b->onClick.Subscribe([this] { PurchaseWithMoney(); });
    if (auto* b = adButton.Get()) adClick = b->onClick.Subscribe([this] { PurchaseWithAd(); });
    if (auto* wallet = coinManager.Get()) {
        moneyTaken = wallet->onMoneyTaken.Subscribe([this] { SetMoneyUI(); });
        moneySpent = wallet->onMoneySpend.Subscribe([this] { SetMoneyUI(); });
    }
    ICustomAwakeUser::SubscribeToList(this);
    ICustomStartUser::SubscribeToList(this);
}

void UI_Purchasable::OnDisable() {
    purchaseClick.Reset();
    adClick.Reset();
    moneyTaken.Reset();
    moneySpent.Reset();
    ICustomAwakeUser::UnsubscribeFromList(this);
    ICustomStartUser::UnsubscribeFromList(this);
}

// --- binding to the board ---

void UI_Purchasable::CustomAwake() { pastaManager = engine::Engine::Current().FindFirst<PastaManager>(); }

void UI_Purchasable::CustomStart() {
    economyData = Board() ? SetEconomyData() : nullptr;
    if (!economyData) engine::Log::Error("UI_Purchasable: no board with upgrade prices on the map; the button stays as it is");
    // Both limits are read before SetMoneyUI, which needs levelCap to recognise the capped state.
    levelCap = GetLevelCap();
    rewardedUpgCount = GetRewardedUpgCount();
    // For a single level the label keeps the text it already has.
    if (rewardedUpgCount > 1)
        if (auto* text = freeText.Get()) text->text = Mirel::UI::Strings::Format("FREE {0}X", {std::to_string(rewardedUpgCount)});
    SetMoneyUI();
}

PastaManager* UI_Purchasable::Board() const { return pastaManager.Get(); }

EconomyManager* UI_Purchasable::BoardEconomy() const {
    PastaManager* board = Board();
    return board ? board->economy() : nullptr;
}

// economyData is a plain pointer obtained through the board, so it is handed out only while the
// board reference holds. Callers get null once the board is gone.
EconomyData* UI_Purchasable::Data() const { return pastaManager ? economyData : nullptr; }

// --- refresh ---

bool UI_Purchasable::IsAtMaxLevel() const {
    const EconomyData* data = Data();
    // The level shown to the player is CurrentLevel() + 1. With a cap of 10, a current level of 8
    // gives 9 >= 10, which is false, and 9 gives true. A cap of 0 means no limit.
    return data && levelCap != 0 && data->CurrentLevel() + 1 >= levelCap;
}

void UI_Purchasable::ShowMaxState() {
    state = ButtonState::Max;
    if (auto* text = levelText.Get()) text->text = maxLevelText_.Get();
    if (auto* text = moneyText.Get()) text->text.clear();
    shownPrice = LargeNumber();
    if (auto* b = adButton.Get()) b->gameObject().SetActive(false);
    if (auto* b = purchaseButton.Get()) b->interactable = false;
    // Raised on every redraw at the cap, not just on reaching it, so listeners have to cope with
    // repeated calls.
    onMaxLevel.Invoke();
}

void UI_Purchasable::SetMoneyUI() {
    EconomyData* data = Data();
    if (!data) return;
    if (IsAtMaxLevel()) {
        ShowMaxState();
        return;
    }
    const int level = data->CurrentLevel();
    const LargeNumber price = data->RequiredMoneyToNextLevel();
    if (auto* text = levelText.Get()) text->text = Mirel::UI::Strings::Format("Level {0}", {std::to_string(level + 1)});
    if (auto* text = moneyText.Get()) text->text = CalcUtils::FormatNumber(price);
    shownPrice = price;

    const CoinManager* wallet = coinManager.Get();
    const bool affordable = CoinManager::TestMode || (wallet && wallet->TotalCoins() >= price);
    // Below adsEnableLevel the coin version stays even when the wallet is short; from that level
    // on, the ad replaces it until the price is covered. With adsEnableLevel 3 and too few coins,
    // level 2 shows an unpressable coin button and level 3 shows the ad.
    const bool moneyVersion = level < adsEnableLevel || affordable;
    if (auto* b = adButton.Get()) b->gameObject().SetActive(!moneyVersion);
    if (auto* b = purchaseButton.Get()) b->interactable = moneyVersion && affordable;
    state = !moneyVersion ? ButtonState::Ad : affordable ? ButtonState::Affordable : ButtonState::Unaffordable;
}

// --- buying ---

void UI_Purchasable::PurchaseWithMoney() {
    EconomyData* data = Data();
    CoinManager* wallet = coinManager.Get();
    // The cap is tested before paying, so no coins are taken for a level that cannot be given.
    if (!data || !wallet || IsAtMaxLevel()) return;
    // The button is pressable only while the price is covered; a refused payment buys nothing.
    if (!wallet->SpendCoin(data->RequiredMoneyToNextLevel())) {
        SetMoneyUI();
        return;
    }
    Purchase(true);
}

void UI_Purchasable::PurchaseWithAd() { ShowRewarded(); }

void UI_Purchasable::ShowRewarded() {
    if (!AdManager::instance) {
        engine::Log::Warning("UI_Purchasable: no advertising manager; nothing is bought");
        return;
    }
    RequestRewarded(*this, rewardedType);
}

// An ad takes no coins and grants up to rewardedUpgCount levels.
void UI_Purchasable::RewardedWatched() { Purchase(false); }

void UI_Purchasable::Purchase(bool purchasedWithMoney) {
    StartTask(HapticManager::CallHaptic(VibrationType::Success));
    const int levels = purchasedWithMoney ? 1 : rewardedUpgCount;
    EconomyData* data = Data();
    // The cap is tested before each level, so a reward can stop short. With three rewarded levels,
    // a cap of 10 and a current level of 8, one level is given and the loop ends.
    for (int i = 0; i < levels && data && !IsAtMaxLevel(); ++i) {
        data->IncreaseLevel();
        UpgradeAction();
        // Read after the increase, so the event carries the new level, which is one less than the
        // number on the label.
        AnalyticsManager::UpgradeEvent(RewardedTypeName(rewardedType), data->CurrentLevel());
        // Read back first: another button under the same key may have counted since.
        LoadMissionData();
        DailyCount::Increment(dailyUpgradeCount);
        SaveMissionData();
    }
    // Judged after the loop, so the purchase that reaches the cap already gets the LevelMax sound.
    SoundManager::Play(IsAtMaxLevel() ? SoundEffect::LevelMax : SoundEffect::Purchase);
    SetMoneyUI();
}

// --- the day's count ---

void UI_Purchasable::LoadMissionData() {
    // Without a store or key data the count in memory is left as it is.
    if (auto* prefs = engine::Services::prefs; prefs && keyData) dailyUpgradeCount = DailyCount::Read(*prefs, keyData->progressKey);
}

void UI_Purchasable::SaveMissionData() {
    if (auto* prefs = engine::Services::prefs; prefs && keyData) prefs->SetInt(keyData->progressKey, dailyUpgradeCount);
}

void UI_Purchasable::ResetMissionProgress() {
    // Clears only the stored count; dailyUpgradeCount keeps its value until the next load.
    if (auto* prefs = engine::Services::prefs; prefs && keyData) prefs->SetInt(keyData->progressKey, 0);
}

// --- state for the runner ---

const char* UI_Purchasable::StateName() const {
    switch (state) {
    case ButtonState::Affordable: return "affordable";
    case ButtonState::Unaffordable: return "unaffordable";
    case ButtonState::Ad: return "ad";
    case ButtonState::Max: return "max";
    }
    return "unaffordable";
}

int UI_Purchasable::ShownLevel() const {
    const EconomyData* data = Data();
    // 0 stands for no board.
    return data ? data->CurrentLevel() + 1 : 0;
}

const std::string& UI_Purchasable::PriceText() const {
    // The result is a reference, so the empty case needs a string that outlives the call.
    static const std::string none;
    const auto* text = moneyText.Get();
    return text ? text->text : none;
}
