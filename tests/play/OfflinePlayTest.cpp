// The offline-earnings panel through the real binary. The board earns exactly 100 per second (one
// cap, half a knife turn a second, 200 a cut) so the amounts can be read off. The runner's clock
// moves with every frame; `restart` quits and starts again at once, so a `clock` line right after
// it is the time the player was away. The panel opens 5 seconds after the ads are ready, which
// with the loading frames of a coarse step is within 12 seconds of the start.
#include "PlayRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const std::string kHundredPerSecond =
    "remote KnifeRotationPerSecond 0.5\n"
    "remote StartingIncomeArray_v1 200,8K,16M,32B,64T,128aa,256ab\n"
    "advance 2\nrestart\nadvance 2\n";
// Leave, come back `away` later, and look once the panel had its time to open.
std::string AwayFor(const std::string& away) { return "restart\nclock " + away + "\nadvance 12\nstate\n"; }

const char* kOptions = "--fresh --strict --step 0.25";

double Balance(const nlohmann::json& state) {
    return state["balance"]["m"].get<double>() * std::pow(10.0, state["balance"]["e"].get<double>());
}
bool Open(const nlohmann::json& state) { return state["panels"]["Offline"].get<bool>(); }
std::string Label(const nlohmann::json& state, const char* name) {
    return state["labels"].contains(name) ? state["labels"][name].get<std::string>() : std::string("(none)");
}

} // namespace

// Away 3.5 hours at 100 a second: "4 hours", 10.5K, "Get Only 10.5K", and 21K for the video.
TEST(PlayOffline, TheWorkedExampleOffersAndPaysAsDescribed) {
    PlayRun run;
    ASSERT_EQ(run.Run("clock 2026-06-10T20:00:00\n" + kHundredPerSecond + "restart\nclock 2026-06-10T23:30:00\n"
                      "advance 12\nstate\npress Offline.Claim\nadvance 1\nstate\n" +
                      AwayFor("+3h30m") + "press Offline.GetOnly\nadvance 1\nstate\n",
                      kOptions),
              0)
        << run.Errors();
    auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 4u);
    const auto& offer = lines[0];
    ASSERT_TRUE(Open(offer));
    EXPECT_EQ(Label(offer, "Offline.Hours"), "You have been away for 4 hours!");
    EXPECT_EQ(Label(offer, "Offline.Earning"), "10.5K");
    EXPECT_EQ(Label(offer, "Offline.GetOnly.Caption"), "Get Only 10.5K");
    EXPECT_EQ(Label(offer, "Offline.Claim.Caption"), "CLAIM 2x");
    EXPECT_EQ(Label(offer, "Offline.Receipt"), "3 h 30 min away × 30 s of income per hour × 100/s");
    EXPECT_TRUE(offer["buttons"]["Offline.Claim"]["active"].get<bool>());

    EXPECT_FALSE(Open(lines[1]));
    EXPECT_FALSE(lines[1]["labels"].contains("Offline.Hours")) << "the panel is gone for the rest of the run";
    EXPECT_NEAR(Balance(lines[1]), 21000, 30) << lines[1]["balance"];

    ASSERT_TRUE(Open(lines[2]));
    EXPECT_NEAR(Balance(lines[3]), 31500, 60) << lines[3]["balance"];
}

TEST(PlayOffline, AnHourIsTheLeastAndTenHoursTheMostThatIsPaid) {
    PlayRun run;
    ASSERT_EQ(run.Run(kHundredPerSecond + AwayFor("+59m") + AwayFor("+60m") + AwayFor("+30h"), kOptions), 0)
        << run.Errors();
    auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_FALSE(Open(lines[0]));
    EXPECT_FALSE(lines[0]["labels"].contains("Offline.Hours"));

    ASSERT_TRUE(Open(lines[1]));
    EXPECT_EQ(Label(lines[1], "Offline.Hours"), "You have been away for 1 hours!");
    EXPECT_EQ(Label(lines[1], "Offline.Earning"), "3K") << "30 seconds of income";
    EXPECT_EQ(Label(lines[1], "Offline.Receipt"), "1 h away × 30 s of income per hour × 100/s");

    ASSERT_TRUE(Open(lines[2]));
    EXPECT_EQ(Label(lines[2], "Offline.Hours"), "You have been away for 30 hours!");
    EXPECT_EQ(Label(lines[2], "Offline.Earning"), "30K") << "capped at 10 hours of 30 seconds";
    EXPECT_EQ(Label(lines[2], "Offline.Receipt"), "30 h away, paid up to 10 h × 30 s of income per hour × 100/s");
}

TEST(PlayOffline, AFirstStartEverOffersNothing) {
    PlayRun run;
    ASSERT_EQ(run.Run("advance 10\nstate\n", kOptions), 0) << run.Errors();
    auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FALSE(Open(lines[0]));
    EXPECT_FALSE(lines[0]["labels"].contains("Offline.Hours"));
}

// "lastSeen" alone would pay the set-back player 5 hours on coming back; "lastSeenMax" knows the
// two hours were played.
TEST(PlayOffline, AClockSetBackNeverPaysForTimeSpentPlaying) {
    PlayRun run;
    ASSERT_EQ(run.Run(kHundredPerSecond + AwayFor("-2h") + "clock -3h\nadvance 2h\n" + AwayFor("+5h") + AwayFor("+3h") +
                          "prefs\n",
                      "--fresh --strict --step 1"),
              0)
        << run.Errors();
    auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_FALSE(Open(lines[0])) << "a clock set back gives no panel";
    EXPECT_NE(run.Errors().find("stands before the latest time the game has seen"), std::string::npos) << run.Errors();
    EXPECT_FALSE(Open(lines[1])) << "set right again at once after two hours of play";
    ASSERT_TRUE(Open(lines[2]));
    EXPECT_EQ(Label(lines[2], "Offline.Hours"), "You have been away for 3 hours!");
    EXPECT_TRUE(lines[3]["lastSeenMax"].is_string());
    EXPECT_TRUE(lines[3]["lastSeenMax"].get<std::string>().ends_with("Z"));
}

TEST(PlayOffline, ASkippedVideoPaysThePlainAmountAndAMissingOneLeavesThePanelOpen) {
    PlayRun run;
    ASSERT_EQ(run.Run(kHundredPerSecond + AwayFor("+2h") + "ads rewarded skip\npress Offline.Claim\nadvance 1\nstate\n" +
                          AwayFor("+2h") + "ads rewarded unavailable\npress Offline.Claim\nadvance 1\nstate\n" +
                          "press Offline.GetOnly\nadvance 1\nstate\n",
                      kOptions),
              0)
        << run.Errors();
    auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 5u);
    ASSERT_TRUE(Open(lines[0]));
    EXPECT_EQ(Label(lines[0], "Offline.Earning"), "6K");
    EXPECT_FALSE(Open(lines[1]));
    const double plain = Balance(lines[1]);
    EXPECT_NEAR(plain, 6000, 20);

    ASSERT_TRUE(Open(lines[2]));
    EXPECT_TRUE(Open(lines[3])) << "no video: nothing happens";
    EXPECT_NEAR(Balance(lines[3]), plain, 0.5) << "(the balance is stored as a float)";
    EXPECT_FALSE(Open(lines[4]));
    EXPECT_NEAR(Balance(lines[4]), 2 * plain, 20);
}

// The panel is modal: a tap beside the card neither reaches the board nor starts the game.
TEST(PlayOffline, ATapWhileThePanelIsOpenDoesNotStartTheGame) {
    PlayRun run;
    ASSERT_EQ(run.Run(kHundredPerSecond + AwayFor("+2h") + "tap\nadvance 1\nstate\npress Offline.GetOnly\nadvance 1\n"
                                                        "tap\nadvance 1\nstate\n",
                      kOptions),
              0)
        << run.Errors();
    auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_FALSE(lines[1]["started"].get<bool>());
    EXPECT_TRUE(Open(lines[1]));
    EXPECT_TRUE(lines[2]["started"].get<bool>());
}

// With two maps the offline income is both maps' together, more than the HUD's income of the map
// on screen: the receipt says whose income it multiplies.
TEST(PlayOffline, TheReceiptNamesTheIncomeOfAllMaps) {
    PlayRun run;
    ASSERT_EQ(run.Run(kHundredPerSecond + "pref unlockedMapCountKey int 2\nrestart\nadvance 2\npress TapToPlay\nadvance 1\n"
                                          "press Transition.Next\nadvance 6\npress Transition.Previous\nadvance 6\n" +
                          AwayFor("+2h"),
                      kOptions),
              0)
        << run.Errors();
    auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_TRUE(Open(lines[0]));
    const std::string receipt = Label(lines[0], "Offline.Receipt");
    EXPECT_TRUE(receipt.starts_with("2 h away × 30 s of income per hour × ")) << receipt;
    EXPECT_TRUE(receipt.ends_with("/s (all 2 maps)")) << receipt;
    EXPECT_EQ(Label(lines[0], "IncomePerSecond"), "100/s") << "the HUD shows map 0's alone";
    EXPECT_EQ(receipt.find("× 100/s"), std::string::npos) << receipt;
}

// A run plays faster than the wall clock: two hours of play take seconds. The next run on the
// folder goes on from the latest time the store has seen, so nothing warns, and no time away is
// paid for; with --clock the tester says where the clock stands, and a clock behind is named.
TEST(PlayOffline, ConsecutiveRunsOnOneFolderAgreeWithTheClock) {
    PlayRun run;
    ASSERT_EQ(run.Run(kHundredPerSecond + "advance 2h\n", "--fresh --strict --step 1"), 0) << run.Errors();
    ASSERT_EQ(run.Run("advance 12\nstate\n", "--strict --step 0.25"), 0) << run.Errors();
    EXPECT_EQ(run.Errors().find("stands before"), std::string::npos) << run.Errors();
    EXPECT_FALSE(Open(run.Lines().back())) << "no time away was paid for";
    ASSERT_EQ(run.Run("advance 12\nstate\n", "--strict --step 0.25 --clock 2020-01-01T09:00:00"), 0) << run.Errors();
    EXPECT_NE(run.Errors().find("stands before the latest time the game has seen"), std::string::npos) << run.Errors();
    // A latest time no run leaves (a year ahead) is a stored value, not where the clock goes on.
    ASSERT_EQ(run.Run("pref lastSeenMax string 2099-01-01T00:00:00.000Z\nquit\n", "--strict"), 0) << run.Errors();
    ASSERT_EQ(run.Run("advance 12\nstate\n", "--strict --step 0.25"), 0) << run.Errors();
    EXPECT_NE(run.Errors().find("stands before the latest time the game has seen (2099-01-01"), std::string::npos)
        << run.Errors();
}
