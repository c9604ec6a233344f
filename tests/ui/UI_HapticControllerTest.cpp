#include "ui/UI_HapticController.h"

#include "core/RemoteData.h"
#include "platform/services/CountingHaptics.h"
#include "platform/core/Engine.h"
#include "platform/store/MemoryPrefsBackend.h"
#include "platform/store/Prefs.h"
#include "platform/core/Services.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Time.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

struct HapticSwitchFixture : ::testing::Test {
    engine::Prefs prefs{std::make_unique<engine::MemoryPrefsBackend>()};
    engine::CountingHaptics haptics;
    std::optional<engine::Engine> engine;
    UI_HapticController* controller = nullptr;

    void SetUp() override {
        engine::StaticResets::RunAll();
        engine::Services::Reset();
        engine::Services::prefs = &prefs;
        engine::Services::haptics = &haptics;
    }
    void TearDown() override {
        engine.reset();
        engine::Services::Reset();
        engine::StaticResets::RunAll();
    }

    // Starts the game anew on the same store: the switch is created and started.
    void StartGame(bool remoteHapticOn) {
        engine.reset();
        engine.emplace();
        engine::Time::ResetStatics();
        RemoteData::IsHapticOn = remoteHapticOn;
        engine->scenes().SetBuildList({{"Scenes/Main.unity", nullptr}});
        engine::Scene* scene = engine->scenes().LoadSceneNow(0);
        engine::GameObject& go = scene->CreateObject("Vibration");
        go.AddComponent<engine::Toggle>(true);
        go.AddComponent<engine::Image>();
        go.SetActive(false); // the scene sets the icons before the switch wakes
        controller = &go.AddComponent<UI_HapticController>();
        controller->vibrationOnImage = "vibration_on";
        controller->vibrationOffImage = "vibration_off";
        go.SetActive(true);
        engine->Frame(0.016f);
    }
    const engine::Sprite& Icon() const { return controller->GetComponent<engine::Image>()->sprite; }
};

} // namespace

TEST_F(HapticSwitchFixture, FirstStartIsOnAndStoresIt) {
    haptics.SetEnabled(false);
    StartGame(true);
    EXPECT_EQ(prefs.GetInt("hapticKey", -1), 1);
    EXPECT_TRUE(haptics.IsEnabled());
    EXPECT_EQ(Icon(), "vibration_on");
}

TEST_F(HapticSwitchFixture, StoredOffShowsTheOffIconAndTurnsThePluginOff) {
    prefs.SetInt("hapticKey", 0);
    StartGame(true);
    EXPECT_FALSE(haptics.IsEnabled());
    EXPECT_EQ(Icon(), "vibration_off");
    EXPECT_FALSE(controller->GetComponent<engine::Toggle>()->isOn());
    EXPECT_EQ(prefs.GetInt("hapticKey", -1), 0);
}

TEST_F(HapticSwitchFixture, FlippingOffSurvivesARestart) {
    StartGame(true);
    EXPECT_EQ(engine::UIRegistry::SetToggle("Vibration", false), engine::PressResult::Done);
    EXPECT_FALSE(haptics.IsEnabled());
    EXPECT_EQ(Icon(), "vibration_off");
    EXPECT_EQ(prefs.GetInt("hapticKey", -1), 0);

    StartGame(true);
    EXPECT_FALSE(haptics.IsEnabled());
    EXPECT_EQ(engine::UIRegistry::Press("Vibration"), engine::PressResult::Done) << "one flip turns it back on";
    EXPECT_TRUE(haptics.IsEnabled());
    EXPECT_EQ(prefs.GetInt("hapticKey", -1), 1);
}

TEST_F(HapticSwitchFixture, RemoteOffHidesTheSwitchAndKeepsTheStoredChoice) {
    for (int stored : {0, 1}) {
        prefs.SetInt("hapticKey", stored);
        StartGame(false);
        EXPECT_FALSE(controller->gameObject().activeSelf());
        EXPECT_FALSE(haptics.IsEnabled());
        EXPECT_EQ(Icon(), "vibration_off");
        EXPECT_EQ(prefs.GetInt("hapticKey", -1), stored);

        StartGame(true);
        EXPECT_EQ(haptics.IsEnabled(), stored == 1) << "a later run allows haptics again";
    }
}
