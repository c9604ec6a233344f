#include "core/RemoteManager.h"

#include "core/CalcUtils.h"
#include "core/RemoteData.h"
#include "platform/services/JsonRemoteConfig.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

using engine::JsonRemoteConfig;

namespace {

struct RemoteLoad : ::testing::Test {
    JsonRemoteConfig config;
    int setups = 0;
    engine::Subscription setupSubscription;
    void SetUp() override {
        RemoteData::ResetStatics();
        RemoteManager::ResetStatics();
        setupSubscription = RemoteManager::RemoteSetupEvent.Subscribe([this] { ++setups; });
    }
    void TearDown() override {
        setupSubscription.Reset();
        RemoteData::ResetStatics();
        RemoteManager::ResetStatics();
    }
    void Serve(const char* json) { ASSERT_TRUE(config.LoadText(json)); }
};

std::string Text(const LargeNumber& n) { return CalcUtils::FormatNumber(n); }

} // namespace

TEST_F(RemoteLoad, ACompleteLoadSetsEveryServedKeyAndRaisesTheEventOnce) {
    Serve(R"({"KnifeRotationPerSecond": 0.1, "IsDebugMode": true, "UpgButtonsAdsEnableLevel": 7,
              "DailyMissionSpendMoneyRequirement": "2.5ab"})");
    EXPECT_TRUE(RemoteManager::TryLoadRemoteConfig(config));
    EXPECT_FLOAT_EQ(RemoteData::KnifeRotationPerSecond, 0.1f);
    EXPECT_TRUE(RemoteData::IsDebugMode);
    EXPECT_EQ(RemoteData::UpgButtonsAdsEnableLevel, 7);
    EXPECT_EQ(Text(RemoteData::DailyMissionSpendMoneyRequirement), "2.5AB");
    EXPECT_EQ(RemoteData::InterstitialFrequency, 120); // absent: its default
    EXPECT_EQ(setups, 1);
}

TEST_F(RemoteLoad, AnUnreadableTextStopsTheLoadAtItsKeyAndTheBootGoesOn) {
    // Keys load in their listed order: the knife speed comes before the price arrays, the ad
    // levels after them.
    struct Case {
        const char* badText;
    };
    for (const Case c : {Case{"12zz"}, Case{"abc"}, Case{"1.5Q"}}) {
        RemoteData::ResetStatics();
        const std::string json = std::string(R"({"KnifeRotationPerSecond": 0.2, "MoneyForNextLevelArray_v1": ")") +
                                 c.badText + R"(", "UpgButtonsAdsEnableLevel": 9})";
        ASSERT_TRUE(config.LoadText(json));
        engine::LogCapture log;
        EXPECT_FALSE(RemoteManager::TryLoadRemoteConfig(config)) << c.badText;
        EXPECT_FLOAT_EQ(RemoteData::KnifeRotationPerSecond, 0.2f) << "earlier keys keep what was served";
        EXPECT_EQ(Text(RemoteData::MoneyForNextLevelArray_v1[0]), "750K") << "the failing key keeps its default";
        EXPECT_EQ(RemoteData::UpgButtonsAdsEnableLevel, 5) << "later keys keep their defaults";
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("MoneyForNextLevelArray_v1"));
        EXPECT_TRUE(log.Contains(c.badText));
    }
    EXPECT_EQ(setups, 0);
}

TEST_F(RemoteLoad, AShortPerMapArrayTakesTheMissingMapsFromTheDefaultsAndSaysWhichKey) {
    Serve(R"({"MoneyForNextLevelArray_v1": "1K,2K,3K"})");
    engine::LogCapture log;
    EXPECT_TRUE(RemoteManager::TryLoadRemoteConfig(config));
    const auto& prices = RemoteData::MoneyForNextLevelArray_v1;
    ASSERT_EQ(prices.size(), 7u);
    EXPECT_EQ(Text(prices[2]), "3K");
    EXPECT_EQ(Text(prices[3]), "6AA"); // the built-in entry of map 3
    EXPECT_EQ(Text(prices[6]), "24AD");
    EXPECT_TRUE(log.Contains("MoneyForNextLevelArray_v1"));
}
