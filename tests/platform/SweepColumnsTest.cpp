#include "platform/SweepColumns.h"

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
