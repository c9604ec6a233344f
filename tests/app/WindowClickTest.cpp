// The real window under an X server of the test's own, played with real mouse clicks (xdotool)
// where --print-layout says each object is: start the game, tap the board, buy a cap with money
// the store was given before the start, take the boost it introduces through its advertisement (the rewarded
// screen holds "Watch" for its countdown), close the window as a window manager would, and read
// the store back with the headless runner.
#include "../platform/TempDir.h"
#include "SpawnedProcess.h"
#include "WindowCloseRequest.h"
#include "XvfbDisplay.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

using namespace std::chrono_literals;

namespace {

std::string Capture(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        std::array<char, 256> buffer{};
        while (fgets(buffer.data(), buffer.size(), p)) out += buffer.data();
        pclose(p);
    }
    return out;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class WindowByClicks : public ::testing::Test {
protected:
    // The last complete layout line the window printed.
    nlohmann::json Layout() const {
        nlohmann::json last;
        std::istringstream in(ReadFile(layoutFile));
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_discarded()) last = std::move(j);
        }
        return last;
    }
    std::optional<std::array<int, 4>> Find(const std::string& name) const {
        const nlohmann::json layout = Layout();
        if (!layout.contains("objects") || !layout["objects"].contains(name)) return std::nullopt;
        return layout["objects"][name].get<std::array<int, 4>>();
    }
    bool WaitFor(const std::string& name, bool shown, std::chrono::milliseconds timeout = 20s) const {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (Find(name).has_value() != shown) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(50ms);
        }
        return true;
    }
    void ClickAt(int x, int y) const {
        const std::string command = "DISPLAY=" + display->Name() + " xdotool mousemove --window " + windowId + " " +
                                    std::to_string(x) + " " + std::to_string(y) + " click 1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    void Click(const std::string& name) const {
        const auto r = Find(name);
        ASSERT_TRUE(r) << name << " is not on screen";
        ClickAt((*r)[0] + (*r)[2] / 2, (*r)[1] + (*r)[3] / 2);
    }
    // The headless runner on the same data folder; its printed lines.
    std::vector<nlohmann::json> Headless(const std::string& script, const std::string& options = "") const {
        const auto file = dir.Path() / "script.txt";
        std::ofstream(file) << script;
        const std::string out = Capture(std::string("'") + EXTRUDER_BINARY + "' --headless --strict --data '" +
                                        data().string() + "' --script '" + file.string() + "' " + options);
        std::vector<nlohmann::json> lines;
        std::istringstream in(out);
        for (std::string l; std::getline(in, l);) lines.push_back(nlohmann::json::parse(l));
        return lines;
    }
    std::filesystem::path data() const { return dir.Path() / "data"; }

    TempDir dir;
    std::filesystem::path layoutFile = dir.Path() / "layout.jsonl";
    std::filesystem::path errFile = dir.Path() / "window.err";
    std::unique_ptr<XvfbDisplay> display;
    std::string windowId;
};

} // namespace

TEST_F(WindowByClicks, ABoughtCapAndAWatchedBoostAreInTheStoreAfterTheWindowIsClosed) {
    if (!XvfbDisplay::Available()) GTEST_SKIP() << "Xvfb is not installed";
    if (!OnPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";
    if (!CanSendCloseRequest()) GTEST_SKIP() << "built without Xlib: no close request can be sent";

    // Before the first start: money, five caps (the sixth unlocks the first boost), a speed level.
    std::filesystem::create_directories(data());
    Headless("pref coinM float 1\npref coinEXP int 3\npref unlockKey0 int 4\npref speedKey0 int 2\nquit\n", "--fresh");

    display = std::make_unique<XvfbDisplay>();
    ASSERT_FALSE(display->Name().empty()) << "Xvfb did not start";
    SpawnedProcess window({{EXTRUDER_BINARY, "--data", data().string(), "--print-layout", "--ad-countdown", "1.5",
                            "--size", "540x960"},
                           {"DISPLAY=" + display->Name()},
                           layoutFile,
                           errFile});
    ASSERT_TRUE(window.Started());
    if (!WaitFor("TapToPlay", true)) {
        if (ReadFile(errFile).find("has no window") != std::string::npos) GTEST_SKIP() << "this build has no window";
        FAIL() << "no start screen; the window said: " << ReadFile(errFile);
    }
    // The loading bar covers everything while the first map loads.
    ASSERT_TRUE(WaitFor("LoadingBar.Backdrop", false)) << "the loading bar stayed";
    windowId = Capture("DISPLAY=" + display->Name() + " xdotool search --onlyvisible --name . | head -1");
    while (!windowId.empty() && (windowId.back() == '\n' || windowId.back() == ' ')) windowId.pop_back();
    ASSERT_FALSE(windowId.empty()) << "xdotool finds no window";
    EXPECT_EQ(Layout()["window"], (nlohmann::json{540, 960}));

    Click("TapToPlay");
    ASSERT_TRUE(WaitFor("TapToPlay", false)) << "the start screen stayed; window " << windowId << ", layout "
                                              << Layout().dump();
    // A tap over the middle of the board (clear of every control) speeds the knife up.
    ClickAt(270, 460);

    EXPECT_FALSE(Find("FirstTime.AutoClick.Get")) << "the first boost waits for the sixth cap";
    Click("Upgrade.Count");
    // The sixth cap introduces the first boost, with its advertisement offered.
    ASSERT_TRUE(WaitFor("FirstTime.AutoClick.Get", true)) << "the sixth cap did not introduce the first boost";

    Click("FirstTime.AutoClick.Get");
    ASSERT_TRUE(WaitFor("Ad.Watch", true)) << "no rewarded screen over the game";
    EXPECT_TRUE(Find("Ad.Skip")) << "skipping is offered at once";
    // During the countdown "Watch" cannot be pressed: the screen stays and nothing is paid.
    Click("Ad.Watch");
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(Find("Ad.Watch")) << "the video paid before its countdown ended";
    EXPECT_FALSE(Find("Boost.AutoClick.Timer"));
    // Once it has run (game time, which slow frames can hold back), a click pays.
    const auto end = std::chrono::steady_clock::now() + 15s;
    while (Find("Ad.Watch") && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(400ms);
        if (auto watch = Find("Ad.Watch")) ClickAt((*watch)[0] + (*watch)[2] / 2, (*watch)[1] + (*watch)[3] / 2);
    }
    ASSERT_TRUE(WaitFor("Ad.Watch", false, 3s)) << "the rewarded screen never took the click";
    EXPECT_TRUE(WaitFor("Boost.AutoClick.Timer", true, 5s)) << "the watched boost is not running";

    ASSERT_TRUE(SendCloseRequest(display->Name(), std::stoul(windowId)));
    const auto exitCode = window.WaitFor(20s);
    ASSERT_TRUE(exitCode) << "the window did not close on the close request";
    EXPECT_EQ(*exitCode, 0) << ReadFile(errFile);

    const auto lines = Headless("prefs\nquit\n");
    ASSERT_EQ(lines.size(), 1u);
    const nlohmann::json& prefs = lines[0];
    EXPECT_EQ(prefs["unlockKey0"], 5) << prefs;
    EXPECT_EQ(prefs["BoostCount"], 1) << prefs;
    EXPECT_EQ(prefs["FirstTimeAutoClick"], 1) << prefs;
    // Nothing that was there before is lost: the speed level and the money (1K less one cap,
    // plus what the board paid meanwhile).
    EXPECT_EQ(prefs["speedKey0"], 2) << prefs;
    ASSERT_TRUE(prefs.contains("coinM") && prefs.contains("coinEXP")) << prefs;
    const double balance = prefs["coinM"].get<double>() * std::pow(10.0, prefs["coinEXP"].get<int>());
    EXPECT_GT(balance, 800.0) << prefs;
}
