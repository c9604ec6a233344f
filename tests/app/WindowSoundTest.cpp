// The window's sound, heard through SDL's disk audio driver, which writes what a sound card would
// have played to a file (16-bit stereo at 44.1 kHz, as the mixer opens it). A top-speed board
// with the music on is played for a few seconds with taps on the board; the recording must be
// far from silent and never reach full scale. Without a device at all the game plays on and says
// so in one line.
#include "WindowCloseRequest.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

struct WindowSound : ::testing::Test, WindowDriver {
    std::string Prepare() {
        if (!XvfbDisplay::Available()) return "Xvfb is not installed";
        if (!OnPath("xdotool")) return "xdotool is not installed";
        if (!CanSendCloseRequest()) return "built without Xlib: no close request can be sent";
        std::filesystem::create_directories(data());
        Headless("pref unlockedMapCountKey int 7\npref mapKey int 6\npref unlockKey6 int 29\npref speedKey6 int 29\n"
                 "pref incomeKey6 int 29\nquit\n",
                 "--fresh");
        return "";
    }
    void Close() {
        ASSERT_TRUE(SendCloseRequest(display->Name(), std::stoul(windowId)));
        const auto exitCode = window->WaitFor(20s);
        ASSERT_TRUE(exitCode) << "the window did not close on the close request";
        EXPECT_EQ(*exitCode, 0) << ReadFile(errFile);
    }
};

std::vector<std::int16_t> Samples(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::int16_t> samples;
    std::int16_t s = 0;
    while (in.read(reinterpret_cast<char*>(&s), sizeof s)) samples.push_back(s);
    return samples;
}

} // namespace

TEST_F(WindowSound, ATopSpeedBoardSoundsWellBelowClipping) {
    const std::string why = Prepare();
    if (!why.empty()) GTEST_SKIP() << why;
    const auto recording = dir.Path() / "heard.raw";
    const std::string started = Start({"--size", "540x960"}, "1024x1024x24",
                                      {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + recording.string()});
    if (started.rfind("skip: ", 0) == 0) GTEST_SKIP() << started.substr(6);
    ASSERT_EQ(started, "");
    ASSERT_TRUE(Click("TapToPlay"));
    ASSERT_TRUE(WaitFor("TapToPlay", false));
    for (int i = 0; i < 8; ++i) {
        ClickAt(270, 460); // the board: taps speed the knife up
        std::this_thread::sleep_for(500ms);
    }
    Close();
    const std::vector<std::int16_t> samples = Samples(recording);
    ASSERT_GT(samples.size(), 44100u * 2u * 3u) << "less than three seconds were heard";
    int peak = 0;
    double sum = 0;
    for (std::int16_t s : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
        sum += static_cast<double>(s) * s;
    }
    const double rms = std::sqrt(sum / static_cast<double>(samples.size()));
    std::cout << "heard " << samples.size() / 2 / 44100.0 << " s, peak " << peak << " of 32767, rms " << rms << "\n";
    EXPECT_GT(rms, 300.0) << "near silence";
    EXPECT_LT(peak, 32000) << "the sum reached full scale";
    EXPECT_EQ(ReadFile(errFile).find("no audio device"), std::string::npos);
}

TEST_F(WindowSound, WithoutAnAudioDeviceTheGameSaysSoOnceAndPlaysOn) {
    const std::string why = Prepare();
    if (!why.empty()) GTEST_SKIP() << why;
    const std::string started = Start({"--size", "540x960"}, "1024x1024x24", {"SDL_AUDIODRIVER=none-here"});
    if (started.rfind("skip: ", 0) == 0) GTEST_SKIP() << started.substr(6);
    ASSERT_EQ(started, "");
    ASSERT_TRUE(Click("TapToPlay"));
    ASSERT_TRUE(WaitFor("TapToPlay", false)) << "the game did not go on without sound";
    Close();
    const std::string said = ReadFile(errFile);
    const auto first = said.find("sound: no audio device");
    ASSERT_NE(first, std::string::npos) << said;
    EXPECT_EQ(said.find("sound:", first + 1), std::string::npos) << "said more than once: " << said;
}
