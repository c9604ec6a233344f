// The wallet as the main scene holds it, in a whole booted game.
#include "../support/GameFixture.h"
#include "economy/CoinManager.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using WalletSceneTest = GameFixture;

TEST_F(WalletSceneTest, TheBalanceLabelShowsTheStoredBalanceAndFollowsIntakes) {
    prefs().SetFloat("coinM", 4.25f);
    prefs().SetInt("coinEXP", 6);
    Boot();
    CoinManager* wallet = engine().FindFirst<CoinManager>();
    ASSERT_NE(wallet, nullptr);
    engine::GameObject* balance = FindObject("Balance");
    ASSERT_NE(balance, nullptr);
    ASSERT_NE(balance->GetComponent<engine::Text>(), nullptr);
    EXPECT_EQ(balance->GetComponent<engine::Text>()->text, "4.25M");

    wallet->TakeCoin(LargeNumber(7.5, 5));
    EXPECT_EQ(balance->GetComponent<engine::Text>()->text, "5M");
    Frames(1);
    // Committed with the frame: 5 x 10^6.
    EXPECT_EQ(prefsBackend().Entries().at("coinM"), engine::PrefValue(5.0f));
    EXPECT_EQ(prefsBackend().Entries().at("coinEXP"), engine::PrefValue(6));
}

TEST_F(WalletSceneTest, TheFirstTransactionReportIsLoggedAtStart) {
    Boot();
    Frames(1);
    std::ifstream in(folder() / "events.jsonl");
    std::stringstream lines;
    lines << in.rdbuf();
    EXPECT_NE(lines.str().find("\"transaction\""), std::string::npos) << lines.str();
    EXPECT_NE(lines.str().find("\"regular\""), std::string::npos) << lines.str();
}
