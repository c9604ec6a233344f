/*
 * Recognizes the event log's size option and turns its text into bytes, splitting the value at its
 * first non-digit into a number and a unit.
 */
#include "app/game/EventLogOption.h"

#include "app/game/ScriptLine.h"

namespace app {
namespace {
constexpr long long kMostBytes = 1LL << 50;

// Suffixes match in upper case only; 0 marks an unknown one.
long long UnitOf(std::string_view suffix) {
    if (suffix.empty() || suffix == "B") return 1;
    if (suffix == "K" || suffix == "KB") return 1LL << 10;
    if (suffix == "M" || suffix == "MB") return 1LL << 20;
    if (suffix == "G" || suffix == "GB") return 1LL << 30;
    return 0;
}
} // namespace

bool IsEventLogOption(std::string_view name) { return name == "--event-log-limit"; }

bool ParseEventLogOption(const std::string& value, std::uintmax_t& limitBytes, std::string& error) {
    const std::size_t digits = value.find_first_not_of("0123456789");
    const auto number = ParseInteger(std::string_view(value).substr(0, digits));
    const long long unit = UnitOf(digits == std::string::npos ? std::string_view() : std::string_view(value).substr(digits));
    // Testing the unit for 0 first keeps the division valid, and dividing the cap avoids an
    // overflowing product: "10MB" compares 10 with 2^30 and gives 10485760.
    if (!number || *number < 0 || unit == 0 || *number > kMostBytes / unit) {
        error = "--event-log-limit needs a size of 0 or more (10485760, 500K, 10MB), not \"" + value + "\"";
        return false;
    }
    limitBytes = static_cast<std::uintmax_t>(*number * unit);
    return true;
}

} // namespace app
