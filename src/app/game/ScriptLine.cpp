/*
 * Splits script lines into a command and its arguments and parses the values they carry: numbers,
 * durations, dates and switches. The parsers return nothing for text they cannot use, leaving the
 * message to the caller; the numeric ones demand that the whole text matches.
 */
#include "app/game/ScriptLine.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace app {

ScriptLine SplitScriptLine(std::string_view line, int number) {
    ScriptLine out;
    out.number = number;
    out.text = std::string(line);
    if (!out.text.empty() && out.text.back() == '\r') out.text.pop_back();
    std::vector<std::string> words;
    std::string word;
    for (char ch : out.text) {
        // A # opens a comment only at the start of a word: "tap a#1 # note" yields "tap" and
        // "a#1".
        if (ch == '#' && word.empty()) break;
        if (ch == ' ' || ch == '\t') {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        } else {
            word += ch;
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    if (words.empty()) return out;
    out.command = words.front();
    out.args.assign(words.begin() + 1, words.end());
    return out;
}

std::optional<double> ParseNumber(std::string_view s) {
    double v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars also reads "inf" and "nan", hence the check for a finite value.
    if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<long long> ParseInteger(std::string_view s) {
    long long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// A plain number means seconds; otherwise number and unit pairs are summed, so "1h30m" gives 3600
// + 1800 = 5400.
std::optional<double> ParseDuration(std::string_view s) {
    if (s.empty()) return std::nullopt;
    if (auto plain = ParseNumber(s)) return *plain >= 0 ? plain : std::nullopt;
    double total = 0;
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t j = i;
        while (j < s.size() && (std::isdigit(static_cast<unsigned char>(s[j])) || s[j] == '.')) ++j;
        // Refuses a unit without a number and a trailing number without a unit, as in "1h30".
        if (j == i || j == s.size()) return std::nullopt;
        auto n = ParseNumber(s.substr(i, j - i));
        if (!n) return std::nullopt;
        switch (s[j]) {
        case 's': total += *n; break;
        case 'm': total += *n * 60; break;
        case 'h': total += *n * 3600; break;
        case 'd': total += *n * 86400; break;
        default: return std::nullopt;
        }
        i = j + 1;
    }
    return total;
}

namespace {
// Days from 1970-01-01 to a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Counts years from March, which puts the leap day last: 1970-01-01 becomes year 1969, era 4,
    // year of era 369, day 306, and 584388 + 135080 - 719468 = 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}
bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}
} // namespace

std::optional<std::int64_t> ParseIsoLocal(std::string_view s) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
    std::string str(s);
    int consumed = 0;
    // Ten consumed characters force the padded form, so "2024-1-05" fails.
    if (std::sscanf(str.c_str(), "%4d-%2d-%2d%n", &y, &mo, &d, &consumed) != 3 || consumed != 10)
        return std::nullopt;
    if (str.size() > 10) {
        int more = 0;
        if (std::sscanf(str.c_str() + 10, "T%2d:%2d:%2d%n", &h, &mi, &sec, &more) != 3 ||
            10 + more != static_cast<int>(str.size()))
            return std::nullopt;
    }
    // The month is checked before DaysInMonth uses it as an index.
    if (mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || sec > 59) return std::nullopt;
    // No time zone is applied: 1970-01-02T01:00:00 gives 90000.
    return DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 + h * 3600 + mi * 60 + sec;
}

// Matching is case-sensitive, so "On" gives nothing.
std::optional<bool> ParseOnOff(std::string_view s) {
    if (s == "on" || s == "true" || s == "1") return true;
    if (s == "off" || s == "false" || s == "0") return false;
    return std::nullopt;
}

} // namespace app
