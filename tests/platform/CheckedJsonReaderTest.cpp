#include "platform/core/CheckedJsonReader.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using engine::CheckedJsonReader;

namespace {
std::string Nested(int depth, std::string_view inner = "") {
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(inner) +
           std::string(static_cast<std::size_t>(depth), ']');
}
} // namespace

TEST(CheckedJsonReader, EveryFaultOfTheTextComesBackAsAMessageNamingTheSource) {
    struct Case {
        std::string text;
        const char* reason;
    };
    const Case cases[] = {
        {R"({"KnifeRotationPerSecond": 1e999})", "at line 1, column 28: number overflow parsing '1e999'"},
        {R"({"x": -1e400})", "number overflow"},
        {"{\"x\": " + Nested(100000) + "}", "nested deeper than 256 levels"},
        {"{\n  \"a\": 1,\n  \"b\": ]\n}", "not valid JSON at line 3, column 8"},
        // Once, at the character that is wrong: the comma, not the bracket after it; the key a
        // comma should come before; the first letter of a word that is no value.
        {"{\n  \"a\": 1,\n}", "not valid JSON at line 2, column 9: a comma after the last member"},
        {"[1, 2 , ]", "not valid JSON at line 1, column 7: a comma after the last entry"},
        {"{\"a\": 1\n \"b\": 2}", "not valid JSON at line 2, column 2: a comma is missing before this key"},
        {"{\"a\": [1 \"x\"]}", "not valid JSON at line 1, column 10: a comma is missing before this entry"},
        {"{\"\u00e9\u00e9\": tru}", "not valid JSON at line 1, column 8: \"tru\" is not a value"},
        {"", "not valid JSON"},
        {"{\"x\": \"\xff\"}", "not valid JSON"},
        {"[1] [2]", "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        const engine::CheckedJson read = CheckedJsonReader::Parse(c.text, "remote-config.json");
        EXPECT_FALSE(read);
        EXPECT_EQ(read.error.rfind("remote-config.json: ", 0), 0u) << read.error;
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
    }
}

TEST(CheckedJsonReader, NestingUpToTheLimitIsReadAndBracketsInTextsDoNotCount) {
    const int limit = CheckedJsonReader::kMaxDepth;
    // The object itself is one level.
    auto atLimit = CheckedJsonReader::Parse("{\"x\": " + Nested(limit - 1, "7") + "}", "t");
    ASSERT_TRUE(atLimit) << atLimit.error;
    auto past = CheckedJsonReader::Parse("{\"x\": " + Nested(limit, "7") + "}", "t");
    EXPECT_FALSE(past);
    EXPECT_NE(past.error.find("line 1, column " + std::to_string(7 + limit - 1)), std::string::npos) << past.error;

    const std::string brackets(1000, '[');
    auto inText = CheckedJsonReader::Parse("{\"a\\\"[\": \"" + brackets + "\", \"b\": [{}]}", "t");
    ASSERT_TRUE(inText) << inText.error;
    EXPECT_EQ((*inText.document)["a\"["].get<std::string>(), brackets);
    EXPECT_EQ(CheckedJsonReader::NestingDepth(R"({"a": [[1], {"b": [2]}]})", 10).depth, 4);
}

TEST(CheckedJsonReader, ReadsAFileAndReportsOneThatCannotBeRead) {
    TempDir dir;
    const auto file = dir.Path() / "boards.json";
    std::ofstream(file) << R"({"mapSpacing": 40})";
    auto read = CheckedJsonReader::ReadFile(file);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ((*read.document)["mapSpacing"], 40);

    auto missing = CheckedJsonReader::ReadFile(dir.Path() / "none.json");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("none.json: cannot be read"), std::string::npos) << missing.error;
}
