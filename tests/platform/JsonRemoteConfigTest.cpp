#include "platform/services/JsonRemoteConfig.h"

#include "platform/core/Log.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

using engine::JsonRemoteConfig;
using engine::LogCapture;
using engine::LogLevel;

namespace {
std::filesystem::path Write(const TempDir& dir, const std::string& text) {
    const auto file = dir.Path() / "remote.json";
    std::ofstream(file, std::ios::binary) << text;
    return file;
}
} // namespace

TEST(JsonRemoteConfig, ServesEachTypeFromTheFileAndDefaultsForTheRest) {
    TempDir dir;
    JsonRemoteConfig config(Write(dir, R"({"speed": 0.25, "lives": 3, "ads": true, "money": "1M,1B"})"));
    EXPECT_FLOAT_EQ(config.GetFloat("speed", 1), 0.25f);
    EXPECT_EQ(config.GetInt("lives", 0), 3);
    EXPECT_TRUE(config.GetBool("ads", false));
    EXPECT_EQ(config.GetString("money", ""), "1M,1B");
    EXPECT_EQ(config.GetInt("absent", 7), 7);
    LogCapture log;
    EXPECT_EQ(config.GetInt("money", 9), 9); // wrong type: the default, with a warning
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(JsonRemoteConfig, NumbersOutsideTheGettersRangeGiveTheDefault) {
    JsonRemoteConfig config;
    ASSERT_TRUE(config.LoadText(R"({"huge": 1e300, "tiny": -1e300, "big": 3000000000, "half": 2.5, "text": "1e60"})"));
    LogCapture log;
    EXPECT_EQ(config.GetFloat("huge", 0.5f), 0.5f);
    EXPECT_EQ(config.GetFloat("tiny", 0.5f), 0.5f);
    EXPECT_EQ(config.GetFloat("text", 0.5f), 0.5f);
    EXPECT_EQ(config.GetInt("big", 7), 7);
    EXPECT_EQ(config.GetInt("half", 7), 7);
    EXPECT_EQ(log.Count(LogLevel::Warning), 5);
    // The reason is the size, not the type: 1e300 is whole, 2.5 is not.
    for (const char* said : {"\"huge\" = 1e+300 is beyond what the key holds (a number of at most 3.4e38",
                             "\"tiny\" = -1e+300 is beyond", "\"text\" = \"1e60\" is beyond",
                             "\"big\" = 3000000000 is beyond what the key holds (a whole number from -2147483648",
                             "\"half\" = 2.5 is not an integer"})
        EXPECT_TRUE(log.Contains(said)) << said << "\n" << log.Text();
    EXPECT_FLOAT_EQ(config.GetFloat("big", 0), 3e9f);
}

TEST(JsonRemoteConfig, AFileThatIsNotJsonIsReportedWithPathAndLineAndServesNothing) {
    TempDir dir;
    const auto good = Write(dir, R"({"lives": 3})");
    JsonRemoteConfig config(good);
    ASSERT_EQ(config.GetInt("lives", 0), 3);

    const auto bad = Write(dir, "{\n  \"lives\": 5,\n  \"speed\": oops\n}\n");
    LogCapture log;
    EXPECT_FALSE(config.LoadFile(bad));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(bad.string())) << log.Text();
    EXPECT_TRUE(log.Contains("line 3")) << log.Text();
    EXPECT_FALSE(config.HasValue("lives"));
    EXPECT_EQ(config.GetInt("lives", 1), 1);
}

TEST(JsonRemoteConfig, JsonThatIsNoObjectServesNothing) {
    for (const char* text : {"[1, 2]", "42", "\"text\"", ""}) {
        LogCapture log;
        JsonRemoteConfig config;
        EXPECT_FALSE(config.LoadText(text, "remote.json")) << text;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << text;
        EXPECT_TRUE(log.Contains("remote.json")) << text;
    }
}
