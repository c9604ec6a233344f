#include "ui/UI_NextLevel.h"

#include "../support/GameFixture.h"
#include "board/PastaManager.h"
#include "core/CalcUtils.h"
#include "economy/CoinManager.h"
#include "frame/SceneController.h"
#include "platform/ui/Button.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

#include <ostream>
#include <string>

using Mirel::Managers::SceneController;

namespace {
const LargeNumber k750K(7.5, 5);
const LargeNumber k750M(7.5, 8);
} // namespace

struct UI_NextLevelTest : GameFixture {
    UI_NextLevel& Offer() { return *engine().FindFirst<UI_NextLevel>(); }
    PastaManager& Board() { return *engine().FindFirst<PastaManager>(); }
    CoinManager& Wallet() { return *engine().FindFirst<CoinManager>(); }
    engine::Button& Button() { return *FindObject("NextMap", true)->GetComponent<engine::Button>(); }
    std::string CostText() { return FindObject("NextMap.Cost", true)->GetComponent<engine::Text>()->text; }

    // Owned maps, the map shown and the cap level stored for it, before booting.
    void Store(int unlockedMaps, int map, int capLevel) {
        prefs().SetInt("unlockedMapCountKey", unlockedMaps);
        prefs().SetInt("mapKey", map);
        prefs().SetInt("unlockKey" + std::to_string(map), capLevel);
    }
    void UnlockCapsUntilRing(int ring) {
        for (int i = 0; i < 100 && Board().RingIndex() < ring; ++i) Board().UnlockCap();
        ASSERT_EQ(Board().RingIndex(), ring);
    }
};

TEST_F(UI_NextLevelTest, OnTheFirstMapTheOfferWaitsForTheThirdRingThenForTheMoney) {
    Boot();
    EXPECT_FALSE(Offer().IsShown());
    UnlockCapsUntilRing(1);
    EXPECT_FALSE(Offer().IsShown());
    UnlockCapsUntilRing(2);
    EXPECT_TRUE(Offer().IsShown());
    EXPECT_EQ(CostText(), "750K");
    EXPECT_EQ(CostText(), CalcUtils::FormatNumber(k750K));

    EXPECT_FALSE(Button().interactable);
    Wallet().TakeCoin(LargeNumber(7.49, 5));
    EXPECT_FALSE(Button().interactable);
    Wallet().TakeCoin(LargeNumber(1.0, 3)); // 750K exactly
    EXPECT_TRUE(Button().interactable);
    ASSERT_TRUE(Wallet().SpendCoin(LargeNumber(1.0, 0)));
    EXPECT_FALSE(Button().interactable) << "a payment elsewhere makes it inactive again";
}

TEST_F(UI_NextLevelTest, OnAFirstMapWhoseRingsNeverReachTheLimitTheCompleteCapUpgradeShowsIt) {
    // Stands for a board with fewer rings than the limit asks for.
    remote().SetValue("RingToUnlockNextLevelButton", "9");
    Store(1, 0, 0);
    Boot();
    const int lastLevel = Board().NumberOfCaps() - 1;
    Wallet().TakeCoin(LargeNumber(1.0, 40));
    for (int i = 0; i < lastLevel - 1; ++i) ASSERT_EQ(Press("Upgrade.Count"), engine::PressResult::Done) << i;
    EXPECT_FALSE(Offer().IsShown());
    EXPECT_FALSE(Offer().IsMaxLevel());
    ASSERT_EQ(Press("Upgrade.Count"), engine::PressResult::Done);
    EXPECT_TRUE(Offer().IsMaxLevel());
    EXPECT_TRUE(Offer().IsShown());
    EXPECT_TRUE(Button().interactable);
}

struct StoredMaps {
    int unlockedMaps;
    int map;
    int capLevel;
    bool shown;
    const char* cost;
};

// Names each case after its store, for test names that stay the same from build to build.
std::string CaseName(const ::testing::TestParamInfo<StoredMaps>& info) {
    return "Own" + std::to_string(info.param.unlockedMaps) + "OnMap" + std::to_string(info.param.map);
}
void PrintTo(const StoredMaps& c, std::ostream* os) { *os << c.unlockedMaps << " maps owned, on map " << c.map; }

struct UI_NextLevelMapsTest : UI_NextLevelTest, ::testing::WithParamInterface<StoredMaps> {};

TEST_P(UI_NextLevelMapsTest, ShownOnlyOnTheLastMapBoughtWhenAnotherMapFollows) {
    const StoredMaps& c = GetParam();
    Store(c.unlockedMaps, c.map, c.capLevel);
    Boot();
    ASSERT_EQ(SceneController::currentLevelIndex, c.map);
    EXPECT_EQ(Offer().IsShown(), c.shown);
    EXPECT_EQ(CostText(), c.cost);
}

INSTANTIATE_TEST_SUITE_P(UI_NextLevel, UI_NextLevelMapsTest,
                         ::testing::Values(StoredMaps{2, 0, 27, false, "750K"}, // back on the first map
                                           StoredMaps{2, 1, 0, true, "750M"},   // last bought, whatever its rings
                                           StoredMaps{3, 1, 27, false, "750M"}, // before the last one bought
                                           StoredMaps{7, 6, 28, false, "24AD"}, // the last map of the game
                                           StoredMaps{1, 0, 27, true, "750K"}),
                         CaseName);

TEST_F(UI_NextLevelTest, APurchasePaysOnceAndOpensTheNextMap) {
    Store(2, 1, 0);
    Boot();
    Wallet().TakeCoin(LargeNumber(8.5, 8));
    ASSERT_TRUE(Button().interactable);
    ASSERT_EQ(Press("NextMap"), engine::PressResult::Done);
    EXPECT_EQ(Wallet().TotalCoins(), LargeNumber(1.0, 8));
    EXPECT_EQ(Controller()->UnlockedMapCount(), 3);
    EXPECT_FALSE(Offer().IsShown());
    EXPECT_NE(Press("NextMap"), engine::PressResult::Done) << "hidden until the new map decides";
    RunUntilSwitchEnds();
    EXPECT_EQ(SceneController::currentLevelIndex, 2);
    EXPECT_EQ(Wallet().TotalCoins(), LargeNumber(1.0, 8)) << "paid once";
    EXPECT_EQ(prefs().GetInt("unlockedMapCountKey", 0), 3);
    // The new map is now the last one bought: offered at once, at its own price.
    EXPECT_TRUE(Offer().IsShown());
    EXPECT_EQ(CostText(), "2T");
    EXPECT_FALSE(Button().interactable);
}

TEST_F(UI_NextLevelTest, AClickTheBalanceDoesNotCoverPaysNothingAndChangesNothing) {
    Store(3, 2, 0);
    Boot();
    Wallet().TakeCoin(LargeNumber(1.99, 12));
    ASSERT_TRUE(Offer().IsShown());
    ASSERT_FALSE(Button().interactable);
    Offer().CheckPurchaseAndBuy();
    EXPECT_EQ(Wallet().TotalCoins(), LargeNumber(1.99, 12));
    EXPECT_EQ(Controller()->UnlockedMapCount(), 3);
    EXPECT_FALSE(Controller()->SwitchInProgress());
    EXPECT_TRUE(Offer().IsShown());
}

TEST_F(UI_NextLevelTest, AClickDuringAMapSwitchPaysNothing) {
    Store(2, 1, 0);
    Boot();
    Wallet().TakeCoin(k750M);
    ASSERT_EQ(Press("Transition.Previous"), engine::PressResult::Done);
    ASSERT_TRUE(Controller()->SwitchInProgress());
    Offer().CheckPurchaseAndBuy();
    EXPECT_EQ(Wallet().TotalCoins(), k750M);
    EXPECT_EQ(Controller()->UnlockedMapCount(), 2);
    RunUntilSwitchEnds();
    EXPECT_EQ(SceneController::currentLevelIndex, 0);
    EXPECT_FALSE(Offer().IsShown());
}

TEST_F(UI_NextLevelTest, InTestModeTheOfferIsActiveAtAnyBalanceAndCostsNothing) {
    Store(2, 1, 0);
    Boot();
    CoinManager::TestMode = true;
    Wallet().TakeCoin(LargeNumber()); // any change of the balance refreshes it
    ASSERT_TRUE(Button().interactable);
    ASSERT_EQ(Press("NextMap"), engine::PressResult::Done);
    RunUntilSwitchEnds();
    EXPECT_EQ(SceneController::currentLevelIndex, 2);
    EXPECT_EQ(Wallet().TotalCoins(), LargeNumber());
    EXPECT_TRUE(Button().interactable);
}
