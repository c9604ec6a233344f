#include "ui/UI_Purchasable.h"

#include "../economy/UpgradeWorld.h"
#include "services/DateManager.h"
#include "core/CalcUtils.h"
#include "economy/EconomyManager.h"
#include "frame/Strings.h"
#include "core/RemoteData.h"
#include "ui/UI_Income.h"
#include "ui/UI_Speed.h"
#include "ui/UI_Unlock.h"

#include <gtest/gtest.h>

#include <chrono>

using State = UI_Purchasable::ButtonState;
using Upgrades = std::vector<RecordedUpgrades::Upgrade>;

namespace {
const LargeNumber kPlenty(1.0, 40);

void SetSpeedLevel(engine::Prefs& p, int level) { p.SetInt("speedKey0", level); }
} // namespace

TEST(UI_Purchasable, AFreshStoreShowsLevelOneAtTwentyAndWaitsForTheMoney) {
    UpgradeWorld w;
    UI_Purchasable* buttons[] = {&w.Make<UI_Unlock>(RewardedType::Count), &w.Make<UI_Speed>(RewardedType::Speed),
                                 &w.Make<UI_Income>(RewardedType::Income)};
    for (UI_Purchasable* b : buttons) {
        EXPECT_EQ(UpgradeWorld::LevelText(*b), "Level 1");
        EXPECT_EQ(b->PriceText(), CalcUtils::FormatNumber(LargeNumber(2.0, 1)));
        EXPECT_EQ(b->State(), State::Unaffordable);
        EXPECT_FALSE(UpgradeWorld::Purchase(*b).interactable);
        EXPECT_FALSE(UpgradeWorld::AdShown(*b));
    }
    w.Wallet().TakeCoin(LargeNumber(1.99, 1));
    EXPECT_EQ(buttons[1]->State(), State::Unaffordable);
    w.Wallet().TakeCoin(LargeNumber(1.0, -1)); // 20 exactly
    for (UI_Purchasable* b : buttons) {
        EXPECT_EQ(b->State(), State::Affordable) << b->StateName();
        EXPECT_TRUE(UpgradeWorld::Purchase(*b).interactable);
    }
}

TEST(UI_Purchasable, TheFourStatesFollowTheLevelAndTheBalance) {
    struct Case {
        int savedLevel;
        bool rich;
        State state;
        const char* name;
        const char* levelText;
        bool purchasable;
        bool adShown;
    };
    const Case cases[] = {
        {4, false, State::Unaffordable, "unaffordable", "Level 5", false, false},
        {5, false, State::Ad, "ad", "Level 6", false, true},
        {5, true, State::Affordable, "affordable", "Level 6", true, false},
        {0, true, State::Affordable, "affordable", "Level 1", true, false},
        {29, true, State::Max, "max", "Max level", false, false},
        {40, false, State::Max, "max", "Max level", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savedLevel);
        UpgradeWorld w([&](engine::Prefs& p) { SetSpeedLevel(p, c.savedLevel); });
        if (c.rich) w.Wallet().TakeCoin(kPlenty);
        auto& speed = w.Make<UI_Speed>(RewardedType::Speed);
        int maxRaised = 0;
        speed.onMaxLevel.Add([&] { ++maxRaised; });
        speed.SetMoneyUI();
        EXPECT_EQ(speed.State(), c.state);
        EXPECT_STREQ(speed.StateName(), c.name);
        EXPECT_EQ(UpgradeWorld::LevelText(speed), c.levelText);
        EXPECT_EQ(UpgradeWorld::Purchase(speed).interactable, c.purchasable);
        EXPECT_EQ(UpgradeWorld::AdShown(speed), c.adShown);
        EXPECT_EQ(speed.PriceText().empty(), c.state == State::Max);
        EXPECT_EQ(maxRaised, c.state == State::Max ? 1 : 0);
    }
}

TEST(UI_Purchasable, BuyingWithMoneyPaysRaisesTheLevelChangesTheBoardAndReportsOnce) {
    UpgradeWorld w;
    auto& speed = w.Make<UI_Speed>(RewardedType::Speed);
    w.Wallet().TakeCoin(LargeNumber(5.0, 1));
    const float before = w.Board().GlobalSpeedFactor();
    UpgradeWorld::Purchase(speed).Click();

    EXPECT_EQ(w.Wallet().TotalCoins(), LargeNumber(3.0, 1));
    EXPECT_EQ(w.Board().economy()->SpeedEconomyData().CurrentLevel(), 1);
    EXPECT_EQ(w.world->prefs.GetInt("speedKey0"), 1);
    EXPECT_FLOAT_EQ(w.Board().GlobalSpeedFactor(), before + RemoteData::SpeedBoostAmountForEachUpgrade);
    EXPECT_EQ(w.analytics.upgrades, (Upgrades{{"Speed", 1}}));
    EXPECT_EQ(UpgradeWorld::LevelText(speed), "Level 2");
    EXPECT_EQ(w.world->prefs.GetInt("UpgradeCount"), 1);
    w.world->Step();
    EXPECT_EQ(w.world->haptics.PlayedCount(engine::HapticKind::Success), 1);
}

TEST(UI_Purchasable, TheAdvertisementVersionAppearsFromLevelFiveWhileThePlayerCannotPay) {
    UpgradeWorld w([](engine::Prefs& p) { SetSpeedLevel(p, 5); });
    auto& speed = w.Make<UI_Speed>(RewardedType::Speed);
    ASSERT_EQ(speed.State(), State::Ad);
    w.Wallet().TakeCoin(kPlenty);
    EXPECT_EQ(speed.State(), State::Affordable) << "the balance covering the price brings the money version back";
    EXPECT_FALSE(UpgradeWorld::AdShown(speed));
}

TEST(UI_Purchasable, AnAdvertisementThatWouldPassTheCapGivesOnlyTheLevelsUpToIt) {
    UpgradeWorld w([](engine::Prefs& p) { SetSpeedLevel(p, 27); });
    RemoteData::RewardedSpeedUpgCount = 3;
    auto& speed = w.Make<UI_Speed>(RewardedType::Speed);
    ASSERT_EQ(speed.State(), State::Ad);
    UpgradeWorld::Ad(speed).Click();
    w.RunAd();
    EXPECT_EQ(w.Board().economy()->SpeedEconomyData().CurrentLevel(), 29);
    EXPECT_EQ(w.analytics.upgrades, (Upgrades{{"Speed", 28}, {"Speed", 29}}));
    EXPECT_EQ(speed.State(), State::Max);
    EXPECT_EQ(w.world->prefs.GetInt("UpgradeCount"), 2);
}

TEST(UI_Purchasable, AnAdvertisementGivesItsConfiguredCountAndNothingWhenSkippedUnavailableOrConfiguredZero) {
    struct Case {
        engine::RewardedPolicy policy;
        int count;
        int levelsGiven;
        const char* freeText;
    };
    const Case cases[] = {
        {engine::RewardedPolicy::Watch, 1, 1, "FREE"},
        {engine::RewardedPolicy::Watch, 2, 2, "FREE 2X"},
        {engine::RewardedPolicy::Watch, 0, 0, "FREE"},
        {engine::RewardedPolicy::Watch, -3, 0, "FREE"},
        {engine::RewardedPolicy::Skip, 2, 0, "FREE 2X"},
        {engine::RewardedPolicy::Unavailable, 2, 0, "FREE 2X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        UpgradeWorld w([](engine::Prefs& p) { p.SetInt("incomeKey0", 6); });
        engine::AdPolicy policy;
        policy.rewarded = c.policy;
        w.ads.SetPolicy(policy);
        RemoteData::RewardedIncomeUpgCount = c.count;
        auto& income = w.Make<UI_Income>(RewardedType::Income);
        EXPECT_EQ(income.freeText->text, c.freeText);
        UpgradeWorld::Ad(income).Click();
        w.RunAd();
        EXPECT_EQ(w.Board().economy()->IncomeEconomyData().CurrentLevel(), 6 + c.levelsGiven);
        EXPECT_EQ(w.analytics.upgrades.size(), static_cast<std::size_t>(c.levelsGiven));
        EXPECT_EQ(w.Wallet().TotalCoins(), LargeNumber());
    }
}

TEST(UI_Purchasable, InTestModeEveryButtonIsAffordableAndBuyingCostsNothing) {
    UpgradeWorld w([](engine::Prefs& p) { SetSpeedLevel(p, 8); });
    w.Wallet().TakeCoin(LargeNumber(1.0, 0));
    CoinManager::TestMode = true;
    auto& speed = w.Make<UI_Speed>(RewardedType::Speed);
    auto& income = w.Make<UI_Income>(RewardedType::Income);
    EXPECT_EQ(speed.State(), State::Affordable);
    EXPECT_EQ(income.State(), State::Affordable);
    UpgradeWorld::Purchase(speed).Click();
    UpgradeWorld::Purchase(speed).Click();
    EXPECT_EQ(w.Board().economy()->SpeedEconomyData().CurrentLevel(), 10);
    EXPECT_EQ(w.Wallet().TotalCoins(), LargeNumber(1.0, 0));
    CoinManager::TestMode = false;
}

TEST(UI_Purchasable, TheCapButtonEndsWhenEveryCapPositionHoldsACapAndThenRaisesMaxAtEveryRefresh) {
    UpgradeWorld w;
    CoinManager::TestMode = true;
    auto& unlock = w.Make<UI_Unlock>(RewardedType::Count);
    int maxRaised = 0;
    unlock.onMaxLevel.Add([&] { ++maxRaised; });
    const int positions = w.Board().NumberOfCaps();
    ASSERT_GT(positions, 1);
    int purchases = 0;
    while (unlock.State() != State::Max && purchases < 100) {
        UpgradeWorld::Purchase(unlock).Click();
        ++purchases;
    }
    EXPECT_EQ(purchases, positions - 1);
    EXPECT_EQ(w.Board().PastaCount(), positions);
    EXPECT_EQ(maxRaised, 1);
    UpgradeWorld::Purchase(unlock).Click(); // not interactable: nothing happens
    EXPECT_EQ(w.Board().PastaCount(), positions);
    w.Wallet().TakeCoin(LargeNumber(1.0, 0));
    w.Wallet().TakeCoin(LargeNumber(1.0, 0));
    EXPECT_EQ(maxRaised, 3);
    CoinManager::TestMode = false;
}

TEST(UI_Purchasable, ACompleteButtonsWordsFollowTheLanguageAtTheNextIntakeAndComeBackWhenOverwritten) {
    using Mirel::UI::Strings;
    UpgradeWorld w([](engine::Prefs& p) { SetSpeedLevel(p, 29); });
    auto& speed = w.Make<UI_Speed>(RewardedType::Speed);
    ASSERT_EQ(UpgradeWorld::LevelText(speed), "Max level");
    Strings::SetLanguage(Strings::kChinese);
    w.Wallet().TakeCoin(LargeNumber(1.0, 0));
    EXPECT_EQ(UpgradeWorld::LevelText(speed), Strings::Text("Max level"));
    EXPECT_NE(UpgradeWorld::LevelText(speed), "Max level");
    speed.levelText->text = "stale";
    w.Wallet().TakeCoin(LargeNumber(1.0, 0));
    EXPECT_EQ(UpgradeWorld::LevelText(speed), Strings::Text("Max level"));
    Strings::SetLanguage(Strings::kEnglish);
    w.Wallet().TakeCoin(LargeNumber(1.0, 0));
    EXPECT_EQ(UpgradeWorld::LevelText(speed), "Max level");
}

// Mended: buttons under one key used to overwrite each other's count; they now add up.
TEST(UI_Purchasable, ButtonsSharingAProgressKeyAddToOneCount) {
    UpgradeWorld w([](engine::Prefs& p) { p.SetInt("UpgradeCount", 4); });
    CoinManager::TestMode = true;
    auto& speed = w.Make<UI_Speed>(RewardedType::Speed);
    auto& income = w.Make<UI_Income>(RewardedType::Income);
    auto& own = w.Make<UI_Unlock>(RewardedType::Count, "CapCount");
    UpgradeWorld::Purchase(speed).Click();
    UpgradeWorld::Purchase(income).Click();
    UpgradeWorld::Purchase(speed).Click();
    UpgradeWorld::Purchase(own).Click();
    EXPECT_EQ(w.world->prefs.GetInt("UpgradeCount"), 7);
    EXPECT_EQ(speed.DailyUpgradeCount(), 7);
    EXPECT_EQ(w.world->prefs.GetInt("CapCount"), 1);
    CoinManager::TestMode = false;
}

TEST(UI_Purchasable, ANewDayClearsTheStoredCountWhenTheButtonIsCreated) {
    UpgradeWorld w([](engine::Prefs& p) { p.SetInt("UpgradeCount", 9); });
    // Last seen yesterday.
    DateManager::WriteDate(DateManager::lastSeenKey, DateManager::GetToday() - std::chrono::hours(24));
    CoinManager::TestMode = true;
    auto& speed = w.Make<UI_Speed>(RewardedType::Speed);
    EXPECT_EQ(w.world->prefs.GetInt("UpgradeCount"), 0);
    UpgradeWorld::Purchase(speed).Click();
    EXPECT_EQ(w.world->prefs.GetInt("UpgradeCount"), 1);
    CoinManager::TestMode = false;
}

TEST(UI_Purchasable, AButtonWhoseBoardWentAwayChangesNothing) {
    UpgradeWorld w;
    auto& speed = w.Make<UI_Speed>(RewardedType::Speed);
    auto unload = w.world->engine->scenes().UnloadSceneAsync(w.world->mapScene);
    for (int i = 0; i < 10 && !unload->isDone; ++i) w.world->Step();
    ASSERT_TRUE(unload->isDone);
    w.Wallet().TakeCoin(kPlenty); // refreshes: no board, no change
    EXPECT_EQ(speed.State(), State::Unaffordable);
    UpgradeWorld::Purchase(speed).Click();
    EXPECT_EQ(speed.ShownLevel(), 0);
}

TEST(UI_Purchasable, APaymentTheWalletRefusesBuysNothing) {
    UpgradeWorld w;
    w.Wallet().TakeCoin(LargeNumber(1.0, 1));
    auto& income = w.Make<UI_Income>(RewardedType::Income);
    income.PurchaseWithMoney(); // called past the button, which is not pressable at 10 of 20
    EXPECT_EQ(w.Board().economy()->IncomeEconomyData().CurrentLevel(), 0);
    EXPECT_EQ(w.Wallet().TotalCoins(), LargeNumber(1.0, 1));
    EXPECT_TRUE(w.analytics.upgrades.empty());
}
