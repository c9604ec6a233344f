#include "app/headless/RunnerOptions.h"

#include <gtest/gtest.h>

using namespace app;

TEST(RunnerOptions, ReadsEveryOptionInBothForms) {
    std::string error;
    auto o = RunnerOptions::Parse({"--headless", "--script", "a.txt", "--step=0.02", "--strict", "--data", "/tmp/x",
                                   "--fresh", "--remote-config=rc.json", "--seed", "42"},
                                  error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->scriptFile, "a.txt");
    EXPECT_DOUBLE_EQ(o->step, 0.02);
    EXPECT_TRUE(o->strict);
    EXPECT_EQ(o->dataFolder, "/tmp/x");
    EXPECT_TRUE(o->fresh);
    EXPECT_EQ(o->remoteConfigFile, "rc.json");
    EXPECT_EQ(o->seed, 42u);

    auto defaults = RunnerOptions::Parse({"--headless"}, error);
    ASSERT_TRUE(defaults);
    EXPECT_DOUBLE_EQ(defaults->step, 1.0 / 60.0);
    EXPECT_FALSE(defaults->scriptFile);
    EXPECT_FALSE(defaults->strict);
}

TEST(RunnerOptions, RefusesBadValuesNamingTheOption) {
    struct Case { std::vector<std::string> args; const char* mentions; } cases[] = {
        {{"--step", "0"}, "--step"},       {{"--step", "-1"}, "--step"}, {{"--step", "2"}, "--step"},
        {{"--step", "abc"}, "--step"},     {{"--seed", "-3"}, "--seed"}, {{"--seed", "1.5"}, "--seed"},
        {{"--script"}, "--script"},        {{"--data="}, "--data"},      {{"--speed", "3"}, "--speed"},
        {{"--strict=yes"}, "--strict=yes"},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(RunnerOptions::Parse(c.args, error)) << c.args[0];
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}
