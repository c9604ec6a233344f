// The backup settings on both command lines.
#include "app/headless/RunnerOptions.h"

#include <gtest/gtest.h>

using namespace app;

TEST(BackupOptions, TheRunnerReadsThemAndRefusesNonsense) {
    std::string error;
    auto defaults = RunnerOptions::Parse({"--headless"}, error);
    ASSERT_TRUE(defaults) << error;
    EXPECT_DOUBLE_EQ(defaults->backups.everySeconds, 600);
    EXPECT_EQ(defaults->backups.kept, 5);

    auto set = RunnerOptions::Parse({"--backup-every", "90s", "--backups-kept=12"}, error);
    ASSERT_TRUE(set) << error;
    EXPECT_DOUBLE_EQ(set->backups.everySeconds, 90);
    EXPECT_EQ(set->backups.kept, 12);
    auto off = RunnerOptions::Parse({"--backup-every=0"}, error);
    ASSERT_TRUE(off) << error;
    EXPECT_DOUBLE_EQ(off->backups.everySeconds, 0);

    for (std::vector<std::string> bad : std::vector<std::vector<std::string>>{
             {"--backup-every", "-5"}, {"--backup-every", "soon"}, {"--backups-kept", "0"}, {"--backups-kept", "2.5"},
             {"--backups-kept", "100000"}, {"--backups-kept"}}) {
        EXPECT_FALSE(RunnerOptions::Parse(bad, error)) << bad[0];
        EXPECT_NE(error.find(bad[0]), std::string::npos) << error;
    }
}
