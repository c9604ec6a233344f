// Each reward of the shipped chain pays what it says, on the board of the map on screen.
#include "../economy/WalletWorld.h"
#include "../support/GameFixture.h"
#include "board/KnifeManager.h"
#include "economy/CoinManager.h"
#include "core/RemoteData.h"
#include "missions/KnifeRewardGiver.h"
#include "missions/MoneyRewardGiver.h"
#include "missions/SpeedBoostRewardGiver.h"
#include "missions/TrailRewardGiver.h"

#include <gtest/gtest.h>

namespace {
struct RewardGiverTest : GameFixture {
    template <class Giver> Giver& First() { return *engine().FindFirst<Giver>(); }
    KnifeManager& Knives() { return *engine().FindFirst<KnifeManager>(); }
};
} // namespace

TEST_F(RewardGiverTest, MoneyGoesIntoTheWallet) {
    Boot();
    CoinManager& wallet = *engine().FindFirst<CoinManager>();
    const LargeNumber before = wallet.TotalCoins();
    MoneyRewardGiver& money = First<MoneyRewardGiver>();
    EXPECT_EQ(money.moneyRewardAmount, LargeNumber(2000));
    money.GiveReward();
    EXPECT_EQ(wallet.TotalCoins(), before + LargeNumber(2000));
}

TEST_F(RewardGiverTest, TheKnifeSetAndTheTrailAreUsedAndSaved) {
    Boot();
    KnifeRewardGiver& knife = First<KnifeRewardGiver>(); // day 2: Copper, the second set
    TrailRewardGiver& trail = First<TrailRewardGiver>(); // day 4: Flame, the third trail
    ASSERT_EQ(knife.knifeIndex, 1);
    ASSERT_EQ(trail.knifeIndex, 2);
    knife.GiveReward();
    trail.GiveReward();
    Frames(1);
    EXPECT_EQ(Knives().ActiveKnifeSetIndex(), 1);
    EXPECT_EQ(Knives().ActiveTrailSet(), 2);
    EXPECT_EQ(prefs().GetInt("knifeKey"), 1);
    EXPECT_EQ(prefs().GetInt("trailKey"), 2);
    Restart();
    EXPECT_EQ(Knives().ActiveKnifeSetIndex(), 1);
    EXPECT_EQ(Knives().ActiveTrailSet(), 2);
}

TEST_F(RewardGiverTest, KnifeRewardsFollowTheBoardToTheNextMap) {
    prefs().SetInt("unlockedMapCountKey", 2);
    Boot();
    KnifeManager* first = &Knives();
    ASSERT_EQ(Press("Transition.Next"), engine::PressResult::Done);
    RunUntilSwitchEnds();
    KnifeManager* second = engine().FindFirst<KnifeManager>();
    ASSERT_NE(second, first);
    First<KnifeRewardGiver>().GiveReward();
    EXPECT_EQ(second->ActiveKnifeSetIndex(), 1);
}

TEST_F(RewardGiverTest, TheSpeedGiftTurnsTheKnifeFasterUntilTheNextStart) {
    Boot();
    const float before = RemoteData::KnifeRotationPerSecond;
    First<SpeedBoostRewardGiver>().GiveReward();
    EXPECT_FLOAT_EQ(RemoteData::KnifeRotationPerSecond, before + 0.01f);
    Restart();
    EXPECT_FLOAT_EQ(RemoteData::KnifeRotationPerSecond, before);
}

// Between the maps of a switch no board is on screen; the claim still keeps its reward.
using RewardWithoutBoard = WalletWorld;

TEST_F(RewardWithoutBoard, KnifeAndTrailChoicesAreStoredForTheNextBoard) {
    engine::GameObject& row = scene->CreateObject("Row");
    auto& knife = row.AddComponent<KnifeRewardGiver>();
    auto& trail = row.AddComponent<TrailRewardGiver>();
    knife.knifeIndex = 3;
    trail.knifeIndex = 4;
    knife.GiveReward();
    trail.GiveReward();
    EXPECT_EQ(prefs->GetInt("knifeKey"), 3);
    EXPECT_EQ(prefs->GetInt("trailKey"), 4);
}
