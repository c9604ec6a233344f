#include "platform/core/Math.h"

#include <gtest/gtest.h>

using engine::Quaternion;
using engine::Vector3;

TEST(Math, EulerRoundTripsThroughQuaternion) {
    struct Case { Vector3 euler; } cases[] = {{{0, 90, 0}}, {{30, 0, 0}}, {{0, 0, 292}}, {{10, 200, 45}}};
    for (auto c : cases) {
        Vector3 back = Quaternion::Euler(c.euler).EulerAngles();
        Vector3 again = Quaternion::Euler(back) * Vector3{1, 2, 3};
        Vector3 want = Quaternion::Euler(c.euler) * Vector3{1, 2, 3};
        EXPECT_NEAR(again.x, want.x, 1e-4f);
        EXPECT_NEAR(again.y, want.y, 1e-4f);
        EXPECT_NEAR(again.z, want.z, 1e-4f);
    }
}

TEST(Math, YRotationTurnsForwardToRight) {
    Vector3 v = Quaternion::Euler(0, 90, 0) * Vector3::Forward();
    EXPECT_NEAR(v.x, 1, 1e-6f);
    EXPECT_NEAR(v.z, 0, 1e-6f);
}
