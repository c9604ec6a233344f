#include "core/CalcUtils.h"

#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

const int CalcUtils::charA = 97;
const std::map<int, std::string> CalcUtils::units = {{0, ""}, {1, "K"}, {2, "M"}, {3, "B"}, {4, "T"}};

namespace {
// Truncation towards zero; an infinite or out-of-range logarithm gives the lowest int, as the
// x86 conversion does.
int TruncateToInt(double x) {
    if (!(x > static_cast<double>(INT_MIN) - 1.0 && x < static_cast<double>(INT_MAX) + 1.0)) return INT_MIN;
    return static_cast<int>(x);
}

std::size_t WriteHundredths(char* out, std::uint32_t hundredths) {
    char* p = std::to_chars(out, out + 16, hundredths / 100).ptr;
    const std::uint32_t cents = hundredths % 100;
    if (cents != 0) {
        *p++ = '.';
        *p++ = static_cast<char>('0' + cents / 10);
        if (cents % 10 != 0) *p++ = static_cast<char>('0' + cents % 10);
    }
    return static_cast<std::size_t>(p - out);
}

// Below 10: what LargeNumber::WriteFixed writes. Under a million, a hundredth is far coarser than
// the rounding of the product below, so unless the hundredths land right next to a half, the
// nearest whole number of them is the digit the exact decimal expansion rounds to.
std::size_t WriteBelowTen(const LargeNumber& value, char* buf) {
    if (value.IsZero() || !value.IsFinite()) return value.WriteFixed(buf);
    const double x = value.ToDouble();
    const double y = std::fabs(x) * 100.0;
    if (!(y < 1e8)) return value.WriteFixed(buf);
    const double whole = std::floor(y);
    const double fraction = y - whole;
    if (std::fabs(fraction - 0.5) < 1e-6) return value.WriteFixed(buf);
    const auto cents = static_cast<std::uint32_t>(whole) + (fraction > 0.5 ? 1u : 0u);
    char* p = buf;
    if (std::signbit(x)) *p++ = '-';
    p = std::to_chars(p, p + 16, cents / 100).ptr;
    *p++ = '.';
    *p++ = static_cast<char>('0' + cents / 10 % 10);
    *p++ = static_cast<char>('0' + cents % 10);
    return static_cast<std::size_t>(p - buf);
}

// The group (power of 1000) of a finite value of at least 10 and its value there in whole
// hundredths; false past the last group with letters. The logarithm that defines the group is
// needed only next to a group's upper end: elsewhere the group is exponent / 3, as no rounding
// of that logarithm comes near a whole number (mantissas below 9.99 keep it 1.4e-4 away).
bool GroupOf(const LargeNumber& value, int& key, double& hundredths) {
    const double m = value.Mantissa();
    const std::int64_t e = value.Exponent();
    const int rest = static_cast<int>(e % 3);
    if (e >= 1 && e <= CalcUtils::kLargestExponent && m >= 1.0 && m < (rest == 2 ? 9.99 : 10.0)) {
        key = static_cast<int>(e / 3);
        // What (value / 1000^key x 100).Round() comes to: m x 10^(rest + 2) rounded half to even.
        hundredths = LargeNumber::RoundHalfEven(m * LargeNumber::PowerOfTen(rest + 2));
        return true;
    }
    key = TruncateToInt(value.Log(1000.0));
    if (key < 0 || key > CalcUtils::kLastLetterGroup) return false;
    // Dividing by 1000^key is an exact shift of the exponent: 1000^key normalises to 1 x 10^(3 key).
    const LargeNumber left(m, e - 3 * static_cast<std::int64_t>(key));
    hundredths = (left * LargeNumber(100)).Round().ToDouble();
    return true;
}

// units as a plain array, read once.
const std::array<std::string_view, 5>& UnitLetters() {
    static const std::array<std::string_view, 5> letters = [] {
        std::array<std::string_view, 5> a{};
        for (const auto& [key, text] : CalcUtils::units) a[static_cast<std::size_t>(key)] = text;
        return a;
    }();
    return letters;
}
} // namespace

std::size_t CalcUtils::WriteNumber(const LargeNumber& value, char* buf) {
    if (value < LargeNumber(10) || !value.IsFinite()) return WriteBelowTen(value, buf);
    int key = 0;
    double hundredths = 0;
    // Past ZZ (10^2043) there are no letters left: scientific form.
    if (!GroupOf(value, key, hundredths)) return value.WriteGeneral(buf);
    // Whole hundredths, below 10^6: written straight, which is what the general text of
    // hundredths / 100 reads (at most two decimals, trailing zeros dropped).
    std::size_t len = WriteHundredths(buf, static_cast<std::uint32_t>(hundredths));
    const int unitCount = static_cast<int>(units.size());
    if (key < unitCount) {
        const std::string_view unit = UnitLetters()[static_cast<std::size_t>(key)];
        std::memcpy(buf + len, unit.data(), unit.size());
        len += unit.size();
    } else {
        const int n = key - unitCount;
        buf[len++] = static_cast<char>(charA + n / 26 - ('a' - 'A'));
        buf[len++] = static_cast<char>(charA + n % 26 - ('a' - 'A'));
    }
    return len;
}

std::string CalcUtils::FormatNumber(LargeNumber value) {
    char buf[kTextSize];
    return std::string(buf, WriteNumber(value, buf));
}
