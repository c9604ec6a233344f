#include "platform/physics/BladeSweep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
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

// As the cone, the sector's box only saves work: a ball it turns away has no pass ending in the
// step, for blades with and without an inner end, balls on the edge and turns both ways round.
TEST(BladeSweepSector, NeverHidesAPass) {
    std::mt19937 rng(13);
    std::uniform_real_distribution<double> angle(-20.0, 20.0), turn(-1.5, 1.5), unit(0.0, 1.0);
    int skipped = 0;
    for (int i = 0; i < 200000; ++i) {
        const double from = angle(rng), to = from + turn(rng) * (i % 5 == 0 ? 2.0 : 0.3);
        const double inner = i % 2 ? 0.0 : unit(rng), outer = inner + 0.5 + unit(rng) * 4;
        const double reach = unit(rng) * 0.6, rho = unit(rng) * (outer + 1);
        const double h = BladeSweep::HalfAngle(rho, inner, outer, reach);
        const double ball = i % 3 == 0 ? to + h : angle(rng); // every third ball ends a pass at `to`
        const double x = rho * std::cos(ball), y = rho * std::sin(ball);
        if (BladeSweep::MayMeet(BladeSweep::SectorOf(from, to, outer), x, y, reach)) continue;
        ++skipped;
        ASSERT_EQ(BladeSweep::CountExits(std::atan2(y, x), from, to, h), 0)
            << from << " " << to << " " << inner << " " << outer << " " << reach << " " << ball;
    }
    EXPECT_GT(skipped, 30000);
}

TEST(BladeSweepSector, IsNotUsedForHalfATurnOrMore) {
    EXPECT_FALSE(BladeSweep::SectorOf(0.0, 3.2, 1.0).usable);
    EXPECT_TRUE(BladeSweep::MayMeet(BladeSweep::SectorOf(1.0, -2.2, 1.0), 5.0, 5.0, 0.1));
    // A tenth of a turn about +y: the blade's tip passes (0, 1), and nothing behind the pivot or
    // off to the side is met.
    const BladeSweep::Sector s = BladeSweep::SectorOf(1.2566370614359172, 1.8849555921538759, 1.0);
    EXPECT_TRUE(BladeSweep::MayMeet(s, 0.0, 1.05, 0.1));
    EXPECT_TRUE(BladeSweep::MayMeet(s, 0.3, 0.9, 0.0));
    EXPECT_FALSE(BladeSweep::MayMeet(s, 0.0, -0.2, 0.1));
    EXPECT_FALSE(BladeSweep::MayMeet(s, 0.6, 0.6, 0.1));
}

// The sector taken with the cone of the same turn (which shares its middle) is the sector worked
// out alone, bit for bit, for turns the cone covers and turns too wide for it.
TEST(BladeSweepSector, TakenWithTheConeIsTheSameSector) {
    const double turns[][2] = {{0.0, 0.1}, {-3.0, -2.2}, {7.5, 6.0}, {1.0, 1.0}, {0.0, 3.0}, {0.0, 1.5707}};
    for (const auto& t : turns) {
        for (double spare : {0.0, 0.6, 3.0}) {
            const BladeSweep::Sector alone = BladeSweep::SectorOf(t[0], t[1], 2.0);
            const BladeSweep::Sector with = BladeSweep::SectorOf(t[0], t[1], 2.0, BladeSweep::ConeOf(t[0], t[1], spare));
            EXPECT_EQ(with.usable, alone.usable) << t[0] << " " << t[1];
            EXPECT_EQ(std::memcmp(&with.x, &alone.x, sizeof(double)), 0) << t[0] << " " << t[1];
            EXPECT_EQ(std::memcmp(&with.y, &alone.y, sizeof(double)), 0) << t[0] << " " << t[1];
            EXPECT_EQ(with.across, alone.across);
        }
    }
}
