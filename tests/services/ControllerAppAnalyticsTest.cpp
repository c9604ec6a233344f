#include "services/ControllerAppAnalytics.h"

#include "EventLogWorld.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Version.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct AppAnalyticsFixture : ::testing::Test {
    EventLogWorld world;
    engine::Engine engine;
    engine::Scene* scene = nullptr;
    void SetUp() override {
        engine::Time::ResetStatics();
        engine.scenes().SetBuildList({{"Scenes/Main.unity", nullptr}});
        scene = engine.scenes().LoadSceneNow(0);
    }
    ControllerAppAnalytics& Create() {
        return scene->CreateObject("AppAnalytics").AddComponent<ControllerAppAnalytics>();
    }
    void Impression(std::optional<double> revenue) {
        world.ads.ImpressionData().Invoke({"house", "Rewarded_Speed", "rewarded_video", revenue});
    }
};

} // namespace

TEST_F(AppAnalyticsFixture, EachImpressionWithRevenueSendsTwoEventsWithTheSameSixParameters) {
    Create();
    Impression(0.0125);
    Impression(std::nullopt);

    const auto events = world.Lines("app_analytics");
    std::vector<EventLogWorld::Json> logged;
    for (const auto& e : events)
        if (e["kind"] == "event") logged.push_back(e);
    ASSERT_EQ(logged.size(), 2u) << "none without revenue";
    EXPECT_EQ(logged[0]["name"], "ad_impression");
    EXPECT_EQ(logged[1]["name"], "custom_ad_impression");
    const EventLogWorld::Json expected = EventLogWorld::Json::parse(std::string(R"([
        {"name": "ad_platform", "value": ")") + engine::kAdPlatform + R"("},
        {"name": "ad_source", "value": "house"},
        {"name": "ad_unit_name", "value": "Rewarded_Speed"},
        {"name": "ad_format", "value": "rewarded_video"},
        {"name": "value", "value": 0.0125},
        {"name": "currency", "value": "USD"}])");
    EXPECT_EQ(logged[0]["parameters"], expected);
    EXPECT_EQ(logged[1]["parameters"], expected);
}

TEST_F(AppAnalyticsFixture, AvailableDependenciesEnableCollectionAndStartTheApp) {
    Create();
    world.app.WaitForDependencyChecks();
    EXPECT_TRUE(world.app.CollectionEnabled());
    EXPECT_TRUE(world.app.DefaultAppStarted());
}

TEST_F(AppAnalyticsFixture, FailedDependencyCheckIsLoggedAndImpressionsStillFlow) {
    world.app.SetDependencyStatus(2);
    engine::LogCapture log;
    Create();
    world.app.WaitForDependencyChecks();
    EXPECT_TRUE(world.app.CollectionEnabled());
    EXPECT_FALSE(world.app.DefaultAppStarted());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Could not resolve all app analytics dependencies: 2"));

    Impression(0.5);
    int impressions = 0;
    for (const auto& e : world.Lines("app_analytics")) impressions += e["kind"] == "event";
    EXPECT_EQ(impressions, 2);
}

TEST_F(AppAnalyticsFixture, OneInstanceSurvivesSceneLoadsAndACopyRemovesItself) {
    ControllerAppAnalytics& first = Create();
    EXPECT_EQ(ControllerAppAnalytics::Instance.Get(), &first);
    EXPECT_EQ(first.gameObject().scene(), &engine.scenes().PersistentScene());

    engine::GameObject& copy = scene->CreateObject("AppAnalytics");
    copy.AddComponent<ControllerAppAnalytics>();
    EXPECT_FALSE(copy.activeSelf());
    engine.Frame(0.016f);
    EXPECT_EQ(engine.FindAll<ControllerAppAnalytics>(true).size(), 1u);
    EXPECT_EQ(ControllerAppAnalytics::Instance.Get(), &first);

    Impression(0.25);
    int impressions = 0;
    for (const auto& e : world.Lines("app_analytics")) impressions += e["kind"] == "event";
    EXPECT_EQ(impressions, 2) << "the copy subscribed nothing";
}
