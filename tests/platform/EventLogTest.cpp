#include "platform/services/EventLog.h"
#include "platform/services/EventLogAppAnalytics.h"
#include "platform/services/EventLogAttribution.h"
#include "platform/services/EventLogGameAnalytics.h"
#include "platform/services/EventLogSocialSdk.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

using namespace engine;
using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

namespace {

class EventLogFiles : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::path(::testing::TempDir()) / (std::string("extruder_") + info->name());
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path EventsPath() const { return EventLog::DefaultPath(dir_); }
    std::vector<Json> ReadLines() const {
        std::vector<Json> lines;
        std::ifstream in(EventsPath());
        for (std::string text; std::getline(in, text);) lines.push_back(Json::parse(text));
        return lines;
    }

    fs::path dir_;
};

} // namespace

TEST_F(EventLogFiles, EveryServiceWritesOneOrderedJsonLinePerEvent) {
    auto log = std::make_shared<EventLog>(EventsPath());
    double gameTime = 12.5;
    log->SetGameTimeProvider([&] { return gameTime; });
    EventLogGameAnalytics game(log);
    EventLogAppAnalytics app(log);
    EventLogAttribution attribution(log);
    EventLogSocialSdk social(log);

    social.SetAdvertiserTrackingEnabled(true);
    game.LevelStarted(1);
    game.CustomEvent("Upgrade", 3, AnalyticsParameters().AddString("upgradeType", "Speed").AddInt("upgradeLevel", 7));
    gameTime = 20.0;
    game.Transaction("money", 3, 1234567890123, -5, "regular");
    app.LogEvent("ad_impression",
                 AnalyticsParameters().AddString("ad_platform", "house").AddDouble("value", 0.012).AddString("currency", "USD"));
    attribution.TrackEvent("t4qzra");
    game.CustomEvent("bad\xff name", 2);
    log->Flush();

    const std::vector<Json> lines = ReadLines();
    ASSERT_EQ(lines.size(), 7u);
    struct Expected {
        const char* service;
        const char* kind;
        const char* name;
        Json level;
    };
    const Expected expected[] = {
        {"social", "setting", "advertiser_tracking_enabled", nullptr},
        {"game_analytics", "level_started", "level_started", 1},
        {"game_analytics", "custom", "Upgrade", 3},
        {"game_analytics", "transaction", "money", 3},
        {"app_analytics", "event", "ad_impression", nullptr},
        {"attribution", "track_event", "t4qzra", nullptr},
        {"game_analytics", "custom", "bad\xef\xbf\xbd name", 2},
    };
    const std::vector<std::string> fieldOrder = {"service", "kind", "name", "level", "parameters", "game_time", "wall_time"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        std::vector<std::string> keys;
        for (auto& [key, value] : lines[i].items()) keys.push_back(key);
        EXPECT_EQ(keys, fieldOrder);
        EXPECT_EQ(lines[i]["service"], expected[i].service);
        EXPECT_EQ(lines[i]["kind"], expected[i].kind);
        EXPECT_EQ(lines[i]["name"], expected[i].name);
        EXPECT_EQ(lines[i]["level"], expected[i].level);
        EXPECT_TRUE(lines[i]["wall_time"].is_string());
    }
    EXPECT_EQ(lines[0]["parameters"], Json::parse(R"([{"name":"enabled","value":1}])"));
    EXPECT_EQ(lines[2]["parameters"],
              Json::parse(R"([{"name":"upgradeType","value":"Speed"},{"name":"upgradeLevel","value":7}])"));
    EXPECT_EQ(lines[3]["parameters"], Json::parse(R"([{"name":"amount","value":1234567890123},
        {"name":"final_amount","value":-5},{"name":"source","value":"regular"}])"));
    EXPECT_EQ(lines[4]["parameters"][1]["value"], 0.012);
    EXPECT_EQ(lines[2]["game_time"], 12.5);
    EXPECT_EQ(lines[3]["game_time"], 20.0);
}

TEST_F(EventLogFiles, EventsWaitForFlushAndLaterRunsAppend) {
    {
        EventLog log(EventsPath());
        EXPECT_TRUE(log.IsOpen());
        log.Append("attribution", "track_event", "h7lmxe", std::nullopt);
        EXPECT_TRUE(ReadLines().empty());
        log.Flush();
        EXPECT_EQ(ReadLines().size(), 1u);
        log.Append("attribution", "track_event", "w2bsko", std::nullopt);
    } // the destructor flushes the last frame
    {
        EventLog log(EventsPath());
        log.Append("attribution", "track_event", "j8ycvn", std::nullopt);
    }
    const std::vector<Json> lines = ReadLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["name"], "h7lmxe");
    EXPECT_EQ(lines[2]["name"], "j8ycvn");
    EXPECT_TRUE(lines[0]["game_time"].is_null());
}

TEST_F(EventLogFiles, UnwritablePathLogsAnErrorAndTheGameGoesOn) {
    fs::create_directories(dir_);
    std::ofstream(dir_ / "plain_file") << "x";
    const fs::path badPaths[] = {dir_ / "plain_file" / "events.jsonl", dir_};
    for (const fs::path& path : badPaths) {
        SCOPED_TRACE(path.string());
        LogCapture capture;
        auto log = std::make_shared<EventLog>(path);
        EventLogGameAnalytics game(log);
        game.CustomEvent("interShown", 1);
        log->Flush();
        EXPECT_FALSE(log->IsOpen());
        EXPECT_EQ(log->DroppedCount(), 1u);
        EXPECT_EQ(capture.Count(LogLevel::Error), 1);
        EXPECT_TRUE(capture.Contains(path.string()));
    }
}

TEST_F(EventLogFiles, DependencyCheckCompletesOnAWorkerThread) {
    for (int status : {0, 3}) {
        SCOPED_TRACE(status);
        fs::remove_all(dir_);
        LogCapture capture;
        auto log = std::make_shared<EventLog>(EventsPath());
        EventLogAppAnalytics app(log, status);
        std::promise<std::thread::id> completedOn;
        app.CheckAndFixDependencies([&](int result) {
            app.SetCollectionEnabled(true);
            if (result == 0)
                app.StartDefaultApp();
            else
                Log::Error("Could not resolve all app analytics dependencies: " + std::to_string(result));
            completedOn.set_value(std::this_thread::get_id());
        });
        auto done = completedOn.get_future();
        ASSERT_EQ(done.wait_for(std::chrono::seconds(30)), std::future_status::ready);
        EXPECT_NE(done.get(), std::this_thread::get_id());
        app.WaitForDependencyChecks();
        log->Flush();

        const std::vector<Json> lines = ReadLines();
        ASSERT_EQ(lines.size(), status == 0 ? 3u : 2u);
        EXPECT_EQ(lines[0]["name"], "check_and_fix_dependencies");
        EXPECT_EQ(lines[0]["parameters"][0]["value"], status);
        EXPECT_EQ(lines[1]["name"], "collection_enabled");
        EXPECT_TRUE(app.CollectionEnabled());
        EXPECT_EQ(app.DefaultAppStarted(), status == 0);
        EXPECT_EQ(capture.Count(LogLevel::Error), status == 0 ? 0 : 1);
    }
}

TEST_F(EventLogFiles, AThrowingCompletionIsLoggedNotFatal) {
    LogCapture capture;
    auto log = std::make_shared<EventLog>(EventsPath());
    EventLogAppAnalytics app(log);
    app.CheckAndFixDependencies([](int) { throw std::runtime_error("boom"); });
    app.WaitForDependencyChecks();
    EXPECT_TRUE(capture.Contains("boom"));
}
