#include "economy/CoinTween.h"

#include "WalletWorld.h"
#include "platform/core/Log.h"
#include "platform/tweens/TweenService.h"

#include <gtest/gtest.h>

namespace {
struct CoinTweenTest : WalletWorld {
    engine::TweenService tweens{engine};
    CoinManager* wallet = nullptr;
    engine::GameObject* balance = nullptr;
    engine::Text* text = nullptr;

    // The wallet, then the "Balance" label as the main interface holds it; both start in the next frame.
    CoinTween& Label(engine::Vector3 restScale = engine::Vector3::One()) {
        wallet = &Wallet();
        balance = &scene->CreateObject("Balance");
        auto& rect = balance->AddComponent<engine::RectTransform>();
        text = &balance->AddComponent<engine::Text>();
        auto& label = balance->AddComponent<CoinTween>();
        label.coinText = text;
        label.targetPos = &rect;
        label.scale = restScale;
        return label;
    }
    float ScaleX() const { return balance->transform().localScale.x; }
};
} // namespace

TEST_F(CoinTweenTest, ShowsTheStoredBalanceWhenItStarts) {
    prefs->SetFloat("coinM", 1.5f);
    prefs->SetInt("coinEXP", 3);
    Label();
    EXPECT_EQ(text->text, "");
    engine.Frame(0.016f);
    EXPECT_EQ(text->text, "1.5K");
}

TEST_F(CoinTweenTest, AnEmptyWalletShowsZero) {
    Label();
    engine.Frame(0.016f);
    EXPECT_EQ(text->text, "0.00");
}

TEST_F(CoinTweenTest, EveryIntakeAndPaymentRewritesTheTextAndPulsesUpATenthAndBack) {
    Label();
    engine.Frame(0.05f);
    engine.Frame(0.2f); // the start's pulse is over
    wallet->TakeCoin(LargeNumber(2.5, 4));
    EXPECT_EQ(text->text, "25K");
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
    engine.Frame(0.1f);
    EXPECT_NEAR(ScaleX(), 1.1f, 1e-5);
    engine.Frame(0.1f);
    EXPECT_NEAR(ScaleX(), 1.0f, 1e-5);
    EXPECT_FALSE(balance->GetComponent<CoinTween>()->CounterCoinTween().IsActive());

    EXPECT_TRUE(wallet->SpendCoin(LargeNumber(5000)));
    EXPECT_EQ(text->text, "20K");
    EXPECT_TRUE(balance->GetComponent<CoinTween>()->CounterCoinTween().IsActive());
}

TEST_F(CoinTweenTest, ANewPulseStopsTheRunningOneAndStartsFromTheRestScale) {
    CoinTween& label = Label({2, 2, 2});
    engine.Frame(0.05f);
    EXPECT_GT(ScaleX(), 2.0f);
    const engine::Tween first = label.CounterCoinTween();
    wallet->TakeCoin(LargeNumber(1));
    EXPECT_FALSE(first.IsActive());
    EXPECT_FLOAT_EQ(ScaleX(), 2.0f);
    engine.Frame(0.1f);
    EXPECT_NEAR(ScaleX(), 2.2f, 1e-5);
    EXPECT_EQ(tweens.PlayingCount(), 1u);
}

TEST_F(CoinTweenTest, ADisabledLabelIgnoresTheWalletUntilEnabledAgain) {
    CoinTween& label = Label();
    engine.Frame(0.016f);
    balance->SetActive(false);
    wallet->TakeCoin(LargeNumber(7));
    EXPECT_EQ(text->text, "0.00");
    balance->SetActive(true);
    wallet->TakeCoin(LargeNumber(1));
    EXPECT_EQ(text->text, "8.00");
    EXPECT_TRUE(label.CounterCoinTween().IsActive());
}

TEST_F(CoinTweenTest, APurchaseInTestModeLeavesTheLabelAsItWas) {
    Label();
    engine.Frame(0.016f);
    wallet->TakeCoin(LargeNumber(3));
    engine.Frame(0.3f);
    CoinManager::TestMode = true;
    EXPECT_TRUE(wallet->SpendCoin(LargeNumber(1000)));
    EXPECT_EQ(text->text, "3.00");
    EXPECT_EQ(tweens.PlayingCount(), 0u);
}

TEST_F(CoinTweenTest, ALabelWithoutAWalletSaysSoAndDoesNothing) {
    engine::LogCapture log;
    engine::GameObject& lonely = scene->CreateObject("Balance");
    auto& label = lonely.AddComponent<CoinTween>();
    label.coinText = &lonely.AddComponent<engine::Text>("-");
    engine.Frame(0.016f);
    EXPECT_EQ(label.coinText->text, "-");
    EXPECT_TRUE(log.Contains("found no wallet")) << log.Text();
}
