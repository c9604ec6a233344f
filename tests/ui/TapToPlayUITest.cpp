// The start screen in the real main scene: the first tap, on its button or on the board, starts
// the game once and hides the screen; a press on another control belongs to that control.
#include "../support/GameFixture.h"
#include "board/Knife.h"
#include "frame/GameManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/core/Input.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Toggle.h"

#include <gtest/gtest.h>

#include <string>

using Mirel::Managers::GameManager;

namespace {
struct TapToPlayUITest : GameFixture {
    int starts = 0;
    engine::Subscription counting;

    void BootCounting() {
        Boot();
        counting = GameManager::onLevelStart.Subscribe([this] { ++starts; });
    }
    void TapAndSettle(engine::Vector2 at) {
        Tap(at);
        Frames(3);
    }
    void ExpectOneStartFromATapAt(engine::Vector2 at) {
        TapAndSettle(at);
        EXPECT_EQ(starts, 1);
        EXPECT_TRUE(GameManager::isGameStarted);
        EXPECT_EQ(FindObject("StartCanvas"), nullptr);
        EXPECT_NE(FindObject("StartCanvas", true), nullptr);
        EXPECT_TRUE(KnifeTurning());
        // Later taps land on the board; the game is not started again.
        TapAndSettle(at);
        TapAndSettle({200, 1300});
        EXPECT_EQ(starts, 1);
    }
    std::string ControlNameAt(engine::Vector2 reference) {
        auto* control = engine::EventSystem::current()->ControlAt(engine::Input::ReferenceToScreen(reference));
        return control ? control->gameObject().name() : "";
    }
    bool KnifeTurning() {
        auto* knife = engine().FindFirst<Knife>();
        return knife && knife->IsTurning();
    }
};
} // namespace

TEST_F(TapToPlayUITest, AFreshGameWaitsOnTheStartScreenWithTheKnifeStill) {
    BootCounting();
    Advance(2);
    EXPECT_NE(FindObject("StartCanvas"), nullptr);
    EXPECT_NE(FindObject("TapToPlay"), nullptr);
    EXPECT_FALSE(GameManager::isGameStarted);
    EXPECT_FALSE(KnifeTurning());
}

TEST_F(TapToPlayUITest, TheFirstTapOnTheButtonStartsOnceHidesTheScreenAndTurnsTheKnife) {
    BootCounting();
    ASSERT_EQ(ControlNameAt({540, 800}), "TapToPlay");
    ExpectOneStartFromATapAt({540, 800});
}

TEST_F(TapToPlayUITest, TheFirstTapOnTheBoardStartsOnceHidesTheScreenAndTurnsTheKnife) {
    BootCounting();
    ASSERT_EQ(ControlNameAt({540, 1000}), "");
    ExpectOneStartFromATapAt({540, 1000});
}

TEST_F(TapToPlayUITest, PressingTheButtonByNameStartsAsATapDoes) {
    BootCounting();
    ASSERT_EQ(Press("TapToPlay"), engine::PressResult::Done);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(FindObject("StartCanvas"), nullptr);
    EXPECT_EQ(Press("TapToPlay"), engine::PressResult::Inactive);
    EXPECT_EQ(starts, 1);
}

TEST_F(TapToPlayUITest, APressOnTheVibrationSwitchFlipsItAndDoesNotStart) {
    BootCounting();
    auto* vibration = engine::UIRegistry::FindToggle("Vibration");
    ASSERT_NE(vibration, nullptr);
    const bool before = vibration->isOn();
    // The switch's place: top right, as the services part lays it out.
    TapAndSettle({980, 1660});
    EXPECT_NE(vibration->isOn(), before);
    EXPECT_EQ(starts, 0);
    EXPECT_NE(FindObject("StartCanvas"), nullptr);
}
