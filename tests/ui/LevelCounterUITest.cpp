// The map number in the HUD follows the map on screen.
#include "../support/GameFixture.h"
#include "ui/LevelCounterUI.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

using Mirel::UI::LevelCounterUI;

namespace {
struct LevelCounterUITest : GameFixture {
    std::string Counter() {
        auto* label = engine::UIRegistry::FindLabel("LevelCounter");
        return label ? label->text : "(no label)";
    }
    void Switch(const char* button) {
        ASSERT_EQ(Press(button), engine::PressResult::Done) << button;
        RunUntilSwitchEnds();
    }
};
} // namespace

TEST(LevelCounterUI, ThePrefixIsTwoCharactersAndASpaceBeforeTheMapNumber) {
    EXPECT_EQ(LevelCounterUI::CounterText(0), "Map 1");
    EXPECT_EQ(LevelCounterUI::CounterText(2), "Map 3");
    EXPECT_EQ(LevelCounterUI::CounterText(9), "Map 10");
}

TEST_F(LevelCounterUITest, AFreshGameShowsMapOne) {
    Boot();
    EXPECT_EQ(Counter(), "Map 1");
}

TEST_F(LevelCounterUITest, TheSavedMapIsShownAtStart) {
    prefs().SetInt("unlockedMapCountKey", 3);
    prefs().SetInt("mapKey", 2);
    Boot();
    EXPECT_EQ(Counter(), "Map 3");
}

TEST_F(LevelCounterUITest, SwitchesForwardAndBackMoveTheCounterByOne) {
    prefs().SetInt("unlockedMapCountKey", 3);
    Boot();
    Switch("Transition.Next");
    EXPECT_EQ(Counter(), "Map 2");
    Switch("Transition.Next");
    EXPECT_EQ(Counter(), "Map 3");
    Switch("Transition.Previous");
    EXPECT_EQ(Counter(), "Map 2");
}
