/*
 * Writes and reads UTC times as fixed-width ISO text. Parsing moves one position through the text
 * with Digits and Expect, and gives no value at the first mismatch. Writing keeps milliseconds
 * while reading accepts up to seven fraction digits, so a round trip drops anything finer than a
 * millisecond.
 */
#include "platform/core/IsoUtcText.h"

#include <cctype>
#include <cstdio>

namespace engine {

namespace {
// Reads exactly `digits` decimal digits at `pos`, moving past them.
std::optional<int> Digits(std::string_view text, std::size_t& pos, std::size_t digits) {
    if (pos + digits > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        const char c = text[pos + i];
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    pos += digits;
    return value;
}

// Moves only on a match, so a failed call can also serve as a test for an optional character.
bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}
} // namespace

std::string FormatIsoUtc(DateTime utc) {
    // Cut, not rounded: 1,239,999 ticks past the second give 123.
    const std::int64_t millis = utc.TicksCount() % DateTime::kTicksPerSecond / 10'000;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.Year(), utc.Month(), utc.Day(), utc.Hour(),
                  utc.Minute(), utc.Second(), static_cast<int>(millis));
    return buf;
}

std::optional<DateTime> ParseIsoUtc(std::string_view text) {
    std::size_t pos = 0;
    auto year = Digits(text, pos, 4);
    if (!year || !Expect(text, pos, '-')) return std::nullopt;
    auto month = Digits(text, pos, 2);
    if (!month || !Expect(text, pos, '-')) return std::nullopt;
    auto day = Digits(text, pos, 2);
    if (!day || !Expect(text, pos, 'T')) return std::nullopt;
    auto hour = Digits(text, pos, 2);
    if (!hour || !Expect(text, pos, ':')) return std::nullopt;
    auto minute = Digits(text, pos, 2);
    if (!minute || !Expect(text, pos, ':')) return std::nullopt;
    auto second = Digits(text, pos, 2);
    if (!second) return std::nullopt;

    std::int64_t fraction = 0;
    if (Expect(text, pos, '.')) {
        std::int64_t scale = DateTime::kTicksPerSecond;
        std::size_t count = 0;
        while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
            // The seventh digit is worth a single tick, so an eighth could not be represented.
            if (++count > 7) return std::nullopt;
            scale /= 10;
            // Each digit is worth a tenth of the one before: ".25" adds 2 x 1,000,000 and 5 x
            // 100,000 ticks.
            fraction += (text[pos++] - '0') * scale;
        }
        if (count == 0) return std::nullopt;
    }
    if (!Expect(text, pos, 'Z') || pos != text.size()) return std::nullopt;

    // Digits would accept a month of 99, so calendar ranges are left to FromParts, whose empty
    // result is passed on.
    auto date = DateTime::FromParts(*year, *month, *day, *hour, *minute, *second, DateKind::Utc);
    if (!date) return std::nullopt;
    return *date + Ticks(fraction);
}

} // namespace engine
