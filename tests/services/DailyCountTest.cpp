// The day's counts as the store holds them: never below 0, never past the int limit.
#include "services/DailyCount.h"
#include "platform/core/Log.h"
#include "platform/store/MemoryPrefsBackend.h"
#include "platform/store/Prefs.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

constexpr int kMax = std::numeric_limits<int>::max();

TEST(DailyCount, ACountAtTheLimitStaysThereAndOthersGrowByOne) {
    // Pairs of before and after. kMax - 1 may still take its last step, but kMax must stay,
    // because adding one to it would overflow a signed int, which is undefined.
    for (const auto& [before, after] : {std::pair{0, 1}, {41, 42}, {kMax - 1, kMax}, {kMax, kMax}}) {
        int count = before;
        DailyCount::Increment(count);
        EXPECT_EQ(count, after) << before;
    }
}

TEST(DailyCount, ACountBelowZeroReadsAndIsStoredAsZeroWithOneLineNamingTheKey) {
    engine::Prefs prefs(std::make_unique<engine::MemoryPrefsBackend>());
    prefs.SetInt("BoostCount", -7);
    prefs.SetInt("UpgradeCount", kMax);
    engine::LogCapture log;
    // This read finds -7, answers 0 and writes the 0 back. The next read therefore meets an
    // ordinary 0 and logs nothing, which is why one warning is expected for two reads.
    EXPECT_EQ(DailyCount::Read(prefs, "BoostCount"), 0);
    EXPECT_EQ(DailyCount::Read(prefs, "BoostCount"), 0); // a second reader agrees, silently
    EXPECT_EQ(prefs.GetInt("BoostCount"), 0);
    EXPECT_EQ(DailyCount::Read(prefs, "UpgradeCount"), kMax);
    // A key that was never set counts as 0 and gives no warning.
    EXPECT_EQ(DailyCount::Read(prefs, "MoneyPastaCount"), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << log.Text();
    EXPECT_TRUE(log.Contains("\"BoostCount\" holds the day's count -7")) << log.Text();
}

} // namespace
