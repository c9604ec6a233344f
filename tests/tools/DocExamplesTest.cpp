// Every example the README and the guides mark as runnable is run as printed, in a folder of its
// own where `build/extruder` is the game just built: it must end as the guide says, and print
// what the guide shows under it. A guide that drifts from the game fails here.

#include "../app/XvfbDisplay.h"
#include "../platform/TempDir.h"
#include "DocExampleReader.h"
#include "OutputPattern.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string TestName(const ::testing::TestParamInfo<DocExample>& info) {
    std::string name = info.param.file + "_line" + std::to_string(info.param.line);
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

class DocExamples : public ::testing::TestWithParam<DocExample> {};

TEST_P(DocExamples, RunsAsPrinted) {
    const DocExample& example = GetParam();
    std::unique_ptr<XvfbDisplay> display;
    std::string environment;
    if (example.needsDisplay) {
        if (!XvfbDisplay::Available()) GTEST_SKIP() << "no Xvfb";
        display = std::make_unique<XvfbDisplay>();
        ASSERT_FALSE(display->Name().empty()) << "Xvfb did not start";
        // The window's system libraries (Mesa, ALSA, D-Bus) keep what they allocate until exit, which the
        // sanitizer build would report as leaks of ours; the other window tests run it the same way.
        environment = "DISPLAY=" + display->Name() + " ASAN_OPTIONS=detect_leaks=0 ";
    }
    TempDir dir;
    std::filesystem::create_directory_symlink(std::filesystem::path(EXTRUDER_BINARY).parent_path(), dir.Path() / "build");
    std::ofstream(dir.Path() / "example.sh") << example.commands;
    const std::string command = "cd '" + dir.Path().string() + "' && " + environment +
                                "/bin/sh -e example.sh >example.out 2>example.err";
    const int status = std::system(command.c_str());
    const std::string out = ReadText(dir.Path() / "example.out");
    const std::string where = example.file + ":" + std::to_string(example.line) + ":\n" + example.commands +
                              "standard output:\n" + out + "standard error:\n" + ReadText(dir.Path() / "example.err");
    ASSERT_TRUE(WIFEXITED(status)) << where;
    EXPECT_EQ(WEXITSTATUS(status), example.exitCode) << where;
    if (example.hasOutput) {
        EXPECT_TRUE(OutputPattern(example.output).Matches(out)) << where << "expected:\n" << example.output;
    }
}

INSTANTIATE_TEST_SUITE_P(Guides, DocExamples, ::testing::ValuesIn(DocExampleReader::Read(EXTRUDER_SOURCE_DIR)), TestName);

// Each guide opens with a worked example, and that example is one the suite runs.
TEST(DocGuides, EachHasARunnableExample) {
    const auto examples = DocExampleReader::Read(EXTRUDER_SOURCE_DIR);
    const auto guides = DocExampleReader::Guides(EXTRUDER_SOURCE_DIR);
    EXPECT_GT(guides.size(), 1u) << "no guides under docs/";
    for (const auto& guide : guides) {
        if (guide == "README.md") continue;  // its two commands build and test everything
        const bool has = std::any_of(examples.begin(), examples.end(), [&](const DocExample& e) { return e.file == guide.string(); });
        EXPECT_TRUE(has) << guide << " has no runnable example";
    }
}

TEST(DocOutputPattern, MatchesLinesWithTheirPlaceholders) {
    struct Case {
        const char* pattern;
        const char* printed;
        bool matches;
    };
    const Case cases[] = {
        {"extruder 0.1.0 (commit …)\n", "extruder 0.1.0 (commit 21498be16fdc)\n", true},
        {"extruder 0.1.0 (commit …)\n", "extruder 0.2.0 (commit 21498be16fdc)\n", false},
        {"a\nb\n", "a\nb\n", true},
        {"a\nb\n", "a\nb\nc\n", false},  // a line more is a change
        {"a\nb\nc\n", "a\nb\n", false},  // and so is one less
        {"a\n…\nc\n", "a\nc\n", true},   // a "…" line stands for none
        {"a\n…\nc\n", "a\nx\ny\nc\n", true},
        {"a\n…\nc\n", "a\nx\ny\n", false},
        {"…: …, …\n", "x: y, z\n", true},
        {"…ab…ba…\n", "aba\n", false},  // the pieces may not overlap
        {"ab…ba\n", "aba\n", false},
        {"ab…ba\n", "abba\n", true},
        {"line  \n", "line\n", true},  // trailing spaces do not count
        {"", "", true},
        {"", "anything\n", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OutputPattern(c.pattern).Matches(c.printed), c.matches) << "pattern:\n" << c.pattern << "printed:\n" << c.printed;
    }
}

}  // namespace
