#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using engine::Random;

TEST(Random, TheSameSeedGivesTheSameSequence) {
    Random a(42), b(42), c(43);
    std::vector<int> sa, sb, sc;
    for (int i = 0; i < 50; ++i) {
        sa.push_back(a.Range(0, 1000));
        sb.push_back(b.Range(0, 1000));
        sc.push_back(c.Range(0, 1000));
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
    a.SetSeed(42);
    EXPECT_EQ(a.Range(0, 1000), sa[0]);
}

TEST(Random, RangeExcludesMaxAndReachesEveryOtherValue) {
    Random r(7);
    std::vector<int> seen(5, 0);
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        ++seen[static_cast<std::size_t>(v + 2)];
    }
    for (int n : seen) EXPECT_GT(n, 300);
}

TEST(Random, EdgeRanges) {
    Random r(1);
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
    EXPECT_EQ(r.Range(9, 10), 9);
    for (int i = 0; i < 100; ++i) EXPECT_LT(r.Range(INT_MIN, INT_MAX), INT_MAX);
}
