// The real window on late saves, in a portrait and a landscape window: where --print-layout says
// things are drawn. On the last map with one income level left (so the upgrade panel stays, every
// boost introduced) every cap lies whole inside the window and clear of every button, and no two
// buttons stand on each other. On the finished last map with day 1's mission done and the board
// opening by itself a second in, the board's close button stands clear of row 1's claim button
// and the band the upgrade panel left holds the "Board complete!" card.
#include "../platform/TempDir.h"
#include "SpawnedProcess.h"
#include "XvfbDisplay.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Box {
    double x, y, w, h;
};

bool Overlap(const Box& a, const Box& b) { return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h; }

bool CircleMeets(double cx, double cy, double r, const Box& b) {
    const double nx = std::clamp(cx, b.x, b.x + b.w), ny = std::clamp(cy, b.y, b.y + b.h);
    return (nx - cx) * (nx - cx) + (ny - cy) * (ny - cy) < r * r;
}

std::string LastLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line, last;
    while (std::getline(in, line))
        if (!line.empty()) last = line;
    return last;
}

struct Layout {
    bool skipped = false;
    nlohmann::json line; // the last layout line printed
};

// Makes a save from the runner's `prefs` lines, plays it 3 seconds in the window at the size with
// `remote` as its remote configuration, and reads where everything was drawn last.
Layout LayoutOfSave(const std::string& prefs, const std::string& remote, int width, int height) {
    TempDir dir;
    const auto data = dir.Path() / "data";
    std::filesystem::create_directories(data);
    std::ofstream(dir.Path() / "late.txt") << prefs << "quit\n";
    std::ofstream(dir.Path() / "remote.json") << remote;
    const std::string command = std::string("'") + EXTRUDER_BINARY + "' --headless --fresh --data '" + data.string() +
                                "' --script '" + (dir.Path() / "late.txt").string() + "' > /dev/null";
    if (std::system(command.c_str()) != 0) {
        ADD_FAILURE() << "the save was not made";
        return {};
    }
    XvfbDisplay display("1920x1920x24");
    if (display.Name().empty()) {
        ADD_FAILURE() << "Xvfb did not start";
        return {};
    }
    const auto layout = dir.Path() / "layout.jsonl", errors = dir.Path() / "errors.txt";
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    SpawnedProcess window({{EXTRUDER_BINARY, "--data", data.string(), "--size", size, "--remote-config",
                            (dir.Path() / "remote.json").string(), "--print-layout", "--screenshot",
                            (dir.Path() / "shot.png").string(), "--after", "3"},
                           {"DISPLAY=" + display.Name()},
                           layout,
                           errors});
    const auto code = window.Started() ? window.WaitFor(std::chrono::seconds(60)) : std::nullopt;
    std::stringstream said;
    said << std::ifstream(errors).rdbuf();
    if (said.str().find("has no window") != std::string::npos) return {true, {}};
    if (!code || *code != 0) {
        ADD_FAILURE() << "the window did not finish in order: " << said.str();
        return {};
    }
    return {false, nlohmann::json::parse(LastLine(layout))};
}

Box BoxOf(const nlohmann::json& objects, const char* name) {
    const auto& r = objects.at(name);
    return {r[0].get<double>(), r[1].get<double>(), r[2].get<double>(), r[3].get<double>()};
}

const char* kLastMap = "pref unlockedMapCountKey int 7\npref mapKey int 6\npref unlockKey6 int 29\npref speedKey6 int 29\n";

struct WindowLayoutTest : ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(WindowLayoutTest, EveryCapIsInTheWindowAndClearOfTheButtons) {
    if (!XvfbDisplay::Available()) GTEST_SKIP() << "Xvfb is not installed";
    const auto [width, height] = GetParam();
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const Layout layout = LayoutOfSave(std::string(kLastMap) +
                                           "pref incomeKey6 int 27\npref FirstTimeAutoClick int 1\npref FirstTimeColored int 1\n"
                                           "pref FirstTimeDK int 1\npref FirstTimeDI int 1\n",
                                       "{}", width, height);
    if (layout.skipped) GTEST_SKIP() << "this build has no window";
    ASSERT_FALSE(layout.line.is_null());
    const auto& line = layout.line;
    ASSERT_EQ(line["window"], (nlohmann::json{width, height}));
    std::vector<std::pair<std::string, Box>> buttons;
    for (const char* name : {"Upgrade.Count", "Upgrade.Speed", "Upgrade.Income", "Boost.AutoClick", "Boost.ColoredPasta",
                             "Boost.DoubleKnife", "Transition.Previous", "Missions.Open", "Settings.Open", "Vibration"}) {
        const auto& r = line["objects"][name];
        ASSERT_TRUE(r.is_array()) << name << " is not drawn at " << size;
        const Box b{r[0].get<double>(), r[1].get<double>(), r[2].get<double>(), r[3].get<double>()};
        EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.w <= width && b.y + b.h <= height) << name << " off the window at " << size;
        buttons.push_back({name, b});
    }
    for (std::size_t i = 0; i < buttons.size(); ++i)
        for (std::size_t j = i + 1; j < buttons.size(); ++j)
            EXPECT_FALSE(Overlap(buttons[i].second, buttons[j].second))
                << buttons[i].first << " on " << buttons[j].first << " at " << size;
    const auto& caps = line["caps"];
    ASSERT_GE(caps.size(), 29u) << "every cap of the full board is drawn";
    for (const auto& c : caps) {
        const double x = c[0].get<double>(), y = c[1].get<double>(), r = c[2].get<double>();
        EXPECT_GE(x - r, 0.0) << "a cap cut by the left edge at " << size;
        EXPECT_LE(x + r, width) << "a cap cut by the right edge at " << size;
        EXPECT_GE(y - r, 0.0) << "a cap cut by the top at " << size;
        EXPECT_LE(y + r, height) << "a cap cut by the bottom at " << size;
        for (const auto& [name, b] : buttons) EXPECT_FALSE(CircleMeets(x, y, r, b)) << "a cap under " << name << " at " << size;
    }
}

TEST_P(WindowLayoutTest, TheMissionsCloseClearsRowOneAndAFinishedBoardSaysSo) {
    if (!XvfbDisplay::Available()) GTEST_SKIP() << "Xvfb is not installed";
    const auto [width, height] = GetParam();
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const Layout layout = LayoutOfSave(std::string(kLastMap) + "pref incomeKey6 int 29\npref UpgradeCount int 80\n",
                                       R"({"DailyMissionUnlockTime": 1})", width, height);
    if (layout.skipped) GTEST_SKIP() << "this build has no window";
    ASSERT_FALSE(layout.line.is_null());
    const auto& objects = layout.line["objects"];
    for (const char* name : {"Missions.Close", "Mission.1.Claim", "UpgradePanel.Complete", "UpgradePanel.Complete.Title"})
        ASSERT_TRUE(objects.contains(name)) << name << " is not drawn at " << size;
    EXPECT_FALSE(Overlap(BoxOf(objects, "Missions.Close"), BoxOf(objects, "Mission.1.Claim"))) << "at " << size;
    const Box card = BoxOf(objects, "UpgradePanel.Complete");
    EXPECT_TRUE(card.x >= 0 && card.y >= 0 && card.x + card.w <= width && card.y + card.h <= height)
        << "the card is off the window at " << size;
    const Box upgrade = BoxOf(objects, "Upgrade.Count");
    EXPECT_TRUE(upgrade.y >= height || upgrade.x >= width) << "the finished map's panel has slid away at " << size;
}

INSTANTIATE_TEST_SUITE_P(PortraitAndLandscape, WindowLayoutTest,
                         ::testing::Values(std::make_pair(540, 960), std::make_pair(1280, 720)),
                         [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });

} // namespace
