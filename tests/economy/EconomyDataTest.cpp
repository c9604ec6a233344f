#include "economy/EconomyData.h"

#include "StoreWorld.h"

#include <gtest/gtest.h>

using EconomyDataTest = StoreWorld;

TEST_F(EconomyDataTest, ReadsItsLevelWhenMadeAndStoresEveryLevelBought) {
    prefs->SetInt("speedKey3", 4);
    EconomyData data("speedKey3", 10, 1000000, 2.0f);
    EXPECT_EQ(data.CurrentLevel(), 4);
    EXPECT_EQ(data.RequiredMoneyToNextLevel(), LargeNumber(160));
    data.IncreaseLevel();
    EXPECT_EQ(data.CurrentLevel(), 5);
    EXPECT_EQ(prefs->GetInt("speedKey3"), 5);
    EXPECT_EQ(data.RequiredMoneyToNextLevel(), LargeNumber(320));
}

TEST_F(EconomyDataTest, TheCeilingOnceReachedIsKeptForEveryHigherLevel) {
    EconomyData data("k", 100, 1000, 3.0f);
    const LargeNumber expected[] = {100, 300, 900, 1000, 1000, 1000, 1000};
    for (const LargeNumber& price : expected) {
        EXPECT_EQ(data.RequiredMoneyToNextLevel(), price) << data.CurrentLevel();
        data.IncreaseLevel();
    }
    // Far past the point where the float power overflows, the ceiling still stands.
    prefs->SetInt("k", 1000);
    EconomyData high("k", 100, 1000, 3.0f);
    EXPECT_EQ(high.RequiredMoneyToNextLevel(), LargeNumber(1000));
}

TEST_F(EconomyDataTest, AGrowthFactorBelowOneMakesPricesFall) {
    EconomyData data("k", 1000, 5000, 0.5f);
    const LargeNumber expected[] = {1000, 500, 250, 125};
    for (const LargeNumber& price : expected) {
        EXPECT_EQ(data.RequiredMoneyToNextLevel(), price);
        data.IncreaseLevel();
    }
}

TEST_F(EconomyDataTest, ABaseAboveTheCeilingSticksAtTheCeilingEvenWhenPricesWouldFall) {
    // The first price is capped, and from then on the shortcut returns the ceiling uncomputed.
    EconomyData data("k", 100, 50, 0.5f);
    EXPECT_EQ(data.RequiredMoneyToNextLevel(), LargeNumber(50));
    data.IncreaseLevel();
    data.IncreaseLevel();
    EXPECT_EQ(data.RequiredMoneyToNextLevel(), LargeNumber(50));
}

TEST_F(EconomyDataTest, ThePowerIsTakenInSinglePrecision) {
    EconomyData data("k", 20, 1e30, 1.33f);
    for (int i = 0; i < 10; ++i) data.IncreaseLevel();
    // 1.33f^10 in float, not 1.33^10 in double (17.29...): the price is 20 x the float power.
    const LargeNumber price = data.RequiredMoneyToNextLevel();
    EXPECT_EQ(price, LargeNumber(20) * LargeNumber(std::pow(1.33f, 10.0f)));
    EXPECT_NE(price, LargeNumber(20.0 * std::pow(1.33, 10.0)));
}
