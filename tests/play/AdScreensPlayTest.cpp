// Whole-game runs through the real binary with the house ad screens on, as the window has them:
// the rewarded screen opens over the game and pays only after its countdown, skipping pays
// nothing, and the interstitial waits for its close button.
#include "PlayRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Six caps and the first boost introduced (so unlocked), the game started, the screens on.
const std::string kBoostReady = "pref unlockKey0 int 5\npref FirstTimeAutoClick int 1\nrestart\nadvance 2\npress TapToPlay\nadvance 1\n"
                                "ads screens on\n";
} // namespace

TEST(PlayAdScreens, TheRewardedScreenHoldsWatchForItsCountdownAndThenPaysOnce) {
    PlayRun run;
    const std::string script = kBoostReady + "press Boost.AutoClick\nadvance 0.1\nstate\n"
                                             "advance 2\nstate\nadvance 3\nstate\n"
                                             "press Ad.Watch\nadvance 0.5\nstate\nprefs\n";
    ASSERT_EQ(run.Run(script, "--fresh --strict --step 0.05"), 0) << run.Errors();
    const auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 5u) << run.Output();
    const auto& opened = lines[0];
    EXPECT_EQ(opened["panels"]["FakeRewarded"], true);
    EXPECT_EQ(opened["buttons"]["Ad.Watch"]["interactable"], false);
    EXPECT_EQ(opened["buttons"]["Ad.Skip"]["interactable"], true);
    EXPECT_EQ(opened["labels"]["Ad.Watch.Caption"], "Watch in 5");
    EXPECT_EQ(opened["boosts"]["Boost.AutoClick"]["state"], "ready");
    EXPECT_EQ(lines[1]["labels"]["Ad.Watch.Caption"], "Watch in 3");
    EXPECT_EQ(lines[1]["buttons"]["Ad.Watch"]["interactable"], false);
    EXPECT_EQ(lines[2]["labels"]["Ad.Watch.Caption"], "Watch");
    EXPECT_EQ(lines[2]["buttons"]["Ad.Watch"]["interactable"], true);
    EXPECT_EQ(lines[3]["panels"]["FakeRewarded"], false);
    EXPECT_EQ(lines[3]["boosts"]["Boost.AutoClick"]["state"], "running");
    EXPECT_EQ(lines[4]["BoostCount"], 1);
}

TEST(PlayAdScreens, WatchDuringTheCountdownIsRefusedAndSkipPaysNothing) {
    PlayRun run;
    // Not strict: the refused press is reported and the run goes on.
    const std::string script = kBoostReady + "press Boost.AutoClick\nadvance 1\npress Ad.Watch\n"
                                             "press Ad.Skip\nadvance 0.5\nstate\nprefs\n";
    ASSERT_EQ(run.Run(script, "--fresh --step 0.05"), 0) << run.Errors();
    EXPECT_NE(run.Errors().find("(press Ad.Watch): \"Ad.Watch\": not interactable"), std::string::npos)
        << run.Errors();
    const auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 2u) << run.Output();
    EXPECT_EQ(lines[0]["panels"]["FakeRewarded"], false);
    EXPECT_EQ(lines[0]["boosts"]["Boost.AutoClick"]["state"], "ready");
    EXPECT_FALSE(lines[1].contains("BoostCount")) << lines[1];
}

TEST(PlayAdScreens, TheInterstitialStaysUntilItsCloseButtonAndTheModeCannotChangeUnderIt) {
    PlayRun run;
    const std::string script = "remote InterstitialFirstTime 3\nrestart\nads screens on\nadvance 1\n"
                               "press TapToPlay\nadvance 6\nstate\nads screens off\n"
                               "press Interstitial.Close\nadvance 0.5\nstate\n";
    ASSERT_EQ(run.Run(script, "--fresh --step 0.05"), 0) << run.Errors();
    EXPECT_NE(run.Errors().find("an advertisement is showing"), std::string::npos) << run.Errors();
    const auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 2u) << run.Output();
    EXPECT_EQ(lines[0]["panels"]["FakeInterstitial"], true);
    EXPECT_EQ(lines[1]["panels"]["FakeInterstitial"], false);
}
