// A child process logs an event per frame and is killed with SIGKILL at a random moment; every
// flushed frame's event must be in events.jsonl, and the next run's events must start on lines
// of their own even when the kill cut a line short.
#include "platform/services/EventLog.h"

#include "TempDir.h"
#include "support/KilledWriter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <random>
#include <set>
#include <string>

namespace fs = std::filesystem;
using engine::EventLog;

namespace {
// Frame k of run r logs the event "r:k" with a long parameter, flushes and reports k. Never returns.
[[noreturn]] void LogFramesForever(const fs::path& file, int run, int reportFd) {
    // Never rotated: a fast writer fills the size limit within a run, and this is about kills.
    EventLog log(file, 0);
    engine::AnalyticsParameters parameters;
    parameters.AddString("padding", std::string(3000, 'p'));
    for (int k = 1;; ++k) {
        log.Append("game_analytics", "design", std::to_string(run) + ":" + std::to_string(k), std::nullopt, parameters);
        log.Flush();
        if (write(reportFd, &k, sizeof k) != sizeof k) _exit(4);
    }
}
} // namespace

TEST(EventLog, AProcessKilledAtAnyMomentKeepsEveryFlushedFrame) {
    TempDir dir;
    const fs::path file = EventLog::DefaultPath(dir.Path());
    std::mt19937 rng(std::random_device{}());
    std::vector<int> reported;
    for (int run = 0; run < 5; ++run) {
        const int last = RunAndKillWriter([&](int fd) { LogFramesForever(file, run, fd); },
                                          std::chrono::microseconds(std::uniform_int_distribution(2000, 30000)(rng)));
        ASSERT_GE(last, 0) << "the writer stopped by itself";
        reported.push_back(last);
    }

    // A cut line can only be the last one a run wrote, so at most one per run does not parse.
    std::set<std::string> names;
    int unreadable = 0;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const auto json = nlohmann::json::parse(line, nullptr, false);
        if (json.is_discarded()) {
            ++unreadable;
            continue;
        }
        names.insert(json["name"].get<std::string>());
    }
    EXPECT_LE(unreadable, 5);
    for (int run = 0; run < 5; ++run)
        for (int k = 1; k <= reported[run]; ++k)
            ASSERT_TRUE(names.count(std::to_string(run) + ":" + std::to_string(k))) << run << ":" << k;
}

TEST(EventLog, ALineCutShortByACrashIsNotJoinedToTheNextRunsEvents) {
    TempDir dir;
    const fs::path file = EventLog::DefaultPath(dir.Path());
    std::ofstream(file, std::ios::binary) << "{\"service\":\"game_analytics\",\"name\":\"first\"}\n{\"service\":\"ga";
    {
        EventLog log(file);
        log.Append("attribution", "track_event", "h7lmxe", std::nullopt);
    }
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "{\"service\":\"ga");
    EXPECT_EQ(nlohmann::json::parse(lines[2])["name"], "h7lmxe");
}
