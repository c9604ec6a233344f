// A bought upgrade pulses its button: a little larger for a moment, then back to its size.
#include "../support/GameFixture.h"
#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

namespace {
struct PressPulseTest : GameFixture {};

TEST_F(PressPulseTest, ABoughtUpgradePulsesItsButtonAndSettlesBack) {
    prefs().SetFloat("coinM", 1);
    prefs().SetInt("coinEXP", 6);
    Boot();
    ASSERT_EQ(Press("TapToPlay"), engine::PressResult::Done);
    Frames(2);
    engine::GameObject* button = FindObject("Upgrade.Speed");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->transform().localScale.x, 1.0f);
    ASSERT_EQ(Press("Upgrade.Speed"), engine::PressResult::Done);
    Frames(4);
    EXPECT_GT(button->transform().localScale.x, 1.01f) << "the press shows";
    Advance(0.5);
    EXPECT_FLOAT_EQ(button->transform().localScale.x, 1.0f) << "and the button settles back";
}
} // namespace
