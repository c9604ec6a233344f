#include "platform/tweens/TweenEase.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace engine;

TEST(TweenEase, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
        Ease e = static_cast<Ease>(i);
        SCOPED_TRACE(TweenEase::Name(e));
        EXPECT_EQ(TweenEase::Evaluate(e, 0.0f), 0.0f);
        EXPECT_EQ(TweenEase::Evaluate(e, 1.0f), 1.0f);
        // Progress outside the tween's time is held at the ends.
        EXPECT_EQ(TweenEase::Evaluate(e, -0.5f), 0.0f);
        EXPECT_EQ(TweenEase::Evaluate(e, 1.5f), 1.0f);
    }
}

TEST(TweenEase, CurvesHaveTheirKnownValuesInBetween) {
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutSine, 0.5f, 0.70710677f}, {Ease::InQuart, 0.5f, 0.0625f},  {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(TweenEase::Name(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(TweenEase::Evaluate(c.ease, c.t), c.expected, 1e-5);
    }
}

TEST(TweenEase, BackCurvesOvershootAndElasticCurvesSwing) {
    EXPECT_GT(TweenEase::Evaluate(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(TweenEase::Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(TweenEase::Evaluate(Ease::OutElastic, 0.1f), 1.0f);
}

TEST(TweenEase, TheInlineCurvesGiveTheTablesValuesToTheLastBit) {
    for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
        Ease e = static_cast<Ease>(i);
        SCOPED_TRACE(TweenEase::Name(e));
        for (int k = -2; k <= 1026; ++k) {
            const float t = static_cast<float>(k) / 1024.0f + (k % 7) * 1e-5f;
            const float inline_ = TweenEase::Evaluate(e, t), table = TweenEase::Curve(e, t);
            ASSERT_EQ(std::memcmp(&inline_, &table, sizeof(float)), 0) << "at " << t;
        }
    }
}
