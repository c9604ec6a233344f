// The boosts appear once the board has as many caps as their unlock index, and stay for good.
#include "BoostGame.h"
#include "boosts/AutoClick.h"
#include "boosts/BoostUnlock.h"
#include "boosts/ColoredPasta.h"

#include <gtest/gtest.h>

namespace {
struct BoostUnlockTest : BoostGame {};
} // namespace

TEST_F(BoostUnlockTest, ABoostUnlocksWhenTheCapCountReachesItsIndexAndIsRemembered) {
    prefs().SetInt("unlockKey0", 4); // five caps
    Boot();
    auto& autoClick = Boost<AutoClick>("AutoClick");
    EXPECT_STREQ(autoClick.StateName(), "locked");
    EXPECT_EQ(Press("Boost.AutoClick"), engine::PressResult::Inactive);
    Board().UnlockCap(); // the sixth
    Frames(1);
    EXPECT_STREQ(autoClick.StateName(), "ready");
    EXPECT_EQ(prefs().GetInt("FirstTimeAutoClick"), 1);
    EXPECT_STREQ(Boost<ColoredPasta>("ColoredPasta").StateName(), "locked");
    EXPECT_FALSE(prefs().HasKey("FirstTimeColored"));
}

TEST_F(BoostUnlockTest, AnUnlockedBoostStaysOnABoardWithFewerCaps) {
    prefs().SetInt("FirstTimeColored", 1);
    Boot();
    EXPECT_STREQ(Boost<ColoredPasta>("ColoredPasta").StateName(), "ready");
    EXPECT_STREQ(Boost<AutoClick>("AutoClick").StateName(), "locked");
}

TEST_F(BoostUnlockTest, ABoardAlreadyPastTheIndexUnlocksAtOnce) {
    prefs().SetInt("unlockKey0", 11); // twelve caps: past AutoClick's 6 and ColoredPasta's 10
    Boot();
    Frames(1);
    EXPECT_STREQ(Boost<AutoClick>("AutoClick").StateName(), "ready");
    EXPECT_STREQ(Boost<ColoredPasta>("ColoredPasta").StateName(), "ready");
    EXPECT_EQ(Press("Boost.ColoredPasta"), engine::PressResult::Done);
}
