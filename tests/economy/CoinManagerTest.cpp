#include "economy/CoinManager.h"

#include "WalletWorld.h"
#include "core/CalcUtils.h"
#include "core/RemoteData.h"
#include "frame/SceneController.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using CoinManagerTest = WalletWorld;
using Report = TransactionRecorder::Report;

TEST_F(CoinManagerTest, AFirstStartWithAnEmptyStoreHasNothingAndWritesNothing) {
    CoinManager& wallet = Wallet();
    EXPECT_TRUE(wallet.TotalCoins().IsZero());
    EXPECT_EQ(CalcUtils::FormatNumber(wallet.TotalCoins()), "0.00");
    EXPECT_FALSE(prefs->HasKey("coinM"));
    EXPECT_FALSE(prefs->HasKey("coinEXP"));
}

TEST_F(CoinManagerTest, TheOlderIntegerBalanceIsMergedOnceAndItsKeyDeleted) {
    prefs->SetInt("coin", 500);
    CoinManager& wallet = Wallet();
    EXPECT_EQ(wallet.TotalCoins(), LargeNumber(500));
    EXPECT_FALSE(prefs->HasKey("coin"));
    // A run that ends before any intake keeps the merged balance.
    CoinManager& next = Restart(wallet);
    EXPECT_EQ(next.TotalCoins(), LargeNumber(500));
    EXPECT_FALSE(prefs->HasKey("coin"));
}

TEST_F(CoinManagerTest, TheOlderBalanceAddsToAStoredPair) {
    prefs->SetFloat("coinM", 1.5f);
    prefs->SetInt("coinEXP", 3);
    prefs->SetInt("coin", 500);
    EXPECT_EQ(Wallet().TotalCoins(), LargeNumber(2000));
    EXPECT_EQ(prefs->GetFloat("coinM"), 2.0f);
    EXPECT_EQ(prefs->GetInt("coinEXP"), 3);
}

TEST_F(CoinManagerTest, ABalanceReloadsWithTheSinglePrecisionOfItsStoredMantissa) {
    CoinManager& wallet = Wallet();
    wallet.TakeCoin(LargeNumber(1234567891));
    EXPECT_EQ(wallet.TotalCoins(), LargeNumber(1.234567891, 9)); // full precision until the next start
    CoinManager& next = Restart(wallet);
    EXPECT_EQ(next.TotalCoins(), LargeNumber(static_cast<double>(1.234567891f), 9));
    EXPECT_NEAR(next.TotalCoins().ToDouble(), 1234567880.63, 0.01);
}

TEST_F(CoinManagerTest, EveryIntakeRaisesItsEventWithTheNewBalanceAndSavesThePair) {
    CoinManager& wallet = Wallet();
    std::vector<LargeNumber> seen;
    auto sub = wallet.onMoneyTaken.Subscribe([&] { seen.push_back(wallet.TotalCoins()); });
    int spends = 0;
    auto spendSub = wallet.onMoneySpend.Subscribe([&] { ++spends; });
    wallet.TakeCoin(LargeNumber(2.5, 40));
    wallet.TakeCoin(LargeNumber());
    EXPECT_EQ(seen, (std::vector<LargeNumber>{LargeNumber(2.5, 40), LargeNumber(2.5, 40)}));
    EXPECT_EQ(spends, 0);
    EXPECT_EQ(prefs->GetFloat("coinM"), 2.5f);
    EXPECT_EQ(prefs->GetInt("coinEXP"), 40);
}

TEST_F(CoinManagerTest, TheStoredExponentKeepsItsLowThirtyTwoBits) {
    CoinManager& wallet = Wallet();
    wallet.TakeCoin(LargeNumber(3.0, (std::int64_t{1} << 32) + 7));
    EXPECT_EQ(prefs->GetInt("coinEXP"), 7);
    EXPECT_EQ(prefs->GetFloat("coinM"), 3.0f);
}

TEST_F(CoinManagerTest, APaymentSucceedsUpToTheBalanceAndNotOneCoinMore) {
    struct Case { LargeNumber balance, price; bool paid; LargeNumber left; };
    const Case cases[] = {
        {LargeNumber(100), LargeNumber(100), true, LargeNumber()},
        {LargeNumber(100), LargeNumber(101), false, LargeNumber(100)},
        {LargeNumber(100), LargeNumber(40), true, LargeNumber(60)},
        {LargeNumber(5.0, 30), LargeNumber(5.0, 30), true, LargeNumber()},
        {LargeNumber(5.0, 30), LargeNumber(5.0, 30) + LargeNumber(1.0, 16), false, LargeNumber(5.0, 30)},
        {LargeNumber(), LargeNumber(1), false, LargeNumber()},
        {LargeNumber(7), LargeNumber(), true, LargeNumber(7)},
    };
    for (const Case& c : cases) {
        prefs->DeleteAll();
        CoinManager& wallet = Wallet();
        wallet.TakeCoin(c.balance);
        int spends = 0;
        auto sub = wallet.onMoneySpend.Subscribe([&] { ++spends; });
        EXPECT_EQ(wallet.SpendCoin(c.price), c.paid) << c.price.ToGeneralString();
        EXPECT_EQ(wallet.TotalCoins(), c.left);
        EXPECT_EQ(spends, c.paid ? 1 : 0);
        EXPECT_EQ(wallet.DailyTotalSpend(), c.paid ? c.price : LargeNumber());
        EXPECT_EQ(prefs->HasKey("SPENDM"), c.paid);
        EXPECT_EQ(LargeNumber(prefs->GetFloat("coinM"), prefs->GetInt("coinEXP")), c.left);
        engine.DestroyNow(wallet.gameObject());
    }
}

TEST_F(CoinManagerTest, PaymentsAddUpTheDaysSpendAndStoreItAfterEachOne) {
    CoinManager& wallet = Wallet();
    wallet.TakeCoin(LargeNumber(1.0, 6));
    wallet.SpendCoin(LargeNumber(2.5, 3));
    wallet.SpendCoin(LargeNumber(7.5, 3));
    EXPECT_EQ(wallet.DailyTotalSpend(), LargeNumber(1.0, 4));
    EXPECT_EQ(prefs->GetFloat("SPENDM"), 1.0f);
    EXPECT_EQ(prefs->GetInt("SPENDEXP"), 4);

    wallet.ResetMissionProgress();
    EXPECT_EQ(prefs->GetFloat("SPENDM", -1.0f), 0.0f);
    EXPECT_EQ(prefs->GetInt("SPENDEXP", -1), 0);
    EXPECT_EQ(wallet.DailyTotalSpend(), LargeNumber(1.0, 4)); // memory untouched

    prefs->SetFloat("SPENDM", 4.25f);
    prefs->SetInt("SPENDEXP", 12);
    wallet.LoadMissionData();
    EXPECT_EQ(wallet.DailyTotalSpend(), LargeNumber(4.25, 12));
    // Each start begins the day's spend at zero, whatever is stored.
    EXPECT_TRUE(Restart(wallet).DailyTotalSpend().IsZero());
}

TEST_F(CoinManagerTest, TestModePaysForEverythingAndChangesNothing) {
    CoinManager& wallet = Wallet();
    wallet.TakeCoin(LargeNumber(10));
    prefs->Commit();
    int spends = 0;
    auto sub = wallet.onMoneySpend.Subscribe([&] { ++spends; });
    CoinManager::TestMode = true;
    EXPECT_TRUE(wallet.SpendCoin(LargeNumber(1.0, 50)));
    EXPECT_EQ(wallet.TotalCoins(), LargeNumber(10));
    EXPECT_TRUE(wallet.DailyTotalSpend().IsZero());
    EXPECT_EQ(spends, 0);
    EXPECT_FALSE(prefs->HasPendingWrites());
}

TEST_F(CoinManagerTest, EveryWalletClearsTestModeWhenItStarts) {
    Wallet();
    CoinManager::TestMode = true;
    engine.Frame(0.016f);
    EXPECT_FALSE(CoinManager::TestMode);
    CoinManager::TestMode = true;
    engine.Frame(0.016f); // only a start clears it
    EXPECT_TRUE(CoinManager::TestMode);
}

TEST_F(CoinManagerTest, TransactionsAreReportedAtStartThenEveryPeriod) {
    RemoteData::TransactionEventFrequencyInSeconds = 10;
    Mirel::Managers::SceneController::currentLevelIndex = 2;
    prefs->SetFloat("coinM", 4.0f);
    prefs->SetInt("coinEXP", 2);
    CoinManager& wallet = Wallet();
    engine.Frame(0.5f);
    ASSERT_EQ(analytics.transactions, (std::vector<Report>{{"money", 3, 0, 400, "regular"}}));

    wallet.TakeCoin(LargeNumber(12.75));
    wallet.SpendCoin(LargeNumber(100));
    for (int i = 0; i < 18; ++i) engine.Frame(0.5f); // 9 s after the first report
    EXPECT_EQ(analytics.transactions.size(), 1u);
    engine.Frame(0.5f);
    engine.Frame(0.5f);
    ASSERT_EQ(analytics.transactions.size(), 2u);
    // All money taken since this wallet was made, and the balance, both truncated.
    EXPECT_EQ(analytics.transactions[1], (Report{"money", 3, 12, 312, "regular"}));
}

TEST_F(CoinManagerTest, ReportedAmountsAreTruncatedToSixtyFourBitsWithTheNearestLimitBeyond) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    struct Case { LargeNumber amount; std::int64_t reported; };
    const Case cases[] = {
        {LargeNumber(), 0},
        {LargeNumber(1234.99), 1234},
        {LargeNumber(-5.5), -5},
        {LargeNumber(1.0, 18), 1000000000000000000},
        {LargeNumber(9.2, 18), 9199999999999998976}, // the double nearest 9.2 x 10^18
        {LargeNumber(9.3, 18), kMax},
        {LargeNumber(1.5, 20), kMax},
        {LargeNumber(-9.3, 18), kMin},
        {LargeNumber(1.0, 400), kMin}, // beyond double: infinite
        {LargeNumber(-1.0, 400), kMin},
        {LargeNumber(1.0, -30), 0},
        {LargeNumber(std::nan(""), 0), kMin},
    };
    for (const Case& c : cases) EXPECT_EQ(CoinManager::ToReportedAmount(c.amount), c.reported) << c.amount.ToGeneralString();
}

TEST_F(CoinManagerTest, TheFirstReportOfAHugeBalanceSendsTheHighestSixtyFourBitValue) {
    prefs->SetFloat("coinM", 1.5f);
    prefs->SetInt("coinEXP", 20);
    Wallet();
    engine.Frame(0.016f);
    ASSERT_EQ(analytics.transactions.size(), 1u);
    EXPECT_EQ(analytics.transactions[0].amount, 0);
    EXPECT_EQ(analytics.transactions[0].finalAmount, std::numeric_limits<std::int64_t>::max());
}

TEST_F(CoinManagerTest, APeriodThatIsNoPeriodReportsOnceAndSaysWhy) {
    RemoteData::TransactionEventFrequencyInSeconds = 0;
    engine::LogCapture log;
    Wallet();
    for (int i = 0; i < 5; ++i) engine.Frame(1.0f);
    EXPECT_EQ(analytics.transactions.size(), 1u);
    EXPECT_TRUE(log.Contains("TransactionEventFrequencyInSeconds is 0")) << log.Text();
}

TEST_F(CoinManagerTest, AnIntakeThatIsNotAFiniteAmountIsRefusedAndTheSavingsKept) {
    CoinManager& wallet = Wallet();
    wallet.TakeCoin(LargeNumber(50));
    int intakes = 0;
    auto sub = wallet.onMoneyTaken.Subscribe([&] { ++intakes; });
    engine::LogCapture log;
    wallet.TakeCoin(LargeNumber(1) / LargeNumber(0));
    wallet.TakeCoin(LargeNumber(std::nan(""), 0));
    EXPECT_EQ(wallet.TotalCoins(), LargeNumber(50));
    EXPECT_EQ(intakes, 0);
    EXPECT_EQ(prefs->GetFloat("coinM"), 5.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(CoinManagerTest, ADamagedStoredMantissaReadsAsZeroWithAClearError) {
    prefs->SetFloat("coinM", std::numeric_limits<float>::infinity());
    prefs->SetInt("coinEXP", 4);
    engine::LogCapture log;
    CoinManager& wallet = Wallet();
    EXPECT_TRUE(wallet.TotalCoins().IsZero());
    EXPECT_TRUE(log.Contains("coinM is not a finite number")) << log.Text();
    wallet.TakeCoin(LargeNumber(3));
    EXPECT_EQ(wallet.TotalCoins(), LargeNumber(3));
}

// Balance and day's spend alike: an exponent past the notation's letters is held to the last
// one they write, its mantissa kept and its key logged; the edges themselves are believed.
TEST_F(CoinManagerTest, AStoredExponentPastTheLettersIsHeldToTheLargestTheyWrite) {
    constexpr std::int64_t kLargest = CalcUtils::kLargestExponent;
    struct Case { float mantissa; std::int32_t exponent; LargeNumber read; bool logged; };
    const Case cases[] = {
        {5.0f, 2042, LargeNumber(5.0, 2042), false},
        {5.0f, -2042, LargeNumber(5.0, -2042), false},
        {5.0f, 2043, LargeNumber(5.0, kLargest), true},
        {1.1265527f, std::numeric_limits<std::int32_t>::max(), LargeNumber(double{1.1265527f}, kLargest), true},
        {5.0f, 1000000, LargeNumber(5.0, kLargest), true},
        {5.0f, std::numeric_limits<std::int32_t>::min(), LargeNumber(5.0, -kLargest), true},
        // A float mantissa of up to 3.4e38 carries the amount on by as many places.
        {3e38f, 2042, LargeNumber(double{3e38f} / 1e38, kLargest), true},
        {3e38f, 2004, LargeNumber(double{3e38f}, 2004), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exponent);
        prefs->DeleteAll();
        prefs->SetFloat("coinM", c.mantissa);
        prefs->SetInt("coinEXP", c.exponent);
        prefs->SetFloat("SPENDM", c.mantissa);
        prefs->SetInt("SPENDEXP", c.exponent);
        engine::LogCapture log;
        CoinManager& wallet = Wallet();
        wallet.LoadMissionData();
        EXPECT_EQ(wallet.TotalCoins(), c.read);
        EXPECT_EQ(wallet.DailyTotalSpend(), c.read);
        EXPECT_EQ(log.Contains("\"coinEXP\" holds " + std::to_string(c.exponent)), c.logged) << log.Text();
        EXPECT_EQ(log.Contains("\"SPENDEXP\" holds " + std::to_string(c.exponent)), c.logged) << log.Text();
        EXPECT_EQ(CalcUtils::FormatNumber(wallet.TotalCoins()).find('E'), std::string::npos);
        engine.DestroyNow(wallet.gameObject());
    }
}
