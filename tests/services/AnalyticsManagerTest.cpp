#include "services/AnalyticsManager.h"

#include "EventLogWorld.h"
#include "frame/AdditiveSceneController.h"
#include "frame/GameManager.h"
#include "frame/SceneController.h"
#include "services/Transition.h"
#include "platform/core/Engine.h"
#include "platform/store/MemoryPrefsBackend.h"
#include "platform/store/Prefs.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using Mirel::Managers::GameManager;
using Mirel::Managers::SceneController;
using Json = EventLogWorld::Json;

namespace {

struct AnalyticsFixture : ::testing::Test {
    EventLogWorld world;
    std::vector<Json> Game() { return world.Lines("game_analytics"); }
    static std::string Describe(const Json& line) {
        return line["kind"].get<std::string>() + " " + line["name"].get<std::string>() + " " +
               std::to_string(line["level"].get<int>());
    }
    std::vector<std::string> GameEvents() {
        std::vector<std::string> out;
        for (const Json& line : Game()) out.push_back(Describe(line));
        return out;
    }
    using V = std::vector<std::string>;
};

} // namespace

TEST_F(AnalyticsFixture, CustomEventsTakeTheShownMapUnlessGivenALevel) {
    SceneController::currentLevelIndex = 2;
    AnalyticsManager::CustomEvent("interShown", 0);
    AnalyticsManager::CustomEvent("Daily Mission", 4);
    AnalyticsManager::CustomEvent("rw_Speed_click", 0);
    EXPECT_EQ(GameEvents(), (V{"custom interShown 3", "custom Daily Mission 4", "custom rw_Speed_click 3"}));
}

TEST_F(AnalyticsFixture, LevelEventsFollowTheGameStateWithTheMapBeingLeft) {
    AnalyticsManager::InitiateThisClass();
    SceneController::currentLevelIndex = 0;
    GameManager::GameStart();
    GameManager::NextLevelUnlocked(); // raised while the old map is still current
    SceneController::currentLevelIndex = 1;
    GameManager::GameFail();
    EXPECT_EQ(GameEvents(), (V{"level_started level_started 1", "level_completed level_completed 1",
                               "level_failed level_failed 2"}));
    for (const Json& line : Game()) EXPECT_TRUE(line["parameters"].empty());
}

TEST_F(AnalyticsFixture, InitiatingTwiceAttachesTheHandlersOnceAndAllowsTracking) {
    AnalyticsManager::InitiateThisClass();
    AnalyticsManager::InitiateThisClass();
    GameManager::GameStart();
    EXPECT_EQ(GameEvents(), (V{"level_started level_started 1"}));
    EXPECT_TRUE(world.social.AdvertiserTrackingEnabled());
}

TEST_F(AnalyticsFixture, ResetDetachesTheHandlers) {
    AnalyticsManager::InitiateThisClass();
    AnalyticsManager::ResetStatics();
    GameManager::GameStart();
    EXPECT_TRUE(GameEvents().empty());
}

TEST_F(AnalyticsFixture, UpgradeNamesTheTypeThenTheLevelAfterTheRaise) {
    SceneController::currentLevelIndex = 4;
    for (int level = 7; level <= 9; ++level) AnalyticsManager::UpgradeEvent("Speed", level);
    const auto lines = Game();
    ASSERT_EQ(lines.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Describe(lines[i]), "custom Upgrade 5");
        EXPECT_EQ(lines[i]["parameters"],
                  Json::parse(R"([{"name":"upgradeType","value":"Speed"},{"name":"upgradeLevel","value":)" +
                              std::to_string(7 + i) + "}]"));
    }
}

TEST_F(AnalyticsFixture, TransactionPassesItsFiveArgumentsInOrder) {
    AnalyticsManager::TransactionEvent("money", 3, 1'234'567'890'123LL, -5, "regular");
    const auto lines = Game();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(Describe(lines[0]), "transaction money 3");
    EXPECT_EQ(lines[0]["parameters"], Json::parse(R"([{"name":"amount","value":1234567890123},
        {"name":"final_amount","value":-5},{"name":"source","value":"regular"}])"));
}

TEST_F(AnalyticsFixture, NothingIsSentWithoutAService) {
    engine::Services::gameAnalytics = nullptr;
    AnalyticsManager::InitiateThisClass();
    GameManager::GameStart();
    AnalyticsManager::CustomEvent("interShown", 0);
    AnalyticsManager::UpgradeEvent("Count", 2);
    EXPECT_TRUE(GameEvents().empty());
}

// The whole road: the boot step attaches the handlers, the first tap starts the level, and
// buying the next map completes the map being left before the switch moves on.
TEST_F(AnalyticsFixture, BuyingMapTwoFromMapOneCompletesLevelOne) {
    engine::Prefs prefs{std::make_unique<engine::MemoryPrefsBackend>()};
    engine::Services::prefs = &prefs;
    {
        engine::Engine engine;
        engine::Time::ResetStatics();
        engine.scenes().SetBuildList(
            {{"Scenes/Boot", [](engine::Scene& s) { s.CreateObject("Transition").AddComponent<Transition>(); }},
             {"Scenes/Main",
              [](engine::Scene& s) { s.CreateObject("Managers").AddComponent<AdditiveSceneController>(); }},
             {"Scenes/Maps/AltMap1", nullptr},
             {"Scenes/Maps/AltMap2", nullptr}});
        engine.scenes().LoadSceneNow(0);
        auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) engine.Frame(1.0f / 60);
        };
        frames(30);
        AdditiveSceneController* asc = engine.FindFirst<AdditiveSceneController>();
        ASSERT_NE(asc, nullptr);

        GameManager::GameStart();
        asc->OpenNextMap();
        for (int i = 0; i < 600 && asc->SwitchInProgress(); ++i) frames(1);
        ASSERT_FALSE(asc->SwitchInProgress());
        AnalyticsManager::CustomEvent("interShown", 0);
        engine.Shutdown();
    }
    EXPECT_EQ(GameEvents(), (V{"level_started level_started 1", "level_completed level_completed 1",
                               "custom interShown 2"}));
    EXPECT_TRUE(world.social.AdvertiserTrackingEnabled());
}
