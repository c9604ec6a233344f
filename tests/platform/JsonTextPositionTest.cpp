/*
 * Checks how an offset into JSON text becomes a line and column, both counted from 1, and how the
 * keys of the outermost object are listed with their places.
 */
#include "platform/core/JsonTextPosition.h"

#include <gtest/gtest.h>

using engine::JsonTextPosition;

TEST(JsonTextPosition, ColumnsCountCharactersOfTheLine) {
    // Each é is two bytes but one column, and the tab is one as well: tab, quote, é, t, é, quote
    // puts the colon at column 7.
    const std::string text = "{\n\t\"\xc3\xa9t\xc3\xa9\": 1}";
    const auto at = JsonTextPosition::At(text, text.find(':'));
    EXPECT_EQ(at.line, 2u);
    EXPECT_EQ(at.column, 7u);
    EXPECT_EQ(JsonTextPosition::At(text, 0).column, 1u);
    // An offset past the end is taken as the end of the text.
    EXPECT_EQ(JsonTextPosition::At(text, 999).column, 11u); // just after the last character
    // A byte-order mark before the text takes no column.
    const std::string marked = "\xEF\xBB\xBF{\"a\": 1}";
    EXPECT_EQ(JsonTextPosition::TopLevelMembers(marked).at(0).position.column, 2u);
    EXPECT_EQ(JsonTextPosition::At(marked, marked.find(':')).column, 5u);
}

TEST(JsonTextPosition, TopLevelKeysInTheirOrderWithRepeatsAndNothingNested) {
    // Brackets, commas and escaped quotes inside texts and nested members are no keys.
    const std::string text = "{\"a\": \"x,\\\"b\\\": {\", \"n\": {\"inner\": [1, {\"deep\": 2}]},\n"
                             "  \"a\\u0041\": [\"c\", \"d\"], \"a\": 3}";
    const auto members = JsonTextPosition::TopLevelMembers(text);
    ASSERT_EQ(members.size(), 4u);
    const std::pair<const char*, std::size_t> expected[] = {{"a", 2}, {"n", 21}, {"aA", 3}, {"a", 26}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(members[i].key, expected[i].first);
        EXPECT_EQ(members[i].position.column, expected[i].second) << members[i].key;
    }
    EXPECT_EQ(members[2].position.line, 2u);
    EXPECT_TRUE(JsonTextPosition::TopLevelMembers("[{\"a\": 1}]").empty());
}
