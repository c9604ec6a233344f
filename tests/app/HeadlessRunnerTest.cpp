#include "RunnerTestSupport.h"

#include "platform/services/IRemoteConfig.h"
#include "platform/core/Services.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

using namespace app;

namespace {

ScriptLine Line(const std::string& text, int number = 1) { return SplitScriptLine(text, number); }

} // namespace

TEST(HeadlessRunner, BadLinesAreReportedWithTheirNumberAndTheRunGoesOn) {
    const char* bad[] = {
        "jump 3",           "frames",            "frames -1",          "frames 2.5",        "advance soon",
        "tap 10",           "tap 10 -5",         "drag 0 0 2000 10 1", "toggle Vibration",  "toggle Vibration maybe", "ads rewarded later", "ads banner ready",
        "clock tomorrow",   "clock +3x",         "pref k int 2147483648", "pref k float nan", "pref k bool 1",
        "pref k int",       "remote OnlyKey",    "state now",
    };
    std::string script = "# a comment, then the bad lines\n";
    for (const char* line : bad) script += std::string(line) + "\nframes 1\n";
    script += "pref after int 1\nprefs\n";
    RunnerUnderTest r;
    EXPECT_EQ(r.Run(script), 0);
    auto errors = r.ErrLines();
    ASSERT_EQ(errors.size(), std::size(bad)) << r.err.str();
    for (std::size_t i = 0; i < std::size(bad); ++i) {
        const std::string expected = "line " + std::to_string(2 + 2 * i) + " (" + bad[i] + "): ";
        EXPECT_EQ(errors[i].rfind(expected, 0), 0u) << errors[i];
    }
    ASSERT_EQ(r.OutLines().size(), 1u);
    EXPECT_NE(r.OutLines()[0].find("\"after\":1"), std::string::npos);
}

TEST(HeadlessRunner, StrictStopsAtTheFirstBadLineWithAFailingExitCode) {
    RunnerUnderTest r;
    r.options.strict = true;
    EXPECT_EQ(r.Run("frames 2\nprefs\nfly away\nprefs\n"), 1);
    EXPECT_EQ(r.OutLines().size(), 1u);
    EXPECT_EQ(r.ErrLines().size(), 1u);
    EXPECT_NE(r.err.str().find("line 3 (fly away): unknown command"), std::string::npos);
}

TEST(HeadlessRunner, QuitEndsTheScript) {
    RunnerUnderTest r;
    r.options.strict = true;
    EXPECT_EQ(r.Run("prefs\nquit\nprefs\nnonsense\n"), 0);
    EXPECT_EQ(r.OutLines().size(), 1u);
    EXPECT_TRUE(r.ErrLines().empty());
}

TEST(HeadlessRunner, AdvanceRunsWholeStepsAndTheDeviceClockMovesWithThem) {
    RunnerUnderTest r;
    HeadlessRunner runner(r.options, r.dir.Path(), r.out, r.err);
    const engine::DateTime start = runner.Clock().UtcNow();
    struct Case { const char* line; std::uint64_t frames; } cases[] = {
        {"advance 1", 60}, {"advance 0.01", 61}, {"advance 0", 61}, {"frames 9", 70}, {"advance 1m", 3670},
    };
    for (auto& c : cases) {
        ASSERT_TRUE(runner.Execute(Line(c.line)));
        EXPECT_EQ(engine::Time::frameCount(), c.frames) << c.line;
    }
    const double seconds = std::chrono::duration<double>(runner.Clock().UtcNow() - start).count();
    EXPECT_NEAR(seconds, 3670.0 / 60.0, 1e-3);
    EXPECT_TRUE(r.err.str().empty()) << r.err.str();
}

TEST(HeadlessRunner, ClockCommandsMoveOrSetTheDeviceClock) {
    RunnerUnderTest r;
    HeadlessRunner runner(r.options, r.dir.Path(), r.out, r.err);
    runner.Clock().SetUtcOffset(std::chrono::hours(2));
    ASSERT_TRUE(runner.Execute(Line("clock 2026-12-24T09:00:00")));
    EXPECT_EQ(runner.Clock().UtcNow(), *engine::DateTime::FromParts(2026, 12, 24, 7, 0, 0, engine::DateKind::Utc));
    ASSERT_TRUE(runner.Execute(Line("clock +3h30m")));
    EXPECT_EQ(runner.Clock().UtcNow().Hour(), 10);
    EXPECT_EQ(runner.Clock().UtcNow().Minute(), 30);
    ASSERT_TRUE(runner.Execute(Line("clock -2d")));
    EXPECT_EQ(runner.Clock().UtcNow().Day(), 22);
}

TEST(HeadlessRunner, RemoteValuesAreServedFromTheNextStart) {
    RunnerUnderTest r;
    HeadlessRunner runner(r.options, r.dir.Path(), r.out, r.err);
    ASSERT_TRUE(runner.Execute(Line("remote KnifeRotationPerSecond 0.25")));
    EXPECT_FALSE(engine::Services::remoteConfig->HasValue("KnifeRotationPerSecond"));
    ASSERT_TRUE(runner.Execute(Line("restart")));
    EXPECT_FLOAT_EQ(engine::Services::remoteConfig->GetFloat("KnifeRotationPerSecond", 0), 0.25f);
    ASSERT_TRUE(runner.Execute(Line("crash")));
    EXPECT_TRUE(engine::Services::remoteConfig->HasValue("KnifeRotationPerSecond"));
}

TEST(HeadlessRunner, AdPolicyAppliesAtOnceAndStaysForLaterStarts) {
    RunnerUnderTest r;
    HeadlessRunner runner(r.options, r.dir.Path(), r.out, r.err);
    ASSERT_TRUE(runner.Execute(Line("ads rewarded skip")));
    ASSERT_TRUE(runner.Execute(Line("ads interstitial unready")));
    EXPECT_EQ(runner.App()->Ads().Policy().rewarded, engine::RewardedPolicy::Skip);
    ASSERT_TRUE(runner.Execute(Line("restart")));
    EXPECT_EQ(runner.App()->Ads().Policy().rewarded, engine::RewardedPolicy::Skip);
    EXPECT_EQ(runner.App()->Ads().Policy().interstitial, engine::InterstitialPolicy::Unready);
}

TEST(HeadlessRunner, PrefsPrintsEveryEntryWithItsType) {
    RunnerUnderTest r;
    r.options.fresh = true;
    EXPECT_EQ(r.Run("pref coinM float 1.5\npref coinEXP int 3\npref whole float 2\npref tiny float 0.1\n"
                    "pref note string two words\nprefs\n"),
              0);
    ASSERT_EQ(r.OutLines().size(), 1u);
    EXPECT_EQ(r.OutLines()[0], R"({"coinEXP":3,"coinM":1.5,"note":"two words","tiny":0.1,"whole":2.0})");
}
