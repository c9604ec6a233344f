// The event log moves events.jsonl to events.1.jsonl at its size limit and keeps one old file.
#include "TempDir.h"
#include "app/game/EventLogOption.h"
#include "app/headless/RunnerOptions.h"
#include "platform/services/EventLog.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using engine::EventLog;
namespace fs = std::filesystem;

namespace {

std::vector<nlohmann::json> LinesOf(const fs::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string text; std::getline(in, text);) lines.push_back(nlohmann::json::parse(text));
    return lines;
}

// Events numbered by their level, one flush (one frame) each.
void WriteEvents(EventLog& log, int first, int count) {
    for (int i = first; i < first + count; ++i) {
        log.Append("game", "design", "tick", i);
        log.Flush();
    }
}

TEST(EventLogRotation, AtTheLimitTheFileMovesAsideAndOnlyOneOldFileStays) {
    TempDir dir;
    const fs::path path = EventLog::DefaultPath(dir.Path());
    EXPECT_EQ(EventLog::RotatedPath(path), dir.Path() / "events.1.jsonl");
    {
        EventLog log(path, 2000);
        WriteEvents(log, 0, 200);
    }
    const auto current = LinesOf(path);
    const auto old = LinesOf(EventLog::RotatedPath(path));
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(old.empty());
    // Sizes stay near the limit (one frame's events past it at most), and nothing else appears.
    EXPECT_LT(fs::file_size(path), 2000u);
    EXPECT_LT(fs::file_size(EventLog::RotatedPath(path)), 2400u);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 2);
    // The newest events are the current file's, the old file holds the ones just before them.
    EXPECT_EQ(current.back()["level"], 199);
    EXPECT_EQ(old.back()["level"].get<int>() + 1, current.front()["level"].get<int>());
}

TEST(EventLogRotation, AFileAlreadyPastTheLimitIsRotatedAtTheFirstFlushAndZeroNeverRotates) {
    TempDir dir;
    const fs::path path = EventLog::DefaultPath(dir.Path());
    std::ofstream(path) << std::string(5000, 'x') << '\n';
    {
        EventLog log(path, 4000);
        WriteEvents(log, 0, 1);
    }
    EXPECT_EQ(fs::file_size(path), 0u);
    EXPECT_GT(fs::file_size(EventLog::RotatedPath(path)), 5000u);

    fs::remove(EventLog::RotatedPath(path));
    {
        EventLog log(path, 0);
        WriteEvents(log, 0, 100);
    }
    EXPECT_FALSE(fs::exists(EventLog::RotatedPath(path)));
    EXPECT_EQ(LinesOf(path).size(), 100u);
}

TEST(EventLogRotation, TheSizeSettingTakesBytesAndUnitsAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool ok;
        std::uintmax_t bytes;
    };
    for (const Case& c : {Case{"10485760", true, 10485760}, Case{"500K", true, 512000}, Case{"10MB", true, 10485760},
                          Case{"1G", true, 1u << 30}, Case{"0", true, 0}, Case{"-1", false, 0}, Case{"10XB", false, 0},
                          Case{"", false, 0}, Case{"MB", false, 0}, Case{"99999999999999999999", false, 0}}) {
        std::uintmax_t bytes = 7;
        std::string error;
        EXPECT_EQ(app::ParseEventLogOption(c.text, bytes, error), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(bytes, c.bytes) << c.text;
        } else {
            EXPECT_NE(error.find("--event-log-limit"), std::string::npos) << c.text;
        }
    }
}

} // namespace

namespace {
// The runner takes the setting; a bad size stops the start with its reason.
TEST(EventLogRotation, TheRunnerTakesTheSizeSetting) {
    std::string error;
    const auto runner = app::RunnerOptions::Parse({"--headless", "--event-log-limit", "500K"}, error);
    ASSERT_TRUE(runner) << error;
    EXPECT_EQ(runner->eventLogLimit, 512000u);
    EXPECT_EQ(app::RunnerOptions::Parse({}, error)->eventLogLimit, EventLog::kDefaultLimitBytes);
    EXPECT_EQ(app::RunnerOptions::Parse({"--event-log-limit=2MB"}, error)->eventLogLimit, 2u * 1024u * 1024u);
    EXPECT_FALSE(app::RunnerOptions::Parse({"--event-log-limit", "lots"}, error));
    EXPECT_NE(error.find("--event-log-limit"), std::string::npos) << error;
}
} // namespace
