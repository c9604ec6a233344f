#pragma once
// One line of the event log, written straight into a text that keeps its room: what a JSON
// library would print for the event (the same keys in the same order, the same numbers), without
// building the document first, so that logging an event allocates nothing once the text has grown.

#include "platform/services/AnalyticsParameters.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct EventLineFields {
    std::string_view service, kind, name;
    std::optional<int> level;
    const AnalyticsParameters* parameters = nullptr;
    std::optional<double> gameTime;
    std::string_view wallTime;
};

class EventLine {
public:
    // Appends the line and its newline to `out`; false, with `out` as it was, when some text needs
    // more than copying (a quotation mark, a backslash, a control character or a byte outside
    // ASCII), which the caller prints the long way.
    static bool Append(std::string& out, const EventLineFields& fields);

private:
    static bool Plain(std::string_view text);
    static void String(std::string& out, std::string_view text);
    static void Number(std::string& out, double value);
    static void Number(std::string& out, std::int64_t value);
};

} // namespace engine
