/*
 * Checks LargeNumber, a decimal number kept as a double mantissa and a 64-bit exponent.
 * Normalising comes first, since the later tests compare results as normalised pairs; arithmetic,
 * ordering, rounding, logarithm, conversion and text follow. Expected values are nearly all exact,
 * so a change in the order of the floating-point steps inside the class can fail a test even when
 * the result is off by one last digit. Infinity and NaN are carried along as mantissas instead of
 * raising errors, and several tests fix how they behave.
 */
#include "core/LargeNumber.h"
#include "../support/LargeNumberPrint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>


namespace {
// Zero has the single form (0, 0); any other value needs a mantissa of size 1 up to but not
// including 10. Infinity and NaN give false, so use it for finite results.
bool IsNormalised(const LargeNumber& n) {
    const double a = std::fabs(n.Mantissa());
    return (n.Mantissa() == 0.0 && n.Exponent() == 0) || (a >= 1.0 && a < 10.0);
}
// The neighbouring double towards zero, which is the lower one for a positive x. The callers pass
// positive values and apply the sign afterwards.
double Below(double x) { return std::nextafter(x, 0.0); }
double Above(double x) { return std::nextafter(x, std::numeric_limits<double>::infinity()); }
} // namespace

// Some expected mantissas are written as divisions, such as 0.05 / 1e-2, because the quotient need
// not be the same double as the literal 5.0. In a plain case, 750 x 10^3 moves two places to 7.5 x
// 10^5.
TEST(LargeNumber, NormalisesPairsAsTheRulesSay) {
    struct Case { double m; std::int64_t e; double mantissa; std::int64_t exponent; };
    const Case cases[] = {
        {5.0, 0, 5.0, 0},          {1.0, 7, 1.0, 7},           {12.5, 0, 1.25, 1},
        {750.0, 3, 7.5, 5},        {256.0, 18, 2.56, 20},      {0.05, 0, 0.05 / 1e-2, -2},
        {-3.0, 0, -3.0, 0},        {-12.0, 4, -1.2, 5},        {-0.5, 0, -0.5 / 0.1, -1},
        {0.0, 5, 0.0, 0},          {-0.0, -3, 0.0, 0},         {1e308, 0, 1.0, 308},
        {123456789.0, -2, 1.23456789, 6},
    };
    for (const Case& c : cases) {
        const LargeNumber n(c.m, c.e);
        EXPECT_EQ(n.Mantissa(), c.mantissa) << c.m << "e" << c.e;
        EXPECT_EQ(n.Exponent(), c.exponent) << c.m << "e" << c.e;
    }
    // -0.0 compares equal to 0.0, so the table cannot tell them apart; signbit can.
    EXPECT_FALSE(std::signbit(LargeNumber(-0.0, 3).Mantissa()));
}

// An infinity or NaN cannot be scaled into [1, 10), so the pair is kept just as given, exponent
// included.
TEST(LargeNumber, LeavesNonFiniteMantissasAndTheirExponentUnchanged) {
    const double inf = std::numeric_limits<double>::infinity();
    const LargeNumber a(inf, 12), b(-inf, -3), c(std::nan(""), 4);
    EXPECT_EQ(a.Mantissa(), inf);
    EXPECT_EQ(a.Exponent(), 12);
    EXPECT_EQ(b.Mantissa(), -inf);
    EXPECT_EQ(b.Exponent(), -3);
    EXPECT_TRUE(std::isnan(c.Mantissa()));
    EXPECT_EQ(c.Exponent(), 4);
}

// 5e-324 is the smallest positive double, and 10^-324 itself rounds to zero as a double. Dividing
// by that power would give infinity, so such mantissas need more than the one plain division.
TEST(LargeNumber, NormalisesSubnormalMantissas) {
    for (double m : {5e-324, 1e-323, 3e-320, 2.2e-310, -7e-315}) {
        const LargeNumber n(m, 0);
        EXPECT_TRUE(IsNormalised(n)) << m;
        EXPECT_LE(n.Exponent(), -308) << m;
    }
    EXPECT_EQ(LargeNumber(5e-324, 0).Exponent(), -324);
}

// Next to a power of ten, log10 in double may land on the wrong side; the mantissa must still end
// up in [1, 10) and be the original divided by the right power.
TEST(LargeNumber, ValuesNextToEveryPowerOfTenAreNormalisedWithoutChangingValue) {
    // For each power, the value itself and its two neighbouring doubles are tried with both signs.
    for (int t = -307; t <= 308; ++t) {
        const double p = LargeNumber::PowerOfTen(t);
        for (double sign : {1.0, -1.0}) {
            const LargeNumber exact(sign * p, 0);
            EXPECT_EQ(exact.Mantissa(), sign * 1.0) << t;
            EXPECT_EQ(exact.Exponent(), t);

            const double below = sign * Below(p);
            // The given exponent of 5 must simply be added to the one found while normalising; the
            // case above the power does the same with -5.
            const LargeNumber low(below, 5);
            EXPECT_TRUE(IsNormalised(low)) << below;
            // The quotient may round to exactly 10: that is the same value as 1 x 10^t.
            const double quotient = below / LargeNumber::PowerOfTen(t - 1);
            const bool atTen = std::fabs(quotient) == 10.0;
            // If the division rounds to 10, the number moves up a decade: mantissa 1 with exponent
            // t, instead of 10 with t - 1.
            EXPECT_EQ(low.Exponent(), (atTen ? t : t - 1) + 5) << below;
            EXPECT_EQ(low.Mantissa(), atTen ? sign : quotient) << below;

            const double above = sign * Above(p);
            const LargeNumber high(above, -5);
            EXPECT_TRUE(IsNormalised(high)) << above;
            EXPECT_EQ(high.Exponent(), t - 5) << above;
            EXPECT_EQ(high.Mantissa(), above / p * sign * sign) << above;
        }
    }
}

TEST(LargeNumber, EveryPowerOfTwoNormalisesToTheRightDecade) {
    // These are the powers of two among the normal doubles, and ldexp gives them exactly. They
    // spread over all decades, with no special closeness to powers of ten.
    for (int b = -1022; b <= 1023; ++b) {
        const double x = std::ldexp(1.0, b);
        const LargeNumber n(x, 0);
        ASSERT_TRUE(IsNormalised(n)) << b;
        const int t = static_cast<int>(n.Exponent());
        EXPECT_LE(LargeNumber::PowerOfTen(t), x) << b;
        // The upper bound needs the power t + 1, so it is tested just while that stays within
        // kMaxPower.
        if (t < LargeNumber::kMaxPower) {
            EXPECT_LT(x, LargeNumber::PowerOfTen(t + 1)) << b;
        }
    }
}

// The sum keeps 15 significant digits, so at 10^15 the smallest step is 10. Adding 5 is half a
// step and goes to the even side, back to 10^15; adding 15 is one and a half steps and gives
// 1000000000000020.
TEST(LargeNumber, AddsWithFifteenDigitsAndDropsWhatIsOverSeventeenOrdersSmaller) {
    struct Case { LargeNumber a, b; double sum; };
    const Case cases[] = {
        {2, 3, 5.0},
        {5, 5, 10.0},
        {LargeNumber(1.0, 18), 1, 1e18},             // 18 orders apart: skipped
        {1, LargeNumber(1.0, 18), 1e18},
        {LargeNumber(1.0, 17), 1, 1e17},             // 15 significant digits kept
        {LargeNumber(1.0, 14), 1, 100000000000001.0},
        {LargeNumber(1.0, 15), 5, 1e15},             // ...000.5 rounds to the even neighbour
        {LargeNumber(1.0, 15), 15, 1000000000000020.0},
        {0, LargeNumber(7.0, 40), 7e40},
        {LargeNumber(7.0, 40), 0, 7e40},
        {5, -3, 2.0},
        {3, -5, -2.0},
        {10, -10, 0.0},
    };
    for (const Case& c : cases) {
        const LargeNumber s = c.a + c.b;
        EXPECT_TRUE(IsNormalised(s));
        EXPECT_EQ(s.ToDouble(), c.sum) << c.a.ToDouble() << " + " << c.b.ToDouble();
    }
    EXPECT_EQ(LargeNumber(1.0, 18) + 1, LargeNumber(1.0, 18));
    EXPECT_EQ(LargeNumber(1.0, 14) + 1, LargeNumber(1.00000000000001, 14));
    EXPECT_EQ(LargeNumber(10) - LargeNumber(10), LargeNumber());
    EXPECT_EQ(LargeNumber(7) - LargeNumber(3), LargeNumber(4));
}

// The distance between these exponents does not fit into 64 bits, and signed overflow is
// undefined. Addition must therefore find the bigger operand without relying on a plain
// subtraction; even 5 minus kMin is too large.
TEST(LargeNumber, AddingValuesWithExponentsAtTheFarEndsKeepsTheBiggerOne) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(LargeNumber(2.0, kMax) + LargeNumber(3.0, kMin), LargeNumber(2.0, kMax));
    EXPECT_EQ(LargeNumber(3.0, kMin) + LargeNumber(2.0, kMax), LargeNumber(2.0, kMax));
    EXPECT_EQ(LargeNumber(-2.0, 5) + LargeNumber(3.0, kMin), LargeNumber(-2.0, 5));
}

// Division multiplies by the reciprocal, which shows in the last digit. For 1 / 3 the expected
// mantissa is therefore spelled out as 1.0 / 3.0 / 0.1, with exponent -1.
TEST(LargeNumber, MultipliesAndDividesThroughTheReciprocal) {
    EXPECT_EQ(LargeNumber(2) * LargeNumber(3), LargeNumber(6));
    EXPECT_EQ(LargeNumber(5) * LargeNumber(4), LargeNumber(2.0, 1));
    EXPECT_EQ(LargeNumber(1.0, 20) * LargeNumber(1.0, 30), LargeNumber(1.0, 50));
    EXPECT_EQ(LargeNumber(-2.5, 3) * LargeNumber(4), LargeNumber(-1.0, 4));
    EXPECT_EQ(LargeNumber(0) * LargeNumber(9.0, 99), LargeNumber());
    EXPECT_EQ(LargeNumber(6) / LargeNumber(3), LargeNumber(2));
    EXPECT_EQ(LargeNumber(1) / LargeNumber(3), LargeNumber(1.0 / 3.0 / 0.1, -1));
    EXPECT_EQ(LargeNumber(1.5, 93) / LargeNumber(1.0, 90), LargeNumber(1.5, 3));
    EXPECT_EQ(LargeNumber(1.0, 5).Reciprocal(), LargeNumber(1.0, -5));
}

// Dividing by zero does not throw. The result stays non-finite through later sums, products and
// rounding, so a caller can test IsFinite once at the end.
TEST(LargeNumber, DivisionByZeroCarriesANonFiniteMantissa) {
    const LargeNumber broken = LargeNumber(5) / LargeNumber(0);
    EXPECT_FALSE(broken.IsFinite());
    EXPECT_FALSE((broken + 1).IsFinite());
    EXPECT_FALSE((broken * 2).IsFinite());
    EXPECT_FALSE(broken.Round().IsFinite());
}

// Exponents alone settle the order just for two positive numbers. Two negatives turn it round:
// -10^9 is less than -10^2. Zero is stored with exponent 0, so against 10^-30 the mantissa has to
// decide.
TEST(LargeNumber, ComparesAsTheRealNumbersTheyStandFor) {
    struct Case { LargeNumber a, b; bool less; };
    const Case cases[] = {
        {LargeNumber(9.0, 4), LargeNumber(1.0, 5), true},
        {LargeNumber(1.0, 5), LargeNumber(9.0, 4), false},
        {LargeNumber(2.0, 7), LargeNumber(3.0, 7), true},
        {LargeNumber(9.0, -3), LargeNumber(1.0, -2), true},  // fractions: negative exponents order too
        {LargeNumber(1.0, -2), LargeNumber(9.0, -3), false},
        {LargeNumber(5.0, -1), LargeNumber(1.0, 0), true},
        {LargeNumber(-1.0, 9), LargeNumber(1.0, 2), true},
        {LargeNumber(1.0, 2), LargeNumber(-1.0, 9), false},
        {LargeNumber(-1.0, 9), LargeNumber(-1.0, 2), true},  // both negative: larger exponent is smaller
        {LargeNumber(-3.0, 2), LargeNumber(-2.0, 2), true},
        {LargeNumber(0), LargeNumber(1.0, -30), true},
        {LargeNumber(-1.0, -30), LargeNumber(0), true},
        {LargeNumber(0), LargeNumber(-5), false},
        {LargeNumber(4), LargeNumber(4), false},
        {LargeNumber(1e300) * LargeNumber(1e300), LargeNumber(5) / LargeNumber(0), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a < c.b, c.less) << c.a.ToGeneralString() << " < " << c.b.ToGeneralString();
        EXPECT_EQ(c.b > c.a, c.less);
        // Treating >= as the opposite of < holds for the rows here but not for NaN, where both are
        // false; NaN is checked separately below.
        EXPECT_EQ(c.a >= c.b, !c.less);
    }
    EXPECT_TRUE(LargeNumber(4) <= LargeNumber(4));
    EXPECT_TRUE(LargeNumber(4) >= LargeNumber(4));
    const LargeNumber nan(std::nan(""), 0);
    EXPECT_FALSE(nan < LargeNumber(1));
    EXPECT_FALSE(LargeNumber(1) < nan);
    EXPECT_FALSE(nan <= nan);
    EXPECT_EQ(LargeNumber::Min(LargeNumber(3.0, 8), LargeNumber(2.0, 9)), LargeNumber(3.0, 8));
    EXPECT_EQ(LargeNumber::Min(LargeNumber(-3.0, 8), LargeNumber(2.0, 1)), LargeNumber(-3.0, 8));
}

// A half goes to the even neighbour, so 0.5 and 2.5 round down while 1.5 and 3.5 round up. The
// rows around 10^16 and 10^17 must come back untouched.
TEST(LargeNumber, RoundsHalvesToEven) {
    struct Case { LargeNumber value; LargeNumber rounded; };
    const Case cases[] = {
        {0.5, 0},   {1.5, 2},   {2.5, 2},   {-2.5, -2},  {3.5, 4},      {0.6, 1},
        {0.05, 0},  {0.004, 0}, {12345.5, 12346},        {12344.5, 12344},
        {LargeNumber(1.2345678, 17), LargeNumber(1.2345678, 17)},       // no fraction left
        {LargeNumber(1.25, 16), LargeNumber(1.25, 16)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.Round(), c.rounded) << c.value.ToGeneralString();
}

// The whole part of this logarithm picks the unit group in the number format. A result slightly
// under k for 1000^k would put the value one group too low, whereas slightly over does no harm.
TEST(LargeNumber, LogarithmToBase1000NeverFallsBelowAWholePower) {
    // The factor ln 10 / ln 1000 comes out a little above one third. Multiplied by 9 it gives
    // 3.0000000000000004, on the harmless side of 3.
    EXPECT_EQ(2.302585092994046 / std::log(1000.0), 0.33333333333333337);
    EXPECT_EQ(LargeNumber(1000).Log(1000.0), 1.0);
    EXPECT_EQ(LargeNumber(1.0, 9).Log(1000.0), 3.0000000000000004);
    for (int k = 1; k <= 400; ++k) EXPECT_GE(LargeNumber(1.0, 3 * k).Log(1000.0), k) << k;
    EXPECT_TRUE(std::isnan(LargeNumber(5).Log(0.0)));
    EXPECT_NEAR(LargeNumber(1024).Log(2.0), 10.0, 1e-12);
}

// Values too large for a double become infinity and values too small become zero, keeping the sign
// of the infinity. The smallest subnormal must survive the round trip, although 10^-324 alone
// would round to zero.
TEST(LargeNumber, ConvertsToDoubleWithWholeAmountsSnapped) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(LargeNumber(7.0, 2).ToDouble(), 700.0);
    EXPECT_EQ(LargeNumber(1.23, 2).ToDouble(), 123.0);
    EXPECT_EQ(LargeNumber(12345.6).ToDouble(), 12345.6);
    EXPECT_EQ(LargeNumber(1.0, 309).ToDouble(), inf);
    EXPECT_EQ(LargeNumber(-1.0, 400).ToDouble(), -inf);
    EXPECT_EQ(LargeNumber(1.0, -400).ToDouble(), 0.0);
    EXPECT_EQ(LargeNumber(5e-324, 0).ToDouble(), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(LargeNumber(-5e-324, 0).ToDouble(), -std::numeric_limits<double>::denorm_min());
    EXPECT_TRUE(std::isnan(LargeNumber(std::nan(""), 3).ToDouble()));
    EXPECT_EQ(LargeNumber(0).ToDouble(), 0.0);
}

// The fixed text goes through double, so 1.5 x 10^25 shows the digits of the nearest double and
// 4.2 x 10^400 reads "inf". The general text keeps both as mantissa and exponent; small exponents
// such as 10^20 and 10^-5 are still written out in full.
TEST(LargeNumber, WritesFixedAndGeneralTexts) {
    struct Case { LargeNumber value; const char* fixed; const char* general; };
    const Case cases[] = {
        {0, "0.00", "0"},
        {5, "5.00", "5"},
        {9.994, "9.99", "9.994"},
        {9.996, "10.00", "9.996"},
        {-1.5, "-1.50", "-1.5"},
        {10, "10.00", "10"},
        {10.009999999999998, "10.01", "10.01"},
        {12.5, "12.50", "12.5"},
        {1234, "1234.00", "1234"},
        {LargeNumber(1.0, 20), "100000000000000000000.00", "100000000000000000000"},
        {LargeNumber(1.23456789012345678, -5), "0.00", "0.0000123456789012346"},
        {LargeNumber(1.5, 25), "15000000000000002432696320.00", "1.5E+25"},
        {LargeNumber(-2.0, -7), "-0.00", "-2E-7"},
        {LargeNumber(4.2, 400), "inf", "4.2E+400"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToFixedString(), c.fixed);
        EXPECT_EQ(c.value.ToGeneralString(), c.general);
    }
}
