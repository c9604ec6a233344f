#include "platform/store/DataFolder.h"

#include "TempDir.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <fstream>

using engine::DataFolder;

TEST(DataFolder, ResolvesInOrderOptionThenXdgThenHome) {
    struct Case {
        const char* option;
        DataFolder::Environment env;
        const char* expected;
    } cases[] = {
        {"/tmp/d", {"/x", "/h"}, "/tmp/d"},
        {"", {"/x", "/h"}, "/x/extruder"},
        {"", {"", "/h"}, "/h/.local/share/extruder"},
        {"", {"relative/xdg", "/h"}, "/h/.local/share/extruder"},
    };
    for (const Case& c : cases) EXPECT_EQ(DataFolder::Resolve(c.option, c.env).string(), c.expected) << c.option;
}

TEST(DataFolder, FindsTheDataOption) {
    const char* a[] = {"extruder", "--headless", "--data", "/d1"};
    const char* b[] = {"extruder", "--data=/d2"};
    const char* c[] = {"extruder", "--data"};
    EXPECT_EQ(DataFolder::FindOption(4, a), "/d1");
    EXPECT_EQ(DataFolder::FindOption(2, b), "/d2");
    EXPECT_EQ(DataFolder::FindOption(2, c), "");
}

TEST(DataFolder, PrepareCreatesTheFolderOrSaysWhyNot) {
    TempDir dir;
    const auto made = DataFolder::Prepare("", {(dir.Path() / "xdg").string(), ""});
    ASSERT_TRUE(made);
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "xdg" / "extruder"));

    std::ofstream(dir.Path() / "file") << "x";
    engine::LogCapture log;
    EXPECT_FALSE(DataFolder::Prepare((dir.Path() / "file").string(), {}));
    EXPECT_TRUE(log.Contains((dir.Path() / "file").string()));
}
