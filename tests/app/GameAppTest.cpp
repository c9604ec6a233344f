#include "../platform/TempDir.h"
#include "app/game/GameApp.h"
#include "platform/services/FakeClock.h"
#include "platform/services/IRemoteConfig.h"
#include "platform/store/Prefs.h"
#include "platform/core/Services.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace app;

namespace {

GameAppSettings SettingsIn(const TempDir& dir, engine::IClock& clock) {
    GameAppSettings s;
    s.dataFolder = dir.Path();
    s.clock = &clock;
    return s;
}

} // namespace

TEST(GameApp, AWriteSurvivesUnlessTheProcessDiesBeforeItsFrameEnds) {
    enum class End { Quit, Crash };
    struct Case { End end; bool frameAfterWrite; bool kept; } cases[] = {
        {End::Quit, false, true},
        {End::Quit, true, true},
        {End::Crash, true, true},
        {End::Crash, false, false},
    };
    for (auto& c : cases) {
        TempDir dir;
        engine::FakeClock clock;
        {
            GameApp game(SettingsIn(dir, clock));
            game.Prefs().SetInt("coinEXP", 7);
            if (c.frameAfterWrite) game.Frame(1.0f / 60);
            c.end == End::Quit ? game.Quit() : game.Crash();
        }
        GameApp next(SettingsIn(dir, clock));
        EXPECT_EQ(next.Prefs().HasKey("coinEXP"), c.kept) << (c.end == End::Quit ? "quit" : "crash") << c.frameAfterWrite;
    }
}

TEST(GameApp, FillsTheServicesWhileRunningAndEmptiesThemAfter) {
    TempDir dir;
    engine::FakeClock clock;
    GameApp game(SettingsIn(dir, clock));
    EXPECT_EQ(engine::Services::prefs, &game.Prefs());
    EXPECT_EQ(engine::Services::clock, &clock);
    EXPECT_EQ(engine::Services::ads, &game.Ads());
    EXPECT_NE(engine::Services::remoteConfig, nullptr);
    EXPECT_NE(engine::Services::gameAnalytics, nullptr);
    EXPECT_NE(engine::Services::debugConsole, nullptr);
    game.Quit();
    EXPECT_TRUE(game.Ended());
    EXPECT_EQ(engine::Services::prefs, nullptr);
    EXPECT_EQ(engine::Services::ads, nullptr);
    game.Frame(1.0f / 60); // harmless once ended
}

TEST(GameApp, AFreshStartEmptiesTheStore) {
    TempDir dir;
    engine::FakeClock clock;
    {
        GameApp game(SettingsIn(dir, clock));
        game.Prefs().SetInt("mapKey", 3);
    }
    GameAppSettings fresh = SettingsIn(dir, clock);
    fresh.freshStore = true;
    {
        GameApp game(fresh);
        EXPECT_FALSE(game.Prefs().HasKey("mapKey"));
    }
    GameApp after(SettingsIn(dir, clock));
    EXPECT_FALSE(after.Prefs().HasKey("mapKey"));
}

TEST(GameApp, RemoteValuesWinOverTheFileInTheOrderGiven) {
    TempDir dir;
    engine::FakeClock clock;
    {
        std::ofstream(dir.Path() / GameApp::kRemoteConfigFileName) << R"({"A": "file", "B": "file"})";
    }
    GameAppSettings s = SettingsIn(dir, clock);
    s.remoteValues = {{"A", "first"}, {"A", "second"}};
    GameApp game(s);
    EXPECT_EQ(engine::Services::remoteConfig->GetString("A", ""), "second");
    EXPECT_EQ(engine::Services::remoteConfig->GetString("B", ""), "file");
}
