#include "platform/physics/SweepColumns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

using engine::BoundingSphere;
using engine::SweepColumns;

namespace {

struct Key {
    float low, high;
    BoundingSphere bounds;
    bool trigger;
};

// The sweep one key at a time, as the physics step walked it before the columns: triggers meet
// everything after them, solid keys only the triggers, and a walk ends at the first key (a
// trigger, for a solid key) whose low end is not within reach.
std::vector<std::size_t> OneAtATime(const std::vector<Key>& keys, std::size_t n) {
    std::vector<std::size_t> out;
    const Key& p = keys[n];
    for (std::size_t m = n + 1; m < keys.size(); ++m) {
        if (!p.trigger && !keys[m].trigger) continue;
        if (!(keys[m].low <= p.high)) break;
        const float dx = p.bounds.center.x - keys[m].bounds.center.x, dy = p.bounds.center.y - keys[m].bounds.center.y,
                    dz = p.bounds.center.z - keys[m].bounds.center.z, reach = p.bounds.radius + keys[m].bounds.radius;
        if (!(dx * dx + dy * dy + dz * dz > reach * reach)) out.push_back(m);
    }
    return out;
}

std::vector<std::size_t> FourAtATime(const SweepColumns& columns, std::size_t n, bool trigger) {
    std::vector<std::size_t> out;
    columns.ForEachNear(n, !trigger, [&out](std::size_t m) { out.push_back(m); });
    return out;
}

} // namespace

// Keys crowded along x (so walks run long and end in every lane), some exactly touching, some
// with a centre that is not a number (kept out of the sweep as solids, so only triggers), in
// every count from empty to a few blocks of four.
TEST(SweepColumns, FindTheSamePairsInTheSameOrderAsOneKeyAtATime) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> at(0.0f, 4.0f), size(0.05f, 0.6f);
    std::size_t pairs = 0;
    for (int round = 0; round < 400; ++round) {
        const std::size_t count = static_cast<std::size_t>(round % 23);
        std::vector<Key> keys;
        for (std::size_t i = 0; i < count; ++i) {
            BoundingSphere b{{at(rng), at(rng) * 0.3f, at(rng) * 0.1f}, size(rng)};
            const bool trigger = i % 3 != 1;
            if (trigger && i % 11 == 5) b.center.y = std::numeric_limits<float>::quiet_NaN();
            if (i > 0 && i % 7 == 0) b = {{keys[i - 1].bounds.center.x + keys[i - 1].bounds.radius + b.radius, 0, 0}, b.radius};
            keys.push_back({b.center.x - b.radius, b.center.x + b.radius, b, trigger});
        }
        std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.low < b.low; });
        SweepColumns columns;
        columns.Resize(keys.size());
        for (std::size_t n = 0; n < keys.size(); ++n)
            columns.Set(n, keys[n].low, keys[n].high, keys[n].bounds, keys[n].trigger);
        for (std::size_t n = 0; n < keys.size(); ++n) {
            const std::vector<std::size_t> expected = OneAtATime(keys, n);
            ASSERT_EQ(FourAtATime(columns, n, keys[n].trigger), expected) << "round " << round << " key " << n;
            pairs += expected.size();
        }
    }
    EXPECT_GT(pairs, 2000u); // the keys do meet, often
}

// A trigger whose low end is not a number stops every walk that reaches it, as it did one at a
// time; the keys beyond it are not looked at.
TEST(SweepColumns, AWalkStopsAtAKeyWithoutALowEnd) {
    SweepColumns columns;
    columns.Resize(3);
    columns.Set(0, 0.0f, 2.0f, {{1, 0, 0}, 1}, true);
    columns.Set(1, std::numeric_limits<float>::quiet_NaN(), 2.0f, {{1, 0, 0}, 1}, true);
    columns.Set(2, 0.5f, 2.5f, {{1.5f, 0, 0}, 1}, true);
    EXPECT_TRUE(FourAtATime(columns, 0, true).empty());
    EXPECT_EQ(FourAtATime(columns, 1, true), (std::vector<std::size_t>{2}));
}

// The knife's first test, four keys at a time, keeps exactly the keys one at a time keeps: for
// turns of every size (some too wide for the box), blades held as triggers or not, and counts
// that end in every lane.
TEST(SweepColumns, KeepTheKeysTheBladeMayMeetAsOneKeyAtATime) {
    std::mt19937 rng(9);
    std::uniform_real_distribution<float> at(-3.0f, 3.0f), size(0.05f, 0.5f), angle(-10.0f, 10.0f), turn(-2.0f, 2.0f);
    std::size_t kept = 0, total = 0;
    for (int round = 0; round < 300; ++round) {
        const std::size_t count = static_cast<std::size_t>(round % 19);
        SweepColumns columns;
        columns.Resize(count);
        std::vector<Key> keys;
        for (std::size_t i = 0; i < count; ++i) {
            const BoundingSphere b{{at(rng), at(rng), at(rng) * 0.1f}, size(rng)};
            keys.push_back({b.center.x - b.radius, b.center.x + b.radius, b, i % 4 != 0});
            columns.Set(i, keys[i].low, keys[i].high, b, keys[i].trigger);
        }
        const engine::Vector3 pivot{at(rng) * 0.2f, at(rng) * 0.2f, 0}, u{0.6f, 0.8f, 0}, v{-0.8f, 0.6f, 0};
        const double from = angle(rng), to = from + turn(rng) * (round % 5 == 0 ? 2.0 : 0.3);
        const engine::BladeSweep::Sector sector = engine::BladeSweep::SectorOf(from, to, 2.5);
        const bool triggersOnly = round % 3 == 0;
        std::vector<std::size_t> expected, got;
        for (std::size_t m = 0; m < count; ++m) {
            if (triggersOnly && !keys[m].trigger) continue;
            const engine::Vector3 rel = keys[m].bounds.center - pivot;
            if (engine::BladeSweep::MayMeet(sector, engine::Vector3::Dot(rel, u), engine::Vector3::Dot(rel, v),
                                            double(keys[m].bounds.radius) + 0.05))
                expected.push_back(m);
        }
        columns.ForEachInSector(count, pivot, u, v, 0.05, sector, triggersOnly, [&got](std::size_t m) { got.push_back(m); });
        ASSERT_EQ(got, expected) << "round " << round;
        kept += expected.size();
        total += count;
    }
    EXPECT_GT(kept, 100u);
    EXPECT_LT(kept, total / 2); // and it does turn keys away
}

// Keys a hair inside and outside each side of the knife's box (the tip, the pivot's side and
// across) are kept exactly as one key at a time keeps them: the quick test in floats that turns
// most keys away first must never drop one the exact test keeps.
TEST(SweepColumns, KeepTheKeysOnTheEdgesOfTheBladesBox) {
    const engine::BladeSweep::Sector s = engine::BladeSweep::SectorOf(0.3, 0.9, 2.5);
    const double mx = std::cos(0.6), my = std::sin(0.6); // along the middle of the turn
    const double thickness = 0.05, radius = 0.1, grown = radius + thickness + s.room;
    const engine::Vector3 pivot{0.25f, -0.5f, 0}, u{1, 0, 0}, v{0, 1, 0};
    struct Edge {
        double along, across;
    };
    const Edge edges[] = {{s.highAlong + grown, 0.3}, {-grown, -0.2}, {1.0, s.across + grown}, {1.5, -(s.across + grown)}};
    std::vector<BoundingSphere> keys;
    for (const Edge& e : edges)
        for (int k = -40; k <= 40; ++k) {
            const double out = k * 1e-7; // outwards, across the edge
            const double a = e.along + (e.across == 0.3 || e.across == -0.2 ? (e.along > 0 ? out : -out) : 0);
            const double c = e.across + (e.along == 1.0 ? out : e.along == 1.5 ? -out : 0);
            keys.push_back({{static_cast<float>(pivot.x + a * mx - c * my), static_cast<float>(pivot.y + a * my + c * mx), 0},
                            static_cast<float>(radius)});
        }
    SweepColumns columns;
    columns.Resize(keys.size());
    for (std::size_t n = 0; n < keys.size(); ++n)
        columns.Set(n, keys[n].center.x - keys[n].radius, keys[n].center.x + keys[n].radius, keys[n], true);
    std::vector<std::size_t> expected, got;
    for (std::size_t m = 0; m < keys.size(); ++m) {
        const engine::Vector3 rel = keys[m].center - pivot;
        if (engine::BladeSweep::MayMeet(s, engine::Vector3::Dot(rel, u), engine::Vector3::Dot(rel, v),
                                        double(keys[m].radius) + thickness))
            expected.push_back(m);
    }
    columns.ForEachInSector(keys.size(), pivot, u, v, thickness, s, false, [&got](std::size_t m) { got.push_back(m); });
    EXPECT_EQ(got, expected);
    EXPECT_GT(expected.size(), keys.size() / 4); // the edges are crossed: some kept,
    EXPECT_LT(expected.size(), keys.size());     // some not
}

// The places left free close up in order, and the sort by low ends (which passes over keys in
// order four at a time) gives the order an insertion one key at a time gives: equal low ends keep
// their order, and a low end that is not a number stays where the insertion leaves it.
TEST(SweepColumns, CloseUpAndSortAsOneKeyAtATime) {
    std::mt19937 rng(21);
    std::uniform_real_distribution<float> at(0.0f, 3.0f);
    for (int round = 0; round < 300; ++round) {
        const std::size_t count = static_cast<std::size_t>(round % 27);
        SweepColumns columns;
        columns.Resize(count);
        std::vector<float> lows;
        std::vector<std::uint32_t> kept;
        for (std::size_t n = 0; n < count; ++n) {
            float low = round % 3 == 0 ? static_cast<float>(n) - at(rng) * 0.3f : std::floor(at(rng) * 4) / 4; // nearly sorted, or ties
            if (n % 13 == 7) low = std::numeric_limits<float>::quiet_NaN();
            columns.Place(n, static_cast<std::uint32_t>(n), {{0, low + 1, 0}, 1}, n % 2 == 0);
            if (n % 5 == 3) continue; // left free below
            kept.push_back(static_cast<std::uint32_t>(n));
            lows.push_back(low);
        }
        for (std::size_t n = 0; n < count; ++n)
            if (n % 5 == 3) columns.Place(n, SweepColumns::kFree, {{0, 0, 0}, 0}, false);
        ASSERT_EQ(columns.CloseUp(count), kept.size());
        // One key at a time.
        bool expectMoved = false;
        for (std::size_t n = 1; n < kept.size(); ++n) {
            if (!(lows[n] < lows[n - 1])) continue;
            expectMoved = true;
            const float low = lows[n];
            const std::uint32_t index = kept[n];
            std::size_t m = n;
            for (; m > 0 && low < lows[m - 1]; --m) {
                lows[m] = lows[m - 1];
                kept[m] = kept[m - 1];
            }
            lows[m] = low;
            kept[m] = index;
        }
        EXPECT_EQ(columns.SortByLow(kept.size()), expectMoved) << "round " << round;
        for (std::size_t n = 0; n < kept.size(); ++n) {
            ASSERT_EQ(columns.index(n), kept[n]) << "round " << round << " place " << n;
            EXPECT_EQ(columns.trigger(n), kept[n] % 2 == 0);
        }
    }
}
