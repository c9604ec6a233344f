// The runner on the real game, started from the start screen: cuts pay, the state shows it, and
// restarts and crashes keep what was saved.
#include "RunnerTestSupport.h"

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
