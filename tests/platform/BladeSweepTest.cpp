#include "platform/BladeSweep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using engine::BladeSweep;

// The cone only saves work: wherever it turns a ball away, the exact count finds no pass either,
// for turns small and large, both ways round, and balls right on the edge of the turn.
TEST(BladeSweepCone, NeverHidesAPass) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> angle(-20.0, 20.0), turn(-1.5, 1.5), half(0.0, 1.2);
    int skipped = 0;
    for (int i = 0; i < 200000; ++i) {
        double from = angle(rng), to = from + turn(rng) * (i % 7 == 0 ? 3.0 : 0.2), h = half(rng);
        double ball = i % 3 == 0 ? to + h : angle(rng); // every third ball ends a pass exactly at `to`
        double rho = 0.5 + (i % 9);
        double x = rho * std::cos(ball), y = rho * std::sin(ball);
        BladeSweep::Cone cone = BladeSweep::ConeOf(from, to, 0.6);
        if (BladeSweep::MayExit(cone, x, y, rho, h)) continue;
        ++skipped;
        ASSERT_EQ(BladeSweep::CountExits(std::atan2(y, x), from, to, h), 0) << from << " " << to << " " << h << " " << ball;
    }
    EXPECT_GT(skipped, 30000); // it does turn most balls away
}

TEST(BladeSweepCone, IsNotUsedForATurnTooWideForIt) {
    BladeSweep::Cone cone = BladeSweep::ConeOf(0.0, 6.0, 0.6);
    EXPECT_FALSE(cone.usable);
    EXPECT_TRUE(BladeSweep::MayExit(cone, -1.0, 0.0, 1.0, 0.1));
}

// The physics step bounds a ball's half-width by (reach / rho) pi / 2 before working it out.
TEST(BladeSweepHalfAngle, IsWithinTheBoundForABallClearOfThePivot) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 100000; ++i) {
        double inner = unit(rng) * 2, outer = inner + unit(rng) * 8, rho = unit(rng) * 12;
        double reach = rho * unit(rng);
        double h = BladeSweep::HalfAngle(rho, inner, outer, reach);
        ASSERT_LE(h, reach / rho * (3.141592653589793 / 2)) << rho << " " << inner << " " << outer << " " << reach;
    }
}
