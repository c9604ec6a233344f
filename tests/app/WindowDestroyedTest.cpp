// The real window destroyed from outside rather than asked to close (xdotool's windowclose
// destroys it, as a crashing window manager might): the game still quits in order, with what
// was played in the store and a backup made, and exits 0 as after a close request.
#include "WindowDriver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <string>

using namespace std::chrono_literals;

namespace {
struct WindowDestroyed : ::testing::Test, WindowDriver {
    std::size_t BackupCount() const {
        std::error_code ec;
        std::size_t n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(data() / "backups", ec))
            n += entry.path().extension() == ".sqlite";
        return n;
    }
};
} // namespace

TEST_F(WindowDestroyed, TheGameQuitsInOrderWithItsStoreCommittedAndABackupMade) {
    if (!XvfbDisplay::Available()) GTEST_SKIP() << "Xvfb is not installed";
    if (!OnPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";

    // Money and five caps before the start: the sixth, bought in the window, opens the first boost.
    std::filesystem::create_directories(data());
    Headless("pref coinM float 1\npref coinEXP int 3\npref unlockKey0 int 4\nquit\n", "--fresh");
    const std::size_t backupsBefore = BackupCount();

    const std::string started = Start({"--size", "540x960"}, "1024x1024x24");
    if (started.rfind("skip: ", 0) == 0) GTEST_SKIP() << started.substr(6);
    ASSERT_EQ(started, "");
    ASSERT_TRUE(Click("TapToPlay"));
    ASSERT_TRUE(WaitFor("TapToPlay", false));
    ASSERT_TRUE(Click("Upgrade.Count"));
    ASSERT_TRUE(WaitFor("FirstTime.AutoClick.Get", true)) << "the cap was not bought";

    const std::string destroy = "DISPLAY=" + display->Name() + " xdotool windowclose " + windowId;
    ASSERT_EQ(std::system(destroy.c_str()), 0);
    const auto exitCode = window->WaitFor(20s);
    ASSERT_TRUE(exitCode) << "the game went on without its window";
    EXPECT_EQ(*exitCode, 0) << ReadFile(errFile);
    const std::string said = ReadFile(errFile);
    EXPECT_NE(said.find("the window was destroyed from outside; quitting in order"), std::string::npos) << said;
    EXPECT_EQ(said.find("X Error"), std::string::npos) << said;

    EXPECT_EQ(BackupCount(), backupsBefore + 1) << "the quit's backup";
    const auto lines = Headless("prefs\nquit\n");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["unlockKey0"], 5) << lines[0];
    EXPECT_EQ(lines[0]["FirstTimeAutoClick"], 1) << lines[0];
}
