#include "services/HapticManager.h"

#include "platform/services/CountingHaptics.h"
#include "platform/core/Engine.h"
#include "platform/core/Services.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

using engine::HapticKind;

namespace {

// Stands in for a pasta piece or an upgrade button: starts the haptic as a task of its own.
struct Requester : engine::Component {
    void Request(VibrationType type) { StartTask(HapticManager::CallHaptic(type)); }
};

constexpr float kFrame = 0.01f;

struct HapticFixture : ::testing::Test {
    engine::Engine engine;
    engine::CountingHaptics haptics;
    Requester* piece = nullptr;
    Requester* button = nullptr;

    void SetUp() override {
        engine::Time::ResetStatics();
        engine::StaticResets::RunAll();
        engine::Services::Reset();
        engine::Services::haptics = &haptics;
        engine.scenes().SetBuildList({{"Scenes/Main.unity", nullptr}});
        engine::Scene* scene = engine.scenes().LoadSceneNow(0);
        piece = &scene->CreateObject("Pasta").AddComponent<Requester>();
        button = &scene->CreateObject("UI_Speed").AddComponent<Requester>();
    }
    void TearDown() override { engine::Services::Reset(); }
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) engine.Frame(kFrame);
    }
};

} // namespace

TEST_F(HapticFixture, TenCutsWithinAFractionOfASecondPlayOne) {
    for (int i = 0; i < 10; ++i) {
        piece->Request(VibrationType::Light);
        engine.Frame(0.015f);
    }
    EXPECT_EQ(haptics.PlayedCount(HapticKind::Light), 1);
    Run(0.1f);
    piece->Request(VibrationType::Light);
    EXPECT_EQ(haptics.PlayedCount(HapticKind::Light), 2) << "open again 0.2 s after the first";
}

TEST_F(HapticFixture, PurchaseSoonAfterACutPlaysNothingLaterItPlays) {
    piece->Request(VibrationType::Light);
    Run(0.1f);
    button->Request(VibrationType::Success);
    EXPECT_EQ(haptics.PlayedCount(HapticKind::Success), 0);

    Run(0.2f);
    button->Request(VibrationType::Success);
    EXPECT_EQ(haptics.PlayedCount(HapticKind::Success), 1);

    for (int i = 0; i < 9; ++i) {
        Run(0.1f);
        piece->Request(VibrationType::Light);
    }
    EXPECT_EQ(haptics.PlayedCount(HapticKind::Light), 1) << "nothing in the second after a purchase";
    Run(0.11f);
    piece->Request(VibrationType::Light);
    EXPECT_EQ(haptics.PlayedCount(HapticKind::Light), 2);
}

TEST_F(HapticFixture, GateClosesWhileThePluginIsOff) {
    HapticManager::SetIsHapticOn(false);
    piece->Request(VibrationType::Light);
    EXPECT_EQ(haptics.PlayedTotal(), 0);
    HapticManager::SetIsHapticOn(true);
    Run(0.1f);
    button->Request(VibrationType::Success);
    EXPECT_EQ(haptics.PlayedTotal(), 0);
}

TEST_F(HapticFixture, APieceDisabledInsideTheWaitDoesNotLeaveHapticsOff) {
    piece->Request(VibrationType::Light);
    Run(0.05f);
    piece->gameObject().SetActive(false); // a map switch returns the piece to its pool
    Run(0.2f);
    EXPECT_TRUE(HapticManager::CanCall());
    button->Request(VibrationType::Success);
    EXPECT_EQ(haptics.PlayedCount(HapticKind::Success), 1);
}

TEST_F(HapticFixture, ARequestersTaskLastsForTheWaitAndADroppedOneForAFrame) {
    piece->Request(VibrationType::Light);
    button->Request(VibrationType::Success);
    EXPECT_EQ(engine.tasks().RunningCount(), 2u);
    engine.Frame(kFrame);
    EXPECT_EQ(engine.tasks().RunningCount(), 1u) << "the dropped request ended";
    Run(0.2f);
    EXPECT_EQ(engine.tasks().RunningCount(), 0u);
}

TEST_F(HapticFixture, ANewRunStartsWithTheGateOpen) {
    Run(5.0f);
    button->Request(VibrationType::Success);
    engine::Time::ResetStatics(); // a restart in the same process, its reset forgotten
    piece->Request(VibrationType::Light);
    EXPECT_EQ(haptics.PlayedTotal(), 2);
}
