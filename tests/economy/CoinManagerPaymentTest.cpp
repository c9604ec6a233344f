// Payments the wallet must refuse: a price below zero or beyond every number would fill the
// wallet instead of emptying it, and an infinite balance reads back as nothing.
#include "economy/CoinManager.h"

#include "WalletWorld.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <limits>

using CoinManagerPaymentTest = WalletWorld;

TEST_F(CoinManagerPaymentTest, ANegativeOrNonFiniteAmountIsRefusedAndTheBalanceKept) {
    CoinManager& wallet = Wallet();
    wallet.TakeCoin(LargeNumber(500));
    const double inf = std::numeric_limits<double>::infinity();
    for (const LargeNumber& price : {LargeNumber(-20), LargeNumber(-inf), LargeNumber(inf),
                                     LargeNumber(std::numeric_limits<double>::quiet_NaN())}) {
        SCOPED_TRACE(price.ToGeneralString());
        engine::LogCapture log;
        EXPECT_FALSE(wallet.SpendCoin(price));
        EXPECT_EQ(wallet.TotalCoins(), LargeNumber(500));
        EXPECT_TRUE(log.Contains("refused a payment")) << log.Text();
    }
    EXPECT_TRUE(wallet.SpendCoin(LargeNumber()));
    EXPECT_TRUE(wallet.SpendCoin(LargeNumber(500)));
    EXPECT_TRUE(wallet.TotalCoins().IsZero());
    EXPECT_TRUE(Restart(wallet).TotalCoins().IsZero());
}
