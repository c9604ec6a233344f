// The game's sounds through the real binary, which opens no audio and counts in its state what
// would have played, after the game's pacing.
#include "PlayRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Map index 6 with every upgrade at its top (thirty caps, the fastest knife), started.
std::string LateBoard(int speedLevel = 29) {
    return "pref unlockedMapCountKey int 7\npref mapKey int 6\npref unlockKey6 int 29\npref speedKey6 int " +
           std::to_string(speedLevel) + "\npref incomeKey6 int 29\nrestart\nadvance 2\npress TapToPlay\nadvance 1\n";
}
const std::string kLateBoard = LateBoard();

int Sound(const nlohmann::json& state, const char* name) { return state["sounds"][name].get<int>(); }

} // namespace

// A frame of a quarter second holds several cuts, and the cut's gate lets one of them sound: the
// cuts keep the board's rhythm without piling up.
TEST(PlaySound, ATopSpeedBoardPlaysAtMostOneCutSoundAFrame) {
    PlayRun run;
    ASSERT_EQ(run.Run(kLateBoard + "state\nprefs\nadvance 20\nstate\nprefs\n", "--fresh --strict --step 0.25"), 0)
        << run.Errors();
    const auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 4u);
    const auto counted = [](const nlohmann::json& prefs) {
        return prefs.contains("MoneyPastaCount") ? prefs["MoneyPastaCount"].get<int>() : 0;
    };
    const int cuts = counted(lines[3]) - counted(lines[1]);
    const int sounds = Sound(lines[2], "cut") - Sound(lines[0], "cut");
    EXPECT_GT(cuts, 100);
    EXPECT_GT(sounds, 20);
    EXPECT_LE(sounds, 80) << "80 frames in 20 seconds";
    EXPECT_LT(sounds, cuts);
    EXPECT_EQ(lines[2]["sounds"].size(), 13u) << "every effect is listed, played or not";
}

// The haptic gate keeps a second's quiet after the first purchase; the sound answers each one.
TEST(PlaySound, EveryPurchaseSoundsAndTheLastLevelSoundsAsTheTop) {
    PlayRun run;
    std::string script = LateBoard(25) + "debug TestMode true\nadvance 8\n";
    for (int i = 0; i < 4; ++i) script += "press Upgrade.Speed\n";
    script += "state\n";
    ASSERT_EQ(run.Run(script, "--fresh --strict"), 0) << run.Errors();
    const auto state = run.Lines().back();
    EXPECT_EQ(Sound(state, "purchase"), 3);
    EXPECT_EQ(Sound(state, "max"), 1);
    EXPECT_EQ(state["haptics"]["success"].get<int>(), 1);
    EXPECT_EQ(state["upgrades"]["Speed"]["state"], "max");
}

// Switched off on the settings card: nothing plays, the choice is kept over a restart and shown.
TEST(PlaySound, SoundSwitchedOffStaysOffAndCountsNothing) {
    PlayRun run;
    ASSERT_EQ(run.Run(kLateBoard + "press Settings.Open\ntoggle Settings.Sound off\nslider Settings.MusicVolume 0.2\n"
                                   "press Settings.Close\nrestart\nadvance 10\nstate\nprefs\n",
                      "--fresh --strict --step 0.25"),
              0)
        << run.Errors();
    const auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Sound(lines[0], "cut"), 0);
    EXPECT_FALSE(lines[0]["buttons"]["Settings.Sound"]["on"].get<bool>());
    EXPECT_NEAR(lines[0]["buttons"]["Settings.MusicVolume"]["value"].get<double>(), 0.2, 1e-6);
    EXPECT_EQ(lines[1]["soundOn"], 0);
    EXPECT_EQ(lines[1]["musicVolume"], 20);
}

TEST(PlaySound, ASliderTakesOnlyANumberFromZeroToOne) {
    PlayRun run;
    run.Run("advance 2\npress Settings.Open\nslider Settings.SoundVolume loud\nslider Settings.SoundVolume 1.5\n"
            "slider Settings.Sound 0.5\nslider Settings.SoundVolume 0.25\nstate\n");
    EXPECT_NE(run.Errors().find("line 3 (slider Settings.SoundVolume loud): the value must be a number from 0 to 1, not \"loud\""),
              std::string::npos)
        << run.Errors();
    EXPECT_NE(run.Errors().find("not \"1.5\""), std::string::npos);
    EXPECT_NE(run.Errors().find("line 5 (slider Settings.Sound 0.5): \"Settings.Sound\": no such element"), std::string::npos)
        << "a switch is not a slider";
    EXPECT_NEAR(run.Lines().back()["buttons"]["Settings.SoundVolume"]["value"].get<double>(), 0.25, 1e-6);
}

// The offline claim, and a purchase answered once the player is back.
TEST(PlaySound, TheOfflineClaimSounds) {
    PlayRun run;
    ASSERT_EQ(run.Run("advance 2\nrestart\nclock +3h\nadvance 12\npress Offline.GetOnly\nadvance 1\nstate\n",
                      "--fresh --strict --step 0.25"),
              0)
        << run.Errors();
    EXPECT_EQ(Sound(run.Lines().back(), "offline"), 1);
}

// The interface's movements (the purchase pop, the counting balance, the coins, the confetti)
// change nothing the game pays or stores: ten minutes of purchases, claims, an offline claim and a
// few new maps end the same with Reduce motion on and off.
TEST(PlaySound, ReducedMotionChangesNothingThatIsPaidOrStored) {
    std::string script = "pref coinM float 9\npref coinEXP int 12\npref unlockKey0 int 20\nadvance 2\npress TapToPlay\n"
                         "advance 2\n";
    for (int minute = 0; minute < 10; ++minute) {
        for (const char* upgrade : {"Count", "Speed", "Income"}) script += std::string("press Upgrade.") + upgrade + "\n";
        script += "tap\nadvance 20\npress Boost.AutoClick\nadvance 20\n";
        if (minute == 4) script += "restart\nclock +2h\nadvance 12\npress Offline.GetOnly\nadvance 1\n";
        script += "press NextMap\nadvance 20\nback\n";
    }
    script += "state\nprefs\n";
    std::vector<nlohmann::json> ends;
    for (const char* reduce : {"0", "1"}) {
        PlayRun run;
        run.Run(std::string("pref reduceMotion int ") + reduce + "\n" + script,
                "--fresh --seed 3 --clock 2027-01-04T09:00:00 --step 0.05");
        auto lines = run.Lines();
        ASSERT_EQ(lines.size(), 2u) << run.Errors();
        lines[0]["buttons"].erase("Settings.ReduceMotion");
        lines[1].erase("reduceMotion");
        ends.push_back(lines[0]);
        ends.push_back(lines[1]);
    }
    // Counted since the restart: purchases, an advertisement's boost, the offline claim.
    EXPECT_GT(ends[0]["sounds"]["purchase"].get<int>(), 5) << "the script bought nothing";
    EXPECT_GT(ends[0]["sounds"]["adReward"].get<int>(), 0);
    EXPECT_EQ(ends[0]["sounds"]["offline"], 1);
    EXPECT_GT(ends[0]["map"].get<int>(), 0) << "no new map was bought";
    EXPECT_EQ(ends[0], ends[2]);
    EXPECT_EQ(ends[1], ends[3]);
}
