// The runner's device additions the simulator plays through: a fixed start of the device
// clock, time away between sessions, and advertisements that take device time.
#include "../app/RunnerTestSupport.h"
#include "platform/core/DateTime.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

std::int64_t LastSeenTicks(const nlohmann::json& prefs) {
    const auto high = static_cast<std::uint64_t>(static_cast<std::uint32_t>(prefs["lastSeen_highBits"].get<std::int64_t>()));
    const auto low = static_cast<std::uint64_t>(static_cast<std::uint32_t>(prefs["lastSeen_lowBits"].get<std::int64_t>()));
    // The two top bits hold the kind of the time.
    return static_cast<std::int64_t>(((high << 32) | low) & ((std::uint64_t{1} << 62) - 1));
}

TEST(RunnerDevice, TheClockStartsWhereToldAndMovesOnWhileThePlayerIsAway) {
    RunnerUnderTest r;
    std::string error;
    auto options = app::RunnerOptions::Parse({"--headless", "--clock=2027-01-04T09:00:00", "--step", "0.5"}, error);
    ASSERT_TRUE(options) << error;
    r.options = *options;
    r.options.fresh = true;
    ASSERT_EQ(r.Run("advance 1\nrestart 8h\nadvance 1\nrestart\nprefs\n"), 0) << r.err.str();
    const auto prefs = nlohmann::json::parse(r.OutLines().at(0));
    const engine::DateTime expected(engine::DateTime::kUnixEpochTicks +
                                        (*app::ParseIsoLocal("2027-01-04T17:00:00")) * engine::DateTime::kTicksPerSecond,
                                    engine::DateKind::Local);
    const double seconds = static_cast<double>(LastSeenTicks(prefs) - expected.TicksCount()) / 1e7;
    EXPECT_GE(seconds, 1.0);
    EXPECT_LE(seconds, 4.0);
}

TEST(RunnerDevice, BadClockAndAwayAndAdDurationsAreRefused) {
    std::string error;
    EXPECT_FALSE(app::RunnerOptions::Parse({"--clock", "tomorrow"}, error));
    EXPECT_NE(error.find("--clock"), std::string::npos);
    RunnerUnderTest r;
    r.options.fresh = true;
    r.Run("restart soon\nads rewarded skip 30s\nads rewarded watch later\nads interstitial ready 30s\nads rewarded watch 30s\n");
    const auto errors = r.ErrLines();
    ASSERT_EQ(errors.size(), 4u) << r.err.str();
    EXPECT_NE(errors[0].find("AWAY must be a duration"), std::string::npos);
    EXPECT_NE(errors[1].find("only a watched advertisement takes a DURATION"), std::string::npos);
    EXPECT_NE(errors[2].find("only a watched advertisement takes a DURATION"), std::string::npos);
    EXPECT_NE(errors[3].find("expected"), std::string::npos);
}

} // namespace
