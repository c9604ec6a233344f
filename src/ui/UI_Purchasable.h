#pragma once
// The base of the three upgrade buttons (one more cap, a faster knife, more income per cut). It
// shows the next level and its price, buys one level for money, and from a configured level on,
// while the player cannot pay, offers the level for a rewarded advertisement instead. Each level
// bought adds to the day's upgrade count for the daily missions. Subclasses only name their
// price data, what a level does to the board, how many levels an advertisement gives and where
// the upgrade ends.
//
// Lives in the main scene; rebinds to the board of the map on screen through the custom awake
// and start hooks after every map load, and refreshes at every intake and payment of the wallet.
//
// Buttons that name the same progress key add to one count for that key (the stored value is
// read back before each level is added), so the day's count is the sum over those buttons.

#include "boosts/IRewardedImplement.h"
#include "core/LargeNumber.h"
#include "frame/CachedText.h"
#include "frame/ICustomAwakeUser.h"
#include "frame/ICustomStartUser.h"
#include "services/IProgressController.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "services/RewardedType.h"

#include <memory>
#include <string>

class EconomyManager;
namespace engine {
class Button;
class Text;
} // namespace engine

class CoinManager;
class EconomyData;
class MissionProgressKeyData;
class PastaManager;
class EconomyManager;

class UI_Purchasable : public engine::Component,
                       public IRewardedImplement,
                       public ICustomAwakeUser,
                       public ICustomStartUser,
                       public IProgressController {
public:
    // The four looks a refresh can leave the button in.
    enum class ButtonState { Affordable, Unaffordable, Ad, Max };

    UI_Purchasable();

    // --- authored ---
    RewardedType rewardedType = RewardedType::None;
    engine::Ref<engine::Button> adButton;
    engine::Ref<engine::Button> purchaseButton;
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> freeText;
    // Must be set before the component is created: its count is read then.
    std::shared_ptr<const MissionProgressKeyData> keyData;

    // Raised at every refresh that finds the upgrade complete.
    engine::Event<> onMaxLevel;

    // --- IRewardedImplement ---
    void RewardedWatched() override;
    void RewardedSkipped() override {}
    void ShowRewarded() override;

    // --- IProgressController ---
    void LoadMissionData() override;
    void SaveMissionData() override;
    // Writes 0 to the store only.
    void ResetMissionProgress() override;

    // --- custom lifecycle ---
    void CustomAwake() override;
    void CustomStart() override;

    // Recomputes the labels and which button version shows.
    void SetMoneyUI();
    // The purchase button's click: pays the price and buys one level.
    void PurchaseWithMoney();
    // The advertisement button's click.
    void PurchaseWithAd();

    // --- read by the runner's state and the window ---
    ButtonState State() const { return state; }
    // "affordable", "unaffordable", "ad" or "max".
    const char* StateName() const;
    // The level shown on the button (CurrentLevel + 1), 0 while no board is bound.
    int ShownLevel() const;
    // The price as shown ("" at the maximum or while no board is bound).
    const std::string& PriceText() const;
    // The price shown, as a number (0 at the maximum or while no board is bound).
    const LargeNumber& Price() const { return shownPrice; }
    // Levels counted today under this button's progress key.
    int DailyUpgradeCount() const { return dailyUpgradeCount; }
    int AdsEnableLevel() const { return adsEnableLevel; }
    int LevelCap() const { return levelCap; }
    int RewardedUpgCount() const { return rewardedUpgCount; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The bound board's level of this upgrade is the last one (the upgrade panel asks).
    bool IsAtMaxLevel() const;

protected:
    virtual EconomyData* SetEconomyData() = 0;
    virtual void UpgradeAction() = 0;
    virtual int GetRewardedUpgCount() = 0;
    virtual int GetLevelCap() = 0;

    // The board on screen, or null while none is bound or it has gone with its map.
    PastaManager* Board() const;
    // The prices of the bound board, or null without one.
    EconomyManager* BoardEconomy() const;

private:
    void Purchase(bool purchasedWithMoney);
    // The price data of the bound board; null once that board is gone.
    EconomyData* Data() const;
    void ShowMaxState();

    engine::Ref<PastaManager> pastaManager;
    EconomyData* economyData = nullptr; // owned by pastaManager's EconomyManager
    engine::Ref<CoinManager> coinManager;
    int adsEnableLevel;
    int rewardedUpgCount = 0;
    int levelCap = 0;
    int dailyUpgradeCount = 0;
    ButtonState state = ButtonState::Unaffordable;
    LargeNumber shownPrice;
    // Written again at every intake of the wallet once the upgrade is complete.
    Mirel::UI::CachedText maxLevelText_{"Max level"};

    engine::Subscription purchaseClick;
    engine::Subscription adClick;
    engine::Subscription moneyTaken;
    engine::Subscription moneySpent;
};
