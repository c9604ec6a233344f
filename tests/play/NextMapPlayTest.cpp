// Whole-game run through the real binary: buying the next map with the offer button.
#include "PlayRun.h"

#include <gtest/gtest.h>

TEST(PlayNextMap, TheOfferBuysAndOpensTheSecondMapAndTheNewMapIsKept) {
    PlayRun run;
    // 750K in the wallet and the first map's caps up to its fourth ring.
    ASSERT_EQ(run.Run("pref coinM float 7.5\npref coinEXP int 5\npref unlockKey0 int 20\nrestart\nadvance 3\nstate\n"
                      "press NextMap\nadvance 5\nstate\nprefs\nrestart\nadvance 3\nstate\n",
                      "--fresh --strict"),
              0)
        << run.Errors();
    auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 4u) << run.Output();
    EXPECT_EQ(lines[0]["map"], 0);
    EXPECT_GE(lines[0]["board"]["ring"], 2);
    EXPECT_EQ(lines[0]["buttons"]["NextMap"]["active"], true);
    EXPECT_EQ(lines[0]["buttons"]["NextMap"]["interactable"], true);
    EXPECT_EQ(lines[0]["labels"]["NextMap.Cost"], "750K");

    EXPECT_EQ(lines[1]["map"], 1);
    EXPECT_EQ(lines[1]["unlockedMaps"], 2);
    EXPECT_LT(lines[1]["balance"]["e"].get<int>(), 5) << lines[1]["balance"];
    // The new map is the last one bought: offered at once, at its price, not yet affordable.
    EXPECT_EQ(lines[1]["buttons"]["NextMap"]["active"], true);
    EXPECT_EQ(lines[1]["buttons"]["NextMap"]["interactable"], false);
    EXPECT_EQ(lines[1]["labels"]["NextMap.Cost"], "750M");
    EXPECT_EQ(lines[2]["unlockedMapCountKey"], 2);
    EXPECT_EQ(lines[2]["mapKey"], 1);

    EXPECT_EQ(lines[3]["map"], 1);
    EXPECT_EQ(lines[3]["unlockedMaps"], 2);
}
