// The service components as the main scene builds them, in a booted game.
#include "../support/GameFixture.h"
#include "services/DateManager.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIRegistry.h"
#include "services/ControllerAppAnalytics.h"

struct ServicesPartTest : GameFixture {};

TEST_F(ServicesPartTest, VibrationSwitchStartsOnAndPersistsAFlip) {
    Boot();
    engine::Toggle* toggle = engine::UIRegistry::FindToggle("Vibration");
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(engine::UIRegistry::IsShown(*toggle));
    EXPECT_EQ(prefs().GetInt("hapticKey", -1), 1);
    EXPECT_TRUE(haptics().IsEnabled());

    EXPECT_EQ(engine::UIRegistry::Press("Vibration"), engine::PressResult::Done);
    EXPECT_EQ(prefs().GetInt("hapticKey", -1), 0);
    EXPECT_FALSE(haptics().IsEnabled());
}

TEST_F(ServicesPartTest, LeavingTheAppStoresWhenThePlayerWasLastSeen) {
    Boot();
    EXPECT_FALSE(prefs().HasKey("lastSeen_lowBits"));
    engine().SendApplicationFocus(false);
    EXPECT_EQ(DateManager::GetLastSeenDate(), clock().LocalNow());
    EXPECT_TRUE(prefs().HasKey("fakeToday_highBits"));
}

TEST_F(ServicesPartTest, AppAnalyticsControllerOutlivesTheMainSceneAlone) {
    Boot();
    ControllerAppAnalytics* controller = ControllerAppAnalytics::Instance.Get();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->gameObject().scene(), &engine().scenes().PersistentScene());
    EXPECT_NE(Controller()->gameObject().scene(), &engine().scenes().PersistentScene());
}
