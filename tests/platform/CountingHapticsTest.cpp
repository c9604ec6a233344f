#include "platform/services/CountingHaptics.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

TEST(CountingHaptics, CountsPlayedHapticsByKindAndPlaysNothingWhileOff) {
    CountingHaptics haptics;
    std::vector<HapticKind> rumbled;
    haptics.SetRumbleHook([&](HapticKind kind, float, std::uint32_t) { rumbled.push_back(kind); });
    EXPECT_TRUE(haptics.IsEnabled());
    haptics.LightImpact();
    haptics.LightImpact();
    haptics.SuccessPattern();
    haptics.SetEnabled(false);
    haptics.LightImpact();
    haptics.SuccessPattern();
    EXPECT_EQ(haptics.PlayedCount(HapticKind::Light), 2);
    EXPECT_EQ(haptics.PlayedCount(HapticKind::Success), 1);
    EXPECT_EQ(rumbled, (std::vector<HapticKind>{HapticKind::Light, HapticKind::Light, HapticKind::Success}));
    haptics.SetEnabled(true);
    haptics.SuccessPattern();
    EXPECT_EQ(haptics.PlayedTotal(), 4);
}
