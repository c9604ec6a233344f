// A boost across real map switches: each map keeps its own unfinished boost.
#include "../support/GameFixture.h"
#include "TestBoost.h"
#include "board/PastaManager.h"
#include "frame/SceneController.h"

#include <gtest/gtest.h>

namespace {
struct BoostSwitchTest : GameFixture {
    TestBoost* boost = nullptr;
    void BootWithBoost() {
        prefs().SetInt("unlockedMapCountKey", 2);
        Boot();
        boost = &BuildTestBoost(Controller()->gameObject());
        // The first map's hooks have run already; bind as they would have.
        boost->CustomAwake();
        boost->CustomStart();
    }
};
} // namespace

TEST_F(BoostSwitchTest, ABoostLeftOnAMapKeepsItsTimeThereAndResumesOnReturn) {
    BootWithBoost();
    boost->RewardedWatched();
    Advance(TestBoost::kDuration - 95.0);
    engine::Ref<PastaManager> firstBoard = boost->Board();
    ASSERT_TRUE(firstBoard && firstBoard->AutoClicker);

    ASSERT_EQ(Press("Transition.Next"), engine::PressResult::Done);
    EXPECT_NEAR(prefs().GetFloat("TB0", -1.0f), 95.0f, 2 * Step);
    ASSERT_TRUE(firstBoard) << "the map being left is still loaded";
    EXPECT_FALSE(firstBoard->AutoClicker) << "the effect comes off the map being left";
    EXPECT_STREQ(boost->StateName(), "ready");
    RunUntilSwitchEnds();
    EXPECT_EQ(Mirel::Managers::SceneController::CurrentMapIndex(), 1);
    EXPECT_EQ(boost->CurrentMapDataKey(), "TB1");
    EXPECT_FALSE(boost->IsRewardActive());
    EXPECT_TRUE(prefs().HasKey("TB0")) << "map 0 still keeps its time";

    const float stored = prefs().GetFloat("TB0");
    ASSERT_EQ(Press("Transition.Previous"), engine::PressResult::Done);
    RunUntilSwitchEnds();
    ASSERT_TRUE(boost->IsRewardActive());
    EXPECT_FALSE(prefs().HasKey("TB0"));
    // Resumed at the end of the switch with the stored time, counting since.
    EXPECT_LE(boost->TimeLeft(), stored);
    EXPECT_GT(boost->TimeLeft(), stored - 1.0f);
    EXPECT_TRUE(boost->Board()->AutoClicker) << "the effect is on the new board of map 0";
    EXPECT_EQ(RewardedBehaviours::DailyRewardedCount(), 1);
}
