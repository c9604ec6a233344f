// The HUD in the real main scene: its labels sit over the board without catching taps.
#include "../support/GameFixture.h"
#include "board/PastaManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/core/Input.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {
struct HudPartTest : GameFixture {
    // The names of what the event system hits at a reference point.
    std::vector<std::string> HitsAt(engine::Vector2 reference) {
        std::vector<std::string> names;
        for (auto& hit : engine::EventSystem::current()->RaycastAll(engine::Input::ReferenceToScreen(reference)))
            names.push_back(hit.gameObject->name());
        return names;
    }
};
} // namespace

TEST_F(HudPartTest, TapsOnTheMapCounterAndTheIncomeMeterReachTheBoard) {
    Boot();
    ASSERT_EQ(Press("TapToPlay"), engine::PressResult::Done);
    Frames(2);
    for (const char* name : {"LevelCounter", "IncomePerSecond"}) {
        SCOPED_TRACE(name);
        const engine::GameObject* label = FindObject(name);
        ASSERT_NE(label, nullptr);
        const engine::Vector3 at = label->GetComponent<engine::RectTransform>()->position(); // its centre, in pixels
        const engine::Vector2 reference = engine::Input::ScreenToReference({at.x, at.y});
        ASSERT_GT(reference.y, 1500.0f); // at the top, over the board
        EXPECT_TRUE(HitsAt(reference).empty());
        auto* board = engine().FindFirst<PastaManager>();
        const float before = board->GlobalSpeedFactor();
        Tap(reference);
        Frames(30);
        EXPECT_GT(board->GlobalSpeedFactor(), before);
        Advance(3); // the boost wears off before the next label
    }
}
