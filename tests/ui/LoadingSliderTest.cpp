#include "ui/LoadingSlider.h"
#include "../support/GameFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

namespace {
struct LoadingSliderTest : GameFixture {
    engine::Image* Fill() {
        engine::GameObject* go = FindObject("LoadingBar.Fill", true);
        return go ? go->GetComponent<engine::Image>() : nullptr;
    }
};
} // namespace

TEST(LoadingSliderNumber, HeldLoadShowsJustUnderFull) {
    EXPECT_LT(0.9f * LoadingSlider::number, 1.0f);
    EXPECT_GT(0.9f * LoadingSlider::number, 0.99999f);
}

TEST_F(LoadingSliderTest, BarFollowsTheFirstLoadNeverPassesFullAndGoesAwayWhenDone) {
    engine().scenes().LoadSceneNow(0);
    for (int i = 0; i < 60 && !Controller(); ++i) Frames(1);
    ASSERT_NE(Controller(), nullptr);
    auto op = Controller()->firstTimeLoadOp;
    ASSERT_TRUE(op);
    op->allowSceneActivation = false; // hold the load at 0.9, as a slow device would
    engine::GameObject* bar = FindObject("LoadingBar");
    ASSERT_NE(bar, nullptr);
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        ASSERT_NE(Fill(), nullptr);
        EXPECT_LE(Fill()->fillAmount(), 1.0f);
        // The task reads the progress in the frame's tasks phase, before the load moves on.
        EXPECT_TRUE(bar->GetComponent<engine::Canvas>()->enabled());
    }
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FLOAT_EQ(Fill()->fillAmount(), 0.9f * LoadingSlider::number);
    EXPECT_LT(Fill()->fillAmount(), 1.0f);

    op->allowSceneActivation = true;
    for (int i = 0; i < 10 && bar->activeSelf(); ++i) Frames(1);
    EXPECT_FALSE(bar->activeSelf());
    EXPECT_FALSE(bar->GetComponent<engine::Canvas>()->enabled());
    EXPECT_FLOAT_EQ(Fill()->fillAmount(), 1.0f);
}
