/*
 * Checks which transition buttons can be found for a stored map index and owned map count, and how
 * they change around a map switch. The first test restarts on each row of a table of stored
 * values; the second boots once, then goes from map 0 to map 1 and back.
 */
#include "../support/GameFixture.h"
#include "frame/SceneController.h"

#include <gtest/gtest.h>

using Mirel::Managers::SceneController;

namespace {
struct UI_TransitionButtonTest : GameFixture {
    bool Shown(const char* name) { return FindObject(name) != nullptr; }
};
} // namespace

TEST_F(UI_TransitionButtonTest, ButtonsShowByTheMapIndexAndTheOwnedMapCount) {
    struct Case {
        int unlocked, map;
        bool previous, next;
    };
    // With 3 owned, index 1 has an owned map on both sides, so both buttons show; index 2 is the
    // last one and loses Next.
    const Case cases[] = {
        {1, 0, false, false}, // first start
        {2, 0, false, true},  {3, 1, true, true}, {3, 2, true, false},
        {7, 6, true, false},
        {9, 6, true, false}, // more owned than the build has: read as the build's seven
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "unlocked " << c.unlocked << " map " << c.map);
        prefs().SetInt("unlockedMapCountKey", c.unlocked);
        prefs().SetInt("mapKey", c.map);
        Restart(); // a new run on this store
        EXPECT_EQ(Shown("Transition.Previous"), c.previous);
        EXPECT_EQ(Shown("Transition.Next"), c.next);
    }
    // The last row's state still holds here: Next is absent at map 6, so pressing it must not
    // start a switch.
    EXPECT_NE(Press("Transition.Next"), engine::PressResult::Done);
    EXPECT_FALSE(Controller()->SwitchInProgress());
}

TEST_F(UI_TransitionButtonTest, PressingNextHidesItUntilTheSwitchEndsThenButtonsFollowTheNewMap) {
    prefs().SetInt("unlockedMapCountKey", 2);
    Boot();
    ASSERT_EQ(Press("Transition.Next"), engine::PressResult::Done);
    EXPECT_TRUE(Controller()->SwitchInProgress());
    EXPECT_FALSE(Shown("Transition.Next"));
    EXPECT_FALSE(Shown("Transition.Previous"));
    RunUntilSwitchEnds();
    EXPECT_EQ(SceneController::CurrentMapIndex(), 1);
    EXPECT_TRUE(Shown("Transition.Previous"));
    // Index 1 is the last of the 2 owned maps.
    EXPECT_FALSE(Shown("Transition.Next"));
    ASSERT_EQ(Press("Transition.Previous"), engine::PressResult::Done);
    RunUntilSwitchEnds();
    EXPECT_EQ(SceneController::CurrentMapIndex(), 0);
    EXPECT_TRUE(Shown("Transition.Next"));
}
