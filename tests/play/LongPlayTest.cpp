// Long play on the late board (map index 6, every upgrade at its maximum) through the real
// binary: a day of idle play pays the same every hour, and a tap a second pays the same at every
// frame rate.
#include "PlayRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <string>
#include <vector>

namespace {

// The sanitizer and debug builds run the game some twenty times slower: there the runs are
// shorter, the checks the same.
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
constexpr int kIdleHours = 3;
constexpr int kTapSeconds = 300;
#else
constexpr int kIdleHours = 24;
constexpr int kTapSeconds = 3600;
#endif

const char* const kLateBoard = "pref unlockedMapCountKey int 7\npref mapKey int 6\npref unlockKey6 int 29\n"
                               "pref speedKey6 int 29\npref incomeKey6 int 29\nrestart\nadvance 2\n"
                               "press TapToPlay\n";

double Balance(const nlohmann::json& state) {
    const auto& b = state["balance"];
    return b["m"].get<double>() * std::pow(10.0, b["e"].get<double>());
}

// What each printed state's balance gained over the one before.
std::vector<double> Gains(const PlayRun& run) {
    const auto lines = run.Lines();
    std::vector<double> gains;
    for (std::size_t i = 1; i < lines.size(); ++i) gains.push_back(Balance(lines[i]) - Balance(lines[i - 1]));
    return gains;
}

} // namespace

// Frames of half a second keep a day of play to a few seconds; the board's speeds are in
// revolutions per second, so idle play pays the same at any step.
TEST(LongPlay, ADayOfIdlePlayOnTheLateBoardPaysEveryHourAlike) {
    std::string script = std::string(kLateBoard) + "state\n";
    for (int hour = 0; hour < kIdleHours; ++hour) script += "advance 1h\nstate\n";
    PlayRun run;
    ASSERT_EQ(run.Run(script, "--fresh --strict --step 0.5"), 0) << run.Errors();
    const auto hours = Gains(run);
    ASSERT_EQ(hours.size(), static_cast<std::size_t>(kIdleHours));
    ASSERT_GT(hours[0], 0.0);
    const std::size_t late = std::min<std::size_t>(9, hours.size() - 1);
    EXPECT_NEAR(hours[late] / hours[1], 1.0, 0.002) << "hour " << late + 1 << " against the 2nd";
    double day = 0;
    for (double h : hours) day += h;
    EXPECT_NEAR(day / (kIdleHours * hours[0]), 1.0, 0.005) << "all the hours against as many first hours";
}

// `tap` takes two frames (down, then up), so a tap a second is a tap and one second less those
// two frames. The three frame rates run side by side.
TEST(LongPlay, AnHourWithATapASecondPaysTheSameAtEveryFrameRate) {
    struct Rate {
        const char* step;
        int framesPerSecond;
    };
    const std::vector<Rate> rates{{"0.0166666666667", 60}, {"0.0333333333333", 30}, {"0.1", 10}};
    std::vector<PlayRun> runs(rates.size());
    std::vector<std::future<int>> exits;
    for (std::size_t i = 0; i < rates.size(); ++i) {
        // The mission board opens by itself a minute in, over the board, where taps do not boost.
        std::string script = std::string(kLateBoard) + "advance 61\npress Missions.Close\nadvance 1\nstate\n";
        const std::string frames = "frames " + std::to_string(rates[i].framesPerSecond - 2) + "\n";
        script += "tap\nstate\n" + frames;
        for (int second = 1; second < kTapSeconds; ++second) script += "tap\n" + frames;
        script += "state\n";
        exits.push_back(std::async(std::launch::async, [&run = runs[i], script, step = std::string(rates[i].step)] {
            return run.Run(script, "--fresh --strict --step " + step);
        }));
    }
    std::vector<double> paid;
    for (std::size_t i = 0; i < rates.size(); ++i) {
        ASSERT_EQ(exits[i].get(), 0) << runs[i].Errors();
        EXPECT_EQ(runs[i].Errors(), "") << "a tap landed on the interface, not on the board";
        const auto lines = runs[i].Lines();
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_GT(lines[1]["board"]["speedFactor"].get<double>(), lines[0]["board"]["speedFactor"].get<double>())
            << "the first tap boosts the knife";
        EXPECT_NEAR(lines[2]["time"].get<double>() - lines[0]["time"].get<double>(), kTapSeconds, 0.01);
        paid.push_back(Balance(lines[2]) - Balance(lines[0]));
    }
    ASSERT_GT(paid[0], 0.0);
    // Tighter than a rounding of the pay: a boost held one frame too long at 60 frames a second
    // made 1/60 s pay 0.35 % more than 1/30 s and 0.1 s.
    EXPECT_NEAR(paid[1] / paid[0], 1.0, 0.001) << "1/30 s against 1/60 s";
    EXPECT_NEAR(paid[2] / paid[0], 1.0, 0.001) << "0.1 s against 1/60 s";
}
