// Every panel in the real window at six shapes, from a small square to 4K landscape, opened as a
// player meets them (the interstitial, the offline earnings, the missions board, the settings and
// the import question, a first-time offer and its rewarded screen, both pop-up offers, the win
// panel). Each must lie inside the window with its close or decline button, nothing drawn after
// it may cover that button, and a real click on it (or Esc) must close it.
#include "WindowDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace std::chrono_literals;

namespace {

struct Panel {
    std::string card;                  // the panel's own rectangle
    std::string close;                 // its close or decline button
    std::vector<std::string> prefixes; // the names of what belongs to it
};

bool Inside(const WindowDriver::Rect& r, int w, int h) {
    return r[0] >= 0 && r[1] >= 0 && r[0] + r[2] <= w && r[1] + r[3] <= h && r[2] > 0 && r[3] > 0;
}

bool Overlap(const WindowDriver::Rect& a, const WindowDriver::Rect& b) {
    return a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
}

bool Belongs(const std::string& name, const Panel& p) {
    return std::any_of(p.prefixes.begin(), p.prefixes.end(), [&](const std::string& x) { return name.rfind(x, 0) == 0; });
}

struct WindowPanelsTest : ::testing::TestWithParam<std::pair<int, int>>, WindowDriver {
    // The panel is on screen whole with its button, and nothing drawn after it covers the button.
    // Clicks `button` until `p` shows (three times at the most: a slow build may drop a click).
    void OpenBy(const std::string& button, const Panel& p) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            ASSERT_TRUE(Click(button) || Find(p.card)) << button << " is not on screen";
            if (WaitFor(p.card, true, 6s)) return;
        }
        FAIL() << button << " did not open " << p.card;
    }
    void ExpectFits(const Panel& p) {
        ASSERT_TRUE(WaitFor(p.card, true)) << p.card << " never opened; layout " << Layout().dump();
        ASSERT_TRUE(WaitFor(p.close, true, 2s)) << p.close << " is not shown";
        std::this_thread::sleep_for(150ms); // a frame or two for the panel's own fitting
        const auto layout = Layout();
        const int w = layout["window"][0], h = layout["window"][1];
        const auto card = layout["objects"][p.card].get<Rect>();
        const auto close = layout["objects"][p.close].get<Rect>();
        EXPECT_TRUE(Inside(card, w, h)) << p.card << " " << layout["objects"][p.card].dump() << " in " << w << "x" << h;
        EXPECT_TRUE(Inside(close, w, h)) << p.close << " " << layout["objects"][p.close].dump() << " in " << w << "x" << h;
        bool after = false;
        for (const auto& [name, rect] : layout["objects"].items()) {
            if (name == p.card) {
                after = true;
                continue;
            }
            if (!after || Belongs(name, p)) continue;
            EXPECT_FALSE(Overlap(rect.get<Rect>(), close)) << name << " " << rect.dump() << " is drawn over " << p.close;
        }
    }
    // A slow build (the sanitizers on a loaded machine) can drop a click while it is busy; a player
    // would press again, and so does the test, three times at the most.
    void ExpectClosedBy(const Panel& p, bool escape = false) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (escape) ASSERT_TRUE(Key("Escape"));
            else Click(p.close); // gone already when an earlier press was only slow to show
            if (WaitFor(p.card, false, 4s)) return;
        }
        ADD_FAILURE() << (escape ? "Esc" : "a click on " + p.close) << " left " << p.card << " open";
    }
};

TEST_P(WindowPanelsTest, EveryPanelFitsTheWindowAndClosesWithItsButtonOrEsc) {
    if (!XvfbDisplay::Available()) GTEST_SKIP() << "Xvfb is not installed";
    if (!OnPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";
    const auto [width, height] = GetParam();
    std::filesystem::create_directories(data());
    // A player who left a month ago with money, five caps on the first two maps and three of the four
    // boosts known; quick offers, an early interstitial, the next map offered from the first ring,
    // and the missions board only when asked for.
    std::ofstream(data() / "remote-config.json")
        << R"({"InterstitialFirstTime": 2, "PopupRewardedReactivationTime": 2, "RingToUnlockNextLevelButton": 1,)"
           R"( "DailyMissionUnlockTime": 600000})";
    Headless("advance 2\npref coinM float 1\npref coinEXP int 30\npref unlockKey0 int 4\npref unlockKey1 int 4\npref FirstTimeColored int 1\n"
             "pref FirstTimeDK int 1\npref FirstTimeDI int 1\nquit\n",
             "--fresh --clock 2026-12-01T09:00:00");
    const std::string started = Start({"--ad-countdown", "60", "--size", std::to_string(width) + "x" + std::to_string(height)},
                                      "3840x2160x24");
    if (started.rfind("skip: ", 0) == 0) GTEST_SKIP() << started.substr(6);
    ASSERT_EQ(started, "");

    const Panel interstitial{"FakeInterstitial.Screen", "Interstitial.Close", {"FakeInterstitial", "Interstitial."}};
    ExpectFits(interstitial);
    ExpectClosedBy(interstitial);
    // The offline panel waited for the interstitial; Esc takes its plain amount.
    const Panel offline{"Offline.Card", "Offline.GetOnly", {"Offline"}};
    ExpectFits(offline);
    ExpectClosedBy(offline, true);

    ASSERT_TRUE(Click("TapToPlay"));
    ASSERT_TRUE(WaitFor("TapToPlay", false));
    const Panel missions{"Missions.Card", "Missions.Close", {"Missions.", "Mission."}};
    OpenBy("Missions.Open", missions);
    ExpectFits(missions);
    ExpectClosedBy(missions);

    const Panel settings{"Settings", "Settings.Close", {"Settings."}};
    OpenBy("Settings.Open", settings);
    ExpectFits(settings);
    ASSERT_TRUE(Click("Settings.Export"));
    const Panel confirm{"ImportConfirm", "ImportConfirm.Cancel", {"ImportConfirm"}};
    OpenBy("Settings.Import", confirm);
    ExpectFits(confirm);
    ExpectClosedBy(confirm);
    ExpectClosedBy(settings, true);

    ASSERT_TRUE(WaitFor("NextMap", true)) << "the next map is not offered";
    const Panel win{"WinPanel", "WinPanel.Next", {"WinPanel"}};
    OpenBy("NextMap", win);
    ExpectFits(win);
    ExpectClosedBy(win);

    // On the new map the sixth cap introduces the last boost; its advertisement is skipped.
    // The switch has ended once the way back is offered; the upgrade panel then slides in.
    ASSERT_TRUE(WaitFor("Transition.Previous", true)) << "the new map was not reached";
    std::this_thread::sleep_for(1500ms);
    const Panel firstTime{"FirstTime.AutoClick.Card", "FirstTime.AutoClick.Close", {"FirstTime.AutoClick"}};
    OpenBy("Upgrade.Count", firstTime);
    ExpectFits(firstTime);
    const Panel rewarded{"FakeRewarded.Screen", "Ad.Skip", {"FakeRewarded", "Ad."}};
    OpenBy("FirstTime.AutoClick.Get", rewarded);
    ExpectFits(rewarded);
    ExpectClosedBy(rewarded, true);

    // Every boost known: the offers take turns after their pause.
    const Panel combo{"Popup.Combo.Card", "Popup.Combo.Close", {"Popup.Combo"}};
    ExpectFits(combo);
    ExpectClosedBy(combo);
    const Panel extended{"Popup.Extended.Card", "Popup.Extended.Close", {"Popup.Extended"}};
    ExpectFits(extended);
    ExpectClosedBy(extended, true);
}

// Under the sanitizers every frame costs several times more, and what they look for does not depend
// on the window's shape: that build plays the portrait phone and the landscape window only.
#ifdef EXTRUDER_SANITIZED
INSTANTIATE_TEST_SUITE_P(TwoShapes, WindowPanelsTest, ::testing::Values(std::pair{540, 960}, std::pair{1280, 720}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });
#else
INSTANTIATE_TEST_SUITE_P(SixShapes, WindowPanelsTest,
                         ::testing::Values(std::pair{400, 400}, std::pair{400, 900}, std::pair{540, 960},
                                           std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{3840, 2160}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });
#endif

} // namespace
