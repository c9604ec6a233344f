// The real window under Xvfb: the screenshot mode draws the game (not a blank frame), and what it
// shows after 20 s of play is not what it shows after 1 s.
#include "../platform/TempDir.h"
#include "ChildProcess.h"

#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

using child_process::RunChild;
using child_process::RunResult;

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
};

bool XvfbAvailable() {
    for (const char* dir : {"/usr/bin", "/bin", "/usr/local/bin"})
        if (std::filesystem::exists(std::filesystem::path(dir) / "xvfb-run")) return true;
    return false;
}

Picture Load(const std::filesystem::path& file) {
    Picture p;
    int channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &p.width, &p.height, &channels, 3);
    if (!data) return p;
    p.rgb.assign(data, data + static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 3);
    stbi_image_free(data);
    return p;
}

std::size_t DistinctColours(const Picture& p) {
    std::unordered_set<unsigned> colours;
    for (std::size_t i = 0; i + 2 < p.rgb.size(); i += 3)
        colours.insert(unsigned(p.rgb[i]) << 16 | unsigned(p.rgb[i + 1]) << 8 | p.rgb[i + 2]);
    return colours.size();
}

double DifferingFraction(const Picture& a, const Picture& b) {
    std::size_t differ = 0;
    for (std::size_t i = 0; i + 2 < a.rgb.size(); i += 3)
        if (a.rgb[i] != b.rgb[i] || a.rgb[i + 1] != b.rgb[i + 1] || a.rgb[i + 2] != b.rgb[i + 2]) ++differ;
    return static_cast<double>(differ) / static_cast<double>(a.rgb.size() / 3);
}

class WindowScreenshot : public ::testing::Test {
protected:
    // Plays a fresh game for `seconds` in the window and returns its picture.
    Picture Shoot(const std::string& seconds) {
        TempDir data;
        const auto png = output.Path() / ("after-" + seconds + ".png");
        RunResult r = RunChild({"xvfb-run", "-a", "-s", "-screen 0 1080x1920x24", EXTRUDER_BINARY, "--data",
                           data.Path().string(), "--fresh", "--screenshot", png.string(), "--after", seconds},
                          output.Path() / ("after-" + seconds + ".err"));
        lastErrors = r.errors;
        if (r.errors.find("has no window") != std::string::npos) {
            noWindow = true; // a build without the window: the test skips, nothing failed
            return {};
        }
        EXPECT_EQ(r.exitCode, 0) << r.errors;
        return Load(png);
    }

    TempDir output;
    std::string lastErrors;
    bool noWindow = false;
};

} // namespace

TEST_F(WindowScreenshot, ShowsTheGameAndItChangesWithPlay) {
    if (!XvfbAvailable()) GTEST_SKIP() << "xvfb-run is not installed";
    Picture early = Shoot("1");
    if (noWindow) GTEST_SKIP() << "this build of extruder has no window";
    Picture later = Shoot("20");

    ASSERT_EQ(early.width, 540) << lastErrors;
    ASSERT_EQ(early.height, 960);
    ASSERT_EQ(later.width, early.width);
    ASSERT_EQ(later.height, early.height);
    // A blank or single-colour frame has a handful of colours; a drawn game has many.
    EXPECT_GT(DistinctColours(early), 200u);
    EXPECT_GT(DistinctColours(later), 200u);
    EXPECT_GT(DifferingFraction(early, later), 0.001);
}
