#pragma once
// One line of a headless-runner script, split into its command word and arguments, plus the small
// parsers the commands share (seconds, clock durations, ISO-8601 instants, on/off).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct ScriptLine {
    int number = 0;
    std::string text;              // the line as written, for error messages
    std::string command;           // empty for blank and comment lines
    std::vector<std::string> args;
};

// Splits on blanks; '#' starts a comment anywhere outside a word.
ScriptLine SplitScriptLine(std::string_view line, int number);

std::optional<double> ParseNumber(std::string_view s);
std::optional<long long> ParseInteger(std::string_view s);
// "90s", "59m", "3h30m", "2d", "1d12h", "45" (seconds); null when malformed.
std::optional<double> ParseDuration(std::string_view s);
// "2026-12-23T10:30:00" or "2026-12-23" as local civil time: seconds since 1970-01-01 of that
// civil time (no zone applied); null when malformed or not a real date.
std::optional<std::int64_t> ParseIsoLocal(std::string_view s);
std::optional<bool> ParseOnOff(std::string_view s);

} // namespace app
