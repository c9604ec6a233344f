// Whole-game runs through the real binary: moving between owned maps with the transition buttons.
#include "PlayRun.h"

#include <gtest/gtest.h>

TEST(PlayMaps, TheTransitionButtonsMoveBetweenTwoOwnedMapsAndTheMapIsKept) {
    PlayRun run;
    ASSERT_EQ(run.Run("pref unlockedMapCountKey int 2\nrestart\nadvance 3\nstate\n"
                      "press Transition.Next\nadvance 5\nstate\nrestart\nadvance 3\nstate\n"
                      "press Transition.Previous\nadvance 5\nstate\n",
                      "--fresh --strict"),
              0)
        << run.Errors();
    auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["map"], 0);
    EXPECT_EQ(lines[0]["unlockedMaps"], 2);
    EXPECT_EQ(lines[0]["buttons"]["Transition.Next"]["active"], true);
    EXPECT_EQ(lines[0]["buttons"]["Transition.Previous"]["active"], false);
    EXPECT_EQ(lines[1]["map"], 1);
    EXPECT_EQ(lines[1]["buttons"]["Transition.Next"]["active"], false);
    EXPECT_EQ(lines[2]["map"], 1); // the map shown is saved
    EXPECT_EQ(lines[3]["map"], 0);
}

TEST(PlayMaps, WithOneMapOwnedTheNextButtonCannotBePressed) {
    PlayRun run;
    ASSERT_EQ(run.Run("advance 3\npress Transition.Next\nadvance 5\nstate\n"), 0);
    EXPECT_NE(run.Errors().find("line 2 (press Transition.Next): \"Transition.Next\": inactive"), std::string::npos)
        << run.Errors();
    EXPECT_EQ(run.Lines().at(0)["map"], 0);
}
