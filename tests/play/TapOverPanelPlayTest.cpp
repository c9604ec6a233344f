// Taps through the real binary that land on a panel instead of the board: the runner names the
// element on standard error, once per element for the whole run (restarts included), and a tap
// over the board says nothing. The knife's speed shows which taps reached the board.
#include "PlayRun.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>

TEST(PlayTaps, ATapOnAnOpenPanelIsNamedOnceAndATapOnTheBoardSaysNothing) {
    const char* script = "advance 2\n"
                         "press TapToPlay\n"
                         "advance 1\n"
                         "state\n"
                         "tap\n" // line 5: the board
                         "state\n"
                         "advance 70\n" // the missions board has opened by itself over the board
                         "state\n"
                         "tap\n" // line 9: the missions card
                         "tap\n"
                         "state\n"
                         "press Missions.Close\n"
                         "tap\n"
                         "state\n"
                         "restart\n"
                         "advance 70\n" // open again after the start, under the same spot
                         "tap\n"
                         "state\n";
    PlayRun run;
    ASSERT_EQ(run.Run(script, "--fresh --strict --step 0.1"), 0) << run.Errors();
    const auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 6u);
    const auto speed = [&](std::size_t i) { return lines[i]["board"]["speedFactor"].get<double>(); };
    EXPECT_GT(speed(1), speed(0)) << "a tap over the board speeds the knife up";
    EXPECT_EQ(lines[2]["panels"]["Missions"], true);
    EXPECT_EQ(speed(3), speed(2)) << "taps on the missions board reach nothing";
    EXPECT_EQ(lines[4]["panels"]["Missions"], false);
    EXPECT_GT(speed(4), speed(3)) << "with the board closed the tap reaches the board again";
    EXPECT_EQ(lines[5]["panels"]["Missions"], true);
    // Named once, whichever part of the board's card lies under the spot.
    const std::string said = run.Errors();
    EXPECT_EQ(said.rfind("line 9 (tap): tap at 540 1000 landed on \"Mission", 0), 0u) << said;
    EXPECT_NE(said.find("\" (an interface element), not on the board\n"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}
