// The window's start-up under Xvfb with the inputs of tests/regressions/: a bad remote
// configuration is reported and the game plays on its defaults (ten seconds, a screenshot, exit
// 0); a bad content file stops the start with its name and code 2, as in the headless runner.
#include "../platform/TempDir.h"
#include "../play/RegressionReplay.h"
#include "ChildProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>

using child_process::RunChild;
using child_process::RunResult;

namespace {
bool StartUpXvfbAvailable() {
    for (const char* dir : {"/usr/bin", "/bin", "/usr/local/bin"})
        if (std::filesystem::exists(std::filesystem::path(dir) / "xvfb-run")) return true;
    return false;
}

RunResult PlayInWindow(const TempDir& dir, const std::vector<std::string>& options) {
    std::vector<std::string> args = {"xvfb-run", "-a", "-s", "-screen 0 1080x1920x24", EXTRUDER_BINARY, "--data",
                                     (dir.Path() / "data").string(), "--fresh", "--screenshot",
                                     (dir.Path() / "shot.png").string(), "--after", "10"};
    args.insert(args.end(), options.begin(), options.end());
    return RunChild(args, dir.Path() / "err.txt");
}
} // namespace

TEST(WindowStartUpCheck, ABadRemoteConfigurationIsReportedAndTheWindowPlaysOnTheDefaults) {
    if (!StartUpXvfbAvailable()) GTEST_SKIP() << "xvfb-run is not installed";
    for (const auto& file : regression::Cases("remote-config", ".json")) {
        SCOPED_TRACE(file.filename().string());
        TempDir dir;
        const RunResult r = PlayInWindow(dir, {"--remote-config", file.string()});
        if (r.errors.find("has no window") != std::string::npos) GTEST_SKIP() << "this build has no window";
        EXPECT_EQ(r.exitCode, 0) << r.errors.substr(0, 2000);
        EXPECT_TRUE(std::filesystem::exists(dir.Path() / "shot.png"));
        EXPECT_NE(r.errors.find(file.filename().string()), std::string::npos) << r.errors.substr(0, 2000);
        for (const std::string& e : regression::Expected(file))
            EXPECT_NE(r.errors.find(e), std::string::npos) << e << "\n" << r.errors.substr(0, 2000);
    }
}

TEST(WindowStartUpCheck, ABadContentFileStopsTheWindowWithItsNameAndCodeTwo) {
    if (!StartUpXvfbAvailable()) GTEST_SKIP() << "xvfb-run is not installed";
    TempDir content;
    const std::filesystem::path shipped = std::filesystem::path(EXTRUDER_SOURCE_DIR) / "content";
    std::filesystem::copy_file(shipped / "maps.json", content.Path() / "maps.json");
    std::filesystem::copy_file(regression::Folder("content") / "boards.number-overflow.json",
                               content.Path() / "boards.json");
    TempDir dir;
    setenv("EXTRUDER_CONTENT_DIR", content.Path().c_str(), 1);
    const RunResult r = PlayInWindow(dir, {});
    unsetenv("EXTRUDER_CONTENT_DIR");
    if (r.errors.find("has no window") != std::string::npos) GTEST_SKIP() << "this build has no window";
    EXPECT_EQ(r.exitCode, 2) << r.errors.substr(0, 2000);
    EXPECT_NE(r.errors.find("boards.json: not a readable JSON document"), std::string::npos) << r.errors.substr(0, 2000);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "shot.png"));
}
