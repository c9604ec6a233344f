// The real window under an X server of the test's own, played with real mouse clicks (xdotool)
// where --print-layout says each object is: start the game, tap the board, buy a cap with money
// the store was given before the start, take the boost it introduces through its advertisement (the rewarded
// screen holds "Watch" for its countdown), close the window as a window manager would, and read
// the store back with the headless runner.
#include "WindowCloseRequest.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

using namespace std::chrono_literals;

namespace {
struct WindowByClicks : ::testing::Test, WindowDriver {};
} // namespace

TEST_F(WindowByClicks, ABoughtCapAndAWatchedBoostAreInTheStoreAfterTheWindowIsClosed) {
    if (!XvfbDisplay::Available()) GTEST_SKIP() << "Xvfb is not installed";
    if (!OnPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";
    if (!CanSendCloseRequest()) GTEST_SKIP() << "built without Xlib: no close request can be sent";

    // Before the first start: money, five caps (the sixth unlocks the first boost), a speed level.
    std::filesystem::create_directories(data());
    Headless("pref coinM float 1\npref coinEXP int 3\npref unlockKey0 int 4\npref speedKey0 int 2\nquit\n", "--fresh");

    const std::string started = Start({"--ad-countdown", "1.5", "--size", "540x960"}, "1024x1024x24");
    if (started.rfind("skip: ", 0) == 0) GTEST_SKIP() << started.substr(6);
    ASSERT_EQ(started, "");
    EXPECT_EQ(Layout()["window"], (nlohmann::json{540, 960}));

    ASSERT_TRUE(Click("TapToPlay")) << "TapToPlay" << " is not on screen";
    ASSERT_TRUE(WaitFor("TapToPlay", false)) << "the start screen stayed; window " << windowId << ", layout "
                                              << Layout().dump();
    // A tap over the middle of the board (clear of every control) speeds the knife up.
    ASSERT_TRUE(ClickAt(270, 460));

    EXPECT_FALSE(Find("FirstTime.AutoClick.Get")) << "the first boost waits for the sixth cap";
    ASSERT_TRUE(Click("Upgrade.Count")) << "Upgrade.Count" << " is not on screen";
    // The sixth cap introduces the first boost, with its advertisement offered.
    ASSERT_TRUE(WaitFor("FirstTime.AutoClick.Get", true)) << "the sixth cap did not introduce the first boost";

    ASSERT_TRUE(Click("FirstTime.AutoClick.Get")) << "FirstTime.AutoClick.Get" << " is not on screen";
    ASSERT_TRUE(WaitFor("Ad.Watch", true)) << "no rewarded screen over the game";
    EXPECT_TRUE(Find("Ad.Skip")) << "skipping is offered at once";
    // During the countdown "Watch" cannot be pressed: the screen stays and nothing is paid.
    ASSERT_TRUE(Click("Ad.Watch")) << "Ad.Watch" << " is not on screen";
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(Find("Ad.Watch")) << "the video paid before its countdown ended";
    EXPECT_FALSE(Find("Boost.AutoClick.Timer"));
    // Once it has run (game time, which slow frames can hold back), a click pays.
    const auto end = std::chrono::steady_clock::now() + 15s;
    while (Find("Ad.Watch") && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(400ms);
        if (auto watch = Find("Ad.Watch")) ClickAt((*watch)[0] + (*watch)[2] / 2, (*watch)[1] + (*watch)[3] / 2);
    }
    ASSERT_TRUE(WaitFor("Ad.Watch", false, 3s)) << "the rewarded screen never took the click";
    EXPECT_TRUE(WaitFor("Boost.AutoClick.Timer", true, 5s)) << "the watched boost is not running";

    ASSERT_TRUE(SendCloseRequest(display->Name(), std::stoul(windowId)));
    const auto exitCode = window->WaitFor(20s);
    ASSERT_TRUE(exitCode) << "the window did not close on the close request";
    EXPECT_EQ(*exitCode, 0) << ReadFile(errFile);

    const auto lines = Headless("prefs\nquit\n");
    ASSERT_EQ(lines.size(), 1u);
    const nlohmann::json& prefs = lines[0];
    EXPECT_EQ(prefs["unlockKey0"], 5) << prefs;
    EXPECT_EQ(prefs["BoostCount"], 1) << prefs;
    EXPECT_EQ(prefs["FirstTimeAutoClick"], 1) << prefs;
    // Nothing that was there before is lost: the speed level and the money (1K less one cap,
    // plus what the board paid meanwhile).
    EXPECT_EQ(prefs["speedKey0"], 2) << prefs;
    ASSERT_TRUE(prefs.contains("coinM") && prefs.contains("coinEXP")) << prefs;
    const double balance = prefs["coinM"].get<double>() * std::pow(10.0, prefs["coinEXP"].get<int>());
    EXPECT_GT(balance, 800.0) << prefs;
}
