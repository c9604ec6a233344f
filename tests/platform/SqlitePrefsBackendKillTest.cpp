// A child process writes frame after frame and is killed with SIGKILL at a random moment; the
// reopened store must be intact and hold exactly the committed frames.
#include "platform/store/SqlitePrefsBackend.h"

#include "TempDir.h"
#include "support/KilledWriter.h"
#include "platform/store/Prefs.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <thread>

namespace fs = std::filesystem;
using engine::Prefs;
using engine::SqlitePrefsBackend;

namespace {
std::string FrameKey(int k) { return "frame" + std::to_string(k); }

// Frame k writes its own key, the pair "a"/"b" = k and a text that grows and shrinks, then
// commits and reports k on the pipe. Never returns.
[[noreturn]] void WriteFramesForever(const fs::path& dir, int reportFd) {
    Prefs prefs(SqlitePrefsBackend::OpenInFolder(dir));
    for (int k = prefs.GetInt("last") + 1;; ++k) {
        prefs.SetInt("a", k);
        prefs.SetInt(FrameKey(k), k);
        prefs.SetString("text", std::string(static_cast<std::size_t>(k % 97) * 40, static_cast<char>('a' + k % 26)));
        prefs.SetFloat("m", static_cast<float>(k));
        prefs.SetInt("b", k);
        prefs.SetInt("last", k);
        if (!prefs.Commit()) _exit(3);
        if (write(reportFd, &k, sizeof k) != sizeof k) _exit(4);
    }
}
} // namespace

TEST(SqlitePrefsBackend, AProcessKilledAtAnyMomentKeepsEveryCommittedFrame) {
    TempDir dir;
    std::mt19937 rng(std::random_device{}());
    int previousLast = 0;
    for (int round = 0; round < 6; ++round) {
        const int lastReported = RunAndKillWriter([&](int fd) { WriteFramesForever(dir.Path(), fd); },
                                          std::chrono::microseconds(std::uniform_int_distribution(2000, 60000)(rng)));
        ASSERT_GE(lastReported, 0) << "the writer stopped by itself";
        // A writer killed before its first commit of the round leaves the previous round's frames.
        const int reported = std::max(lastReported, previousLast);

        Prefs prefs(SqlitePrefsBackend::OpenInFolder(dir.Path()));
        ASSERT_EQ(prefs.Backend().Describe(), (dir.Path() / SqlitePrefsBackend::kFileName).string());
        const int last = prefs.GetInt("last");
        // Reported frames are committed; the frame in flight may have committed before the kill.
        EXPECT_GE(last, reported) << "round " << round;
        EXPECT_LE(last, reported + 1) << "round " << round;
        EXPECT_GE(last, previousLast);
        EXPECT_EQ(prefs.GetInt("a"), last);
        EXPECT_EQ(prefs.GetInt("b"), last);
        EXPECT_EQ(prefs.GetFloat("m"), static_cast<float>(last));
        EXPECT_EQ(prefs.GetString("text").size(), static_cast<std::size_t>(last % 97) * 40);
        for (int k = 1; k <= last; ++k) ASSERT_EQ(prefs.GetInt(FrameKey(k), -1), k) << "round " << round;
        EXPECT_FALSE(prefs.HasKey(FrameKey(last + 1)));
        for (const auto& e : fs::directory_iterator(dir.Path()))
            ASSERT_EQ(e.path().filename().string().find("corrupt"), std::string::npos);
        previousLast = last;
    }
    EXPECT_GT(previousLast, 6); // the writer got some frames done
}
