/*
 * Checks how CalcUtils turns a LargeNumber into the short text shown to players. Tables with
 * expected texts pin down chosen examples, roundings and group limits, while ByDefinition works
 * out the same notation step by step as a second opinion. ExpectAsDefined holds both FormatNumber
 * and WriteNumber against that second opinion, and the last test feeds it a very large sweep of
 * values. A change to the notation therefore has to be made in the tables and in ByDefinition
 * together.
 */
#include "core/CalcUtils.h"
#include "core/RemoteData.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <random>
#include <string>
#include <vector>

namespace {
// The value converts implicitly, so a table row can hold a plain number such as 1234 or an
// explicit LargeNumber.
struct Shown { LargeNumber value; const char* text; };

// The failure message gives mantissa and exponent, because the rounded text alone would not tell
// which value was meant.
void ExpectShown(std::initializer_list<Shown> cases) {
    for (const Shown& c : cases) {
        EXPECT_EQ(CalcUtils::FormatNumber(c.value), c.text) << c.value.Mantissa() << "e" << c.value.Exponent();
    }
}

// The notation straight from its definition: the group from the logarithm base 1000, the value
// there rounded to whole hundredths, the two-decimal and scientific forms from LargeNumber.
std::string ByDefinition(const LargeNumber& value) {
    // Zero, negatives and everything else below 10 leave here with two decimals, as do infinities
    // and NaN. NaN fails the comparison, so it needs the IsFinite test to be caught.
    if (value < LargeNumber(10) || !value.IsFinite()) return value.ToFixedString();
    const double log = value.Log(1000.0);
    // Converting a double outside the range of int is undefined, so the range is tested first.
    // INT_MIN stands in for such a logarithm and falls into the scientific form on the next line.
    const int key = log > INT_MIN - 1.0 && log < INT_MAX + 1.0 ? static_cast<int>(log) : INT_MIN;
    if (key < 0 || key > CalcUtils::kLastLetterGroup) return value.ToGeneralString();
    // Takes three powers of ten off for each group. For 1.5 x 10^93 the key is 31, which leaves
    // 1.5 in front of the suffix.
    const LargeNumber left(value.Mantissa(), value.Exponent() - 3 * static_cast<std::int64_t>(key));
    // Working in whole hundredths puts all rounding in one place, with halves going to even: 1125
    // gives 112.5, then 112, then "1.12K". The key is already fixed, so 999.996 becomes 100000
    // hundredths and reads "1000", not "1K".
    const auto hundredths = static_cast<std::uint32_t>((left * LargeNumber(100)).Round().ToDouble());
    std::string text = std::to_string(hundredths / 100);
    // Trailing zeros are dropped: 150 hundredths give "1.5", 100 give "1", and 105 keep the inner
    // zero as "1.05".
    if (hundredths % 100 != 0) {
        text += '.';
        text += static_cast<char>('0' + hundredths % 100 / 10);
        if (hundredths % 10 != 0) text += static_cast<char>('0' + hundredths % 10);
    }
    const int units = static_cast<int>(CalcUtils::units.size());
    if (key < units) return text + CalcUtils::units.at(key);
    // The letters are a two-digit number in base 26 that starts after the named units. Key 31 is
    // 26 past the five units, so 26 / 26 = 1 gives B and 26 % 26 = 0 gives A.
    return text + static_cast<char>('A' + (key - units) / 26) + static_cast<char>('A' + (key - units) % 26);
}

// ASSERT leaves just this helper on a mismatch; the loops that call it carry on with the next
// value.
void ExpectAsDefined(const LargeNumber& value) {
    char buf[CalcUtils::kTextSize];
    const std::string expected = ByDefinition(value);
    ASSERT_EQ(CalcUtils::FormatNumber(value), expected) << value.Mantissa() << "e" << value.Exponent();
    ASSERT_EQ(std::string(buf, CalcUtils::WriteNumber(value, buf)), expected);
}

// A locale that writes decimal commas, as a German device would.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};
} // namespace

TEST(CalcUtils, UnitsAndLetterBase) {
    EXPECT_EQ(CalcUtils::charA, 97);
    ASSERT_EQ(CalcUtils::units.size(), 5u);
    EXPECT_EQ(CalcUtils::units.at(0), "");
    EXPECT_EQ(CalcUtils::units.at(1), "K");
    EXPECT_EQ(CalcUtils::units.at(4), "T");
}

// The notation is read with lower-case letter groups but shown in capitals. A bare 4 is below 10,
// so it gains two decimals.
TEST(CalcUtils, FormatsTheReadNotationExamples) {
    struct Case { const char* read; const char* shown; };
    const Case cases[] = {
        {"4", "4.00"},   {"8K", "8K"},     {"750K", "750K"},     {"16M", "16M"},  {"2T", "2T"},
        {"6aa", "6AA"},  {"256ab", "256AB"}, {"1.28ac", "1.28AC"}, {"3.2ad", "3.2AD"},
    };
    for (const Case& c : cases) EXPECT_EQ(CalcUtils::FormatNumber(RemoteData::ConvertStringToLargeNumber(c.read)), c.shown) << c.read;
}

TEST(CalcUtils, FormatsTheValueExamples) {
    ExpectShown({
        {10, "10"},
        {12.5, "12.5"},
        {999.99, "999.99"},
        {1000, "1K"},
        {1234, "1.23K"},
        {1500, "1.5K"},
        {12345.6, "12.35K"},
        {LargeNumber(1.0, 6), "1M"},
        {LargeNumber(2.5, 9), "2.5B"},
        {LargeNumber(1.0, 33), "1AG"},
        {LargeNumber(4.2, 45), "4.2AK"},
        {LargeNumber(1.0, 90), "1AZ"},
        {LargeNumber(1.5, 93), "1.5BA"},
    });
}

TEST(CalcUtils, FormatsTheEdgeCases) {
    ExpectShown({
        {0, "0.00"},
        {5, "5.00"},
        {9.994, "9.99"},
        {9.996, "10.00"},
        {9.999, "10.00"},
        {10, "10"},
        {10.01, "10.01"},
        {1000, "1K"},
        {LargeNumber(1.0, 15), "1AA"},
        {999.996, "1000"},       // the group is chosen before rounding
        {999996, "1000K"},
        {1125, "1.12K"},         // halves to even
        {1145, "1.14K"},
        {1155, "1.16K"},
        {-5, "-5.00"},           // negatives always take the two-decimal form
        {LargeNumber(-3.0, 12), "-3000000000000.00"},
        {LargeNumber(1.0, 18), "1AB"},
        {LargeNumber(1.0, 96), "1BB"},
    });
}

// Key 680 is the last pair: 680 - 5 = 675 = 25 x 26 + 25, which is ZZ.
TEST(CalcUtils, TwoLetterGroupsCountFromAA) {
    struct Case { int key; const char* suffix; };
    const Case cases[] = {{5, "AA"}, {6, "AB"}, {30, "AZ"}, {31, "BA"}, {32, "BB"}, {680, "ZZ"}};
    for (const Case& c : cases) EXPECT_EQ(CalcUtils::FormatNumber(LargeNumber(2.0, 3 * c.key)), std::string("2") + c.suffix) << c.key;
}

// 10^309 no longer fits a double, so the group has to come from mantissa and exponent. Key 103 is
// 98 past the units, and 98 = 3 x 26 + 20 gives DU.
TEST(CalcUtils, ValuesBeyondDoubleRangeStillShowTheirGroup) {
    EXPECT_EQ(CalcUtils::FormatNumber(LargeNumber(1.5, 309)), "1.5DU");
    EXPECT_EQ(CalcUtils::FormatNumber(LargeNumber(7.0, 3000)), "7E+3000"); // past ZZ
    EXPECT_EQ(CalcUtils::FormatNumber(LargeNumber(5) / LargeNumber(0)), "inf");
}

TEST(CalcUtils, WritesAPointWhateverTheDeviceLanguage) {
    // The locale object takes ownership of the facet, so there is no matching delete. C++ streams
    // follow this global locale, while C functions such as printf and strtod follow setlocale,
    // hence the two separate changes.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // Copied into a string because a later setlocale call may overwrite the buffer it returns.
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    // The first name installed on the machine wins. If none is, the C locale stays as it was and
    // the C++ locale alone is changed.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE"}) {
        if (std::setlocale(LC_ALL, name)) break;
    }
    ExpectShown({{2.5, "2.50"}, {12.5, "12.5"}, {1234, "1.23K"}, {1234567, "1.23M"}});
    EXPECT_EQ(RemoteData::ConvertStringToLargeNumber("1.5K"), LargeNumber(1.5, 3));
    // Both locales belong to the whole process, so they are put back for the tests that run
    // afterwards.
    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previous);
}

// The rows sit just on either side of a change: 999.994 stays "999.99" but 999.995 becomes "1000",
// and 10^2043 has key 681, one past ZZ, so it turns scientific.
TEST(CalcUtils, FormatsTheRoundingAndGroupBoundaries) {
    const double inf = std::numeric_limits<double>::infinity();
    ExpectShown({
        {9.995, "9.99"},          // 9.99499999... in binary
        {9.985, "9.98"},
        {0.125, "0.12"},          // an exact half: to the even hundredth
        {0.375, "0.38"},
        {-0.001, "-0.00"},
        {-9.999, "-10.00"},
        {LargeNumber(1.0, -400), "0.00"},
        {LargeNumber(-1.0, -324), "-0.00"},
        {10.005, "10.01"},
        {999.995, "1000"},
        {999.994, "999.99"},
        {LargeNumber(9.99995, 5), "1000K"},
        {LargeNumber(9.99994, 5), "999.99K"},
        {LargeNumber(9.9899999, 5), "999K"},       // 99899.999 hundredths
        {LargeNumber(9.98994, 5), "998.99K"},
        {LargeNumber(9.99, 5), "999K"},
        {LargeNumber(1.0, 3), "1K"},
        {LargeNumber(1.0, 12), "1T"},
        {LargeNumber(9.99999, 14), "1000T"},
        {LargeNumber(1.0, 2040), "1ZZ"},
        {LargeNumber(9.99, 2042), "999ZZ"},
        {LargeNumber(1.0, 2043), "1E+2043"},
        {LargeNumber(-2.5, 30), "-2499999999999999908974073741312.00"}, // every digit of the double
        {LargeNumber(inf, 0), "inf"},
        {LargeNumber(-inf, 0), "-inf"},
        {LargeNumber(std::numeric_limits<double>::quiet_NaN(), 0), "nan"},
    });
}

// Every hundredth of the first groups, the top of every group, and random values of every size
// and sign read exactly as the definition gives them.
TEST(CalcUtils, EveryValueReadsAsTheDefinitionGivesIt) {
    // h / 100.0 runs from 10.00 to 999.99. The last call covers 1.000 to 99.999 in group ZZ in
    // steps of a thousandth, so it meets rounding as well.
    for (int h = 1000; h < 100000; ++h) {
        ExpectAsDefined(LargeNumber(h / 100.0));
        ExpectAsDefined(LargeNumber(h / 100.0, 3));
        ExpectAsDefined(LargeNumber(h / 100.0, 3 * 100));
        ExpectAsDefined(LargeNumber(h * 1e-5, 3 * 680 + 2));
    }
    // The exponents reach from values that print as 0.00, through all the letter groups, to past
    // the last one at 10^2043.
    for (std::int64_t e = -400; e <= 2100; ++e) {
        double m = 10.0;
        for (int step = 0; step < 40; ++step) {
            // Steps down through the 40 doubles nearest below 10, where rounding up to a full 10
            // is most likely to go wrong.
            m = std::nextafter(m, 0.0);
            ExpectAsDefined(LargeNumber(m, e));
            ExpectAsDefined(LargeNumber(-m, e));
        }
        for (double edge : {1.0, 9.99, 9.98999999999, 9.995, 9.9949999999, 9.9999999999}) ExpectAsDefined(LargeNumber(edge, e));
    }
    // The fixed seed repeats the same values on each run with the same library, so a failure can
    // be reproduced.
    std::mt19937_64 rng(9995);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_real_distribution<double> small(-12.0, 12.0);
    std::uniform_int_distribution<std::int64_t> exponent(-30, 2100);
    std::uniform_int_distribution<int> cents(-100000, 100000);
    for (int i = 0; i < 400000; ++i) {
        ExpectAsDefined(LargeNumber(mantissa(rng), exponent(rng)));
        ExpectAsDefined(LargeNumber(small(rng)));
        ExpectAsDefined(LargeNumber(cents(rng) / 1000.0)); // thousandths: halves of a hundredth
    }
}
