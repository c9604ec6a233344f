/*
 * Compares the lines EventLine::Append writes with what nlohmann::json prints for the same fields,
 * and checks which text it refuses. In the first test Append and Library each turn one
 * EventLineFields into a line, and the two must match. In the second, Append must return false and
 * leave the output string as it was. The fields only point at their parameters, so the
 * AnalyticsParameters must outlive them.
 */
#include "platform/services/EventLine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <variant>

using namespace engine;

namespace {

// What the JSON library prints for the same event, as the event log printed every line before.
std::string Library(const EventLineFields& f) {
    using Json = nlohmann::ordered_json;
    Json list = Json::array();
    for (const AnalyticsParameter& p : f.parameters->Items()) {
        Json value;
        // The value is a variant, and assigning whichever type it holds also picks the JSON type:
        // an integer 0 prints as 0, while a double 2.0 prints as 2.0.
        std::visit([&](const auto& v) { value = v; }, p.value);
        list.push_back(Json{{"name", p.name}, {"value", std::move(value)}});
    }
    Json line;
    // ordered_json keeps keys in the order they are first assigned, so the order of these lines is
    // the order of fields in the expected text.
    line["service"] = f.service;
    line["kind"] = f.kind;
    line["name"] = f.name;
    line["level"] = f.level ? Json(*f.level) : Json(nullptr);
    line["parameters"] = list;
    line["game_time"] = f.gameTime ? Json(*f.gameTime) : Json(nullptr);
    line["wall_time"] = f.wallTime;
    // An indent of -1 keeps the event on one line, and the replace handler turns bytes that are
    // not UTF-8 into U+FFFD where dump would otherwise throw.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

} // namespace

TEST(EventLine, PrintsWhatTheJsonLibraryPrintsByteForByte) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::optional<int> level;
        std::optional<double> gameTime;
        AnalyticsParameters parameters;
    };
    Case cases[] = {
        {"no parameters, no level", std::nullopt, 0.0, {}},
        {"a frame's time", 7, 0.05000000260770321, AnalyticsParameters().AddInt("amount", 0).AddString("source", "regular")},
        {"time unknown", -3, std::nullopt, AnalyticsParameters().AddDouble("value", 0.0005).AddString("currency", "USD")},
        {"large and small doubles", 0, 3602.016854526475,
         AnalyticsParameters().AddDouble("a", 1e21).AddDouble("b", 1e-7).AddDouble("c", -0.0).AddDouble("d", 2.0)
             .AddDouble("e", 123456789012345680.0).AddDouble("f", 5e-324)},
        {"not finite", 1, inf, AnalyticsParameters().AddDouble("nan", std::numeric_limits<double>::quiet_NaN()).AddDouble("inf", -inf)},
        {"integers at their ends", std::numeric_limits<int>::min(), 1.5,
         AnalyticsParameters().AddInt("min", std::numeric_limits<std::int64_t>::min()).AddInt("max", std::numeric_limits<std::int64_t>::max())},
        {"a repeated name", 2, 10.25, AnalyticsParameters().AddString("x", "").AddString("x", "a b/c")},
    };
    for (const Case& c : cases) {
        const EventLineFields f{"app_analytics", "event", "ad_impression", c.level, &c.parameters, c.gameTime,
                                "2027-01-05T00:09:33.782Z"};
        // Text already in the string shows that Append adds at the end and does not clear it.
        std::string out = "kept|";
        ASSERT_TRUE(EventLine::Append(out, f)) << c.what;
        EXPECT_EQ(out, "kept|" + Library(f)) << c.what;
    }
}

TEST(EventLine, LeavesTextThatNeedsEscapingToTheLongWay) {
    const AnalyticsParameters none;
    const AnalyticsParameters quoted = AnalyticsParameters().AddString("say", "\"hi\"");
    const AnalyticsParameters unicode = AnalyticsParameters().AddString("level", "关卡");
    struct Case {
        const char* what;
        std::string_view name;
        const AnalyticsParameters* parameters;
    } cases[] = {
        {"quotation marks in a value", "n", &quoted},
        {"text outside ASCII", "n", &unicode},
        {"a backslash in the name", "a\\b", &none},
        {"a newline in the name", "a\nb", &none},
        {"a byte that is not UTF-8", "\xff", &none},
    };
    for (const Case& c : cases) {
        std::string out = "kept";
        EXPECT_FALSE(EventLine::Append(out, {"s", "k", c.name, 1, c.parameters, 0.0, "w"})) << c.what;
        EXPECT_EQ(out, "kept") << c.what;
    }
}
