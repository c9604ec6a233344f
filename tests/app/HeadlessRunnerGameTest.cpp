// The runner on the real game, started from the start screen: cuts pay, the state shows it, and
// restarts and crashes keep what was saved.
#include "RunnerTestSupport.h"
#include "board/MoneyEffect.h"
#include "platform/core/Engine.h"
#include "platform/tweens/TweenService.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace app;

namespace {

struct RunnerOnAStartedGame : ::testing::Test {
    RunnerUnderTest r;
    std::unique_ptr<HeadlessRunner> runner;

    void SetUp() override {
        r.options.fresh = true;
        runner = std::make_unique<HeadlessRunner>(r.options, r.dir.Path(), r.out, r.err);
        Run("pref unlockKey0 int 5");
        Run("restart");
        StartPlaying();
    }
    void StartPlaying() {
        Run("advance 2");
        Run("press TapToPlay");
    }
    void Run(const std::string& line) { ASSERT_TRUE(runner->Execute(SplitScriptLine(line, 1))) << r.err.str(); }
    nlohmann::json State() {
        r.out.str("");
        Run("state");
        return nlohmann::json::parse(r.out.str());
    }
};

} // namespace

TEST_F(RunnerOnAStartedGame, CutsPayIntoTheBalanceAndTheStateShowsTheBoard) {
    auto before = State();
    EXPECT_EQ(before["started"], true);
    EXPECT_EQ(before["balance"]["text"], "0.00");
    EXPECT_EQ(before["board"]["caps"], 6);
    Run("advance 60");
    auto after = State();
    EXPECT_NE(after["balance"]["text"], "0.00");
    EXPECT_GT(after["balance"]["m"].get<double>(), 0.0);
    EXPECT_EQ(after["labels"]["Balance"], after["balance"]["text"]);
    EXPECT_TRUE(r.err.str().empty()) << r.err.str();
}

TEST_F(RunnerOnAStartedGame, RestartAndCrashKeepTheBalanceOfTheLastWholeFrame) {
    Run("advance 30");
    const auto played = State()["balance"]["text"];
    ASSERT_NE(played, "0.00");
    Run("restart");
    Run("advance 1");
    EXPECT_EQ(State()["balance"]["text"], played);

    StartPlaying();
    Run("advance 30");
    const auto again = State()["balance"]["text"];
    ASSERT_NE(again, played);
    Run("crash");
    Run("advance 1");
    EXPECT_EQ(State()["balance"]["text"], again);
}

// The runner commits at the end of each command: what the frames of one wrote is in the store by
// the next, and a crash right after loses none of it.
TEST_F(RunnerOnAStartedGame, TheStoreHoldsEveryWriteOfACommandByTheNextOne) {
    Run("advance 30");
    const auto balance = State()["balance"];
    r.out.str("");
    Run("prefs");
    const auto stored = nlohmann::json::parse(r.out.str());
    EXPECT_EQ(stored["coinM"].get<double>(), balance["m"].get<double>());
    EXPECT_EQ(stored["coinEXP"].get<int>(), balance["e"].get<int>());
    Run("crash");
    r.out.str("");
    Run("prefs");
    const auto afterCrash = nlohmann::json::parse(r.out.str());
    EXPECT_EQ(afterCrash["coinM"], stored["coinM"]);
    EXPECT_EQ(afterCrash["MoneyPastaCount"], stored["MoneyPastaCount"]);
}

// The runner keeps only the time of each money pop-up's flight; a window plays its tweens. Frame
// for frame both must have as many pop-ups out, through taps (the board's speed ramps), frames of
// no time, a longer step, a pop-up started in the same pass as another lands, and a map switch.
TEST(RunnerPopups, TheRunnerHasAsManyPopupsOutFrameForFrameAsAWindowThatPlaysTheirTweens) {
    auto play = [](bool drawn) {
        RunnerUnderTest r;
        r.options.fresh = true;
        HeadlessRunner runner(r.options, r.dir.Path(), r.out, r.err);
        auto run = [&](const std::string& line) {
            EXPECT_TRUE(runner.Execute(SplitScriptLine(line, 1))) << line << ": " << r.err.str();
            if (drawn) engine::TweenService::Current().drawsNothing = false; // a restart makes a new one
        };
        for (const char* line : {"pref unlockedMapCountKey int 2", "pref unlockKey0 int 25", "pref speedKey0 int 25",
                                 "pref unlockKey1 int 20", "pref speedKey1 int 20", "restart", "advance 2",
                                 "press TapToPlay"})
            run(line);
        std::vector<std::size_t> out;
        auto count = [&] { out.push_back(runner.App()->Engine().FindAll<MoneyEffect>().size()); };
        for (int i = 0; i < 1400; ++i) {
            if (i % 60 == 0 && i < 600) run("tap");
            else if (i == 900) run("press Transition.Next");
            else {
                const float dt = i >= 300 && i < 360 ? 0.0f : i >= 600 && i < 700 ? 0.05f : 1.0f / 60;
                runner.App()->Frame(dt);
            }
            count();
        }
        return out;
    };
    const std::vector<std::size_t> drawn = play(true);
    const std::vector<std::size_t> headless = play(false);
    ASSERT_EQ(headless.size(), drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) ASSERT_EQ(headless[i], drawn[i]) << "frame " << i;
    EXPECT_GT(*std::max_element(drawn.begin(), drawn.end()), 5u); // pop-ups were out, several at once
    EXPECT_EQ(drawn[359], drawn[300]); // frames of no time land none
}
