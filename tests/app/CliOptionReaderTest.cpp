// The front ends' shared CLI11 reader: both option forms, the last of a repeated option, and
// the faults named as the hand-written readers named them.
#include "app/game/CliOptionReader.h"
#include "app/headless/RunnerOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(CliOptionReader, ReadsBothFormsInTurnAndRefusesWhatIsNotAnOption) {
    std::vector<std::string> seen;
    bool fresh = false;
    app::CliOptionReader reader;
    reader.Flag("--fresh", fresh);
    reader.Option("--data", [&](const std::string& v, std::string&) {
        seen.push_back(v);
        return true;
    });
    std::string error;
    ASSERT_TRUE(reader.Parse({"--data", "a", "--fresh", "--data=b"}, error)) << error;
    EXPECT_TRUE(fresh);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));

    struct Case {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"stray"}, "unknown option \"stray\""},
        {{"--fresh=yes"}, "unknown option \"--fresh=yes\""},
        {{"--data"}, "--data needs a value"},
        {{"--wobble", "3"}, "unknown option \"--wobble\""},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(reader.Parse(c.args, error)) << c.args[0];
        EXPECT_EQ(error, c.error);
    }
}

TEST(CliOptionReader, TheRunnersLastRepeatedValueStandsAndItsOwnMessagesStay) {
    std::string error;
    auto o = app::RunnerOptions::Parse({"--seed", "3", "--seed=9", "--headless"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->seed, 9u);
    EXPECT_FALSE(app::RunnerOptions::Parse({"--step=0"}, error));
    EXPECT_EQ(error, "--step needs seconds above 0 and at most 1, not \"0\"");
}

} // namespace
