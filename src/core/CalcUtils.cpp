#include "core/CalcUtils.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>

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
} // namespace

std::string CalcUtils::FormatNumber(LargeNumber value) {
    char buf[LargeNumber::kTextBufferSize + 8];
    if (value < LargeNumber(10) || !value.IsFinite()) return std::string(buf, value.WriteFixed(buf));

    const int key = TruncateToInt(value.Log(1000.0));
    const int unitCount = static_cast<int>(units.size());
    const int n = key - unitCount;
    if (key < 0 || key > kLastLetterGroup) {
        // Past ZZ (10^2043) there are no letters left: scientific form.
        return std::string(buf, value.WriteGeneral(buf));
    }
    // Dividing by 1000^key is an exact shift of the exponent: 1000^key normalises to 1 x 10^(3 key).
    LargeNumber left(value.Mantissa(), value.Exponent() - 3 * static_cast<std::int64_t>(key));
    // Whole hundredths, below 10^6: written straight, which is what the general text of
    // hundredths / 100 reads (at most two decimals, trailing zeros dropped).
    const double hundredths = (left * LargeNumber(100)).Round().ToDouble();
    std::size_t len = WriteHundredths(buf, static_cast<std::uint32_t>(hundredths));
    if (key < unitCount) {
        const std::string& unit = units.find(key)->second;
        std::memcpy(buf + len, unit.data(), unit.size());
        len += unit.size();
    } else {
        buf[len++] = static_cast<char>(charA + n / 26 - ('a' - 'A'));
        buf[len++] = static_cast<char>(charA + n % 26 - ('a' - 'A'));
    }
    return std::string(buf, len);
}
