#include "core/CalcUtils.h"
#include "core/RemoteData.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

namespace {
struct Shown { LargeNumber value; const char* text; };

void ExpectShown(std::initializer_list<Shown> cases) {
    for (const Shown& c : cases) {
        EXPECT_EQ(CalcUtils::FormatNumber(c.value), c.text) << c.value.Mantissa() << "e" << c.value.Exponent();
    }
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

TEST(CalcUtils, TwoLetterGroupsCountFromAA) {
    struct Case { int key; const char* suffix; };
    const Case cases[] = {{5, "AA"}, {6, "AB"}, {30, "AZ"}, {31, "BA"}, {32, "BB"}, {680, "ZZ"}};
    for (const Case& c : cases) EXPECT_EQ(CalcUtils::FormatNumber(LargeNumber(2.0, 3 * c.key)), std::string("2") + c.suffix) << c.key;
}

TEST(CalcUtils, ValuesBeyondDoubleRangeStillShowTheirGroup) {
    EXPECT_EQ(CalcUtils::FormatNumber(LargeNumber(1.5, 309)), "1.5DU");
    EXPECT_EQ(CalcUtils::FormatNumber(LargeNumber(7.0, 3000)), "7E+3000"); // past ZZ
    EXPECT_EQ(CalcUtils::FormatNumber(LargeNumber(5) / LargeNumber(0)), "inf");
}

TEST(CalcUtils, WritesAPointWhateverTheDeviceLanguage) {
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE"}) {
        if (std::setlocale(LC_ALL, name)) break;
    }
    ExpectShown({{2.5, "2.50"}, {12.5, "12.5"}, {1234, "1.23K"}, {1234567, "1.23M"}});
    EXPECT_EQ(RemoteData::ConvertStringToLargeNumber("1.5K"), LargeNumber(1.5, 3));
    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previous);
}
