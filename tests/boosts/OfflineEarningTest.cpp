// The offline-earnings panel in the whole game (GameFixture): when it opens, what each button and
// each advertisement outcome pays, and its texts. Runs through the real binary are in
// tests/play/OfflinePlayTest.cpp.
#include "boosts/OfflineEarning.h"

#include "services/DateManager.h"
#include "services/LastSeenMax.h"
#include "boosts/OfflineReceipt.h"
#include "core/CalcUtils.h"
#include "economy/CoinManager.h"
#include "platform/ui/Canvas.h"
#include "platform/core/IsoUtcText.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

struct OfflineEarningGame : GameFixture {
    void LeftAgo(std::chrono::minutes away) { DateManager::WriteDate(DateManager::lastSeenKey, clock().LocalNow() - away); }
    OfflineEarning* Offline() { return engine().FindFirst<OfflineEarning>(true); }
    bool PanelOpen() {
        engine::GameObject* go = FindObject("Offline");
        return go && engine::Canvas::FindCanvasOf(*go)->isShown();
    }
    LargeNumber Balance() { return engine().FindFirst<CoinManager>()->TotalCoins(); }
    void PressAndSettle(const char* name) {
        ASSERT_EQ(Press(name), engine::PressResult::Done) << name;
        Advance(0.5);
    }
};

} // namespace

TEST_F(OfflineEarningGame, OpensFiveSecondsAfterTheAdsAreReadyAndSkippedPaysThePlainAmount) {
    LeftAgo(210min);
    Boot();
    Advance(4.5);
    EXPECT_FALSE(PanelOpen()) << "the panel waits 5 seconds after the advertising service is ready";
    Advance(1.0);
    ASSERT_TRUE(PanelOpen());
    const LargeNumber earning = Offline()->Earning();
    EXPECT_FALSE(earning.IsZero());
    EXPECT_EQ(engine::UIRegistry::FindLabel("Offline.Hours")->text, "You have been away for 4 hours!");
    EXPECT_EQ(engine::UIRegistry::FindLabel("Offline.GetOnly.Caption")->text, "Get Only " + CalcUtils::FormatNumber(earning));

    ads().SetPolicy({.rewarded = engine::RewardedPolicy::Skip});
    PressAndSettle("Offline.Claim");
    EXPECT_EQ(Balance(), earning);
    EXPECT_EQ(FindObject("Offline"), nullptr) << "the panel is gone for the rest of the run";
}

TEST_F(OfflineEarningGame, AWatchedAdvertisementPaysTwiceTheAmount) {
    LeftAgo(120min);
    Boot();
    Advance(6);
    ASSERT_TRUE(PanelOpen());
    const LargeNumber earning = Offline()->Earning();
    PressAndSettle("Offline.Claim");
    EXPECT_EQ(Balance(), earning * LargeNumber(2.0));
    EXPECT_FALSE(PanelOpen());
}

TEST_F(OfflineEarningGame, NoAdvertisementLeavesThePanelOpenAndThePlainButtonStillPays) {
    LeftAgo(120min);
    Boot();
    Advance(6);
    ads().SetPolicy({.rewarded = engine::RewardedPolicy::Unavailable});
    PressAndSettle("Offline.Claim");
    EXPECT_TRUE(PanelOpen());
    EXPECT_TRUE(Balance().IsZero());
    PressAndSettle("Offline.GetOnly");
    EXPECT_EQ(Balance(), Offline()->Earning());
    EXPECT_FALSE(PanelOpen());
}

// The plain button pressed while a video plays: the video's result, arriving later, pays nothing.
TEST_F(OfflineEarningGame, AnAdvertisementEndingAfterThePlainPayPaysNothingMore) {
    LeftAgo(120min);
    Boot();
    Advance(6);
    ads().SetPolicy({.rewarded = engine::RewardedPolicy::Watch, .resultDelaySeconds = 2.0});
    ASSERT_EQ(Press("Offline.Claim"), engine::PressResult::Done);
    Frames(2);
    ASSERT_EQ(Press("Offline.GetOnly"), engine::PressResult::Done);
    Advance(3);
    EXPECT_EQ(Balance(), Offline()->Earning());
}

TEST_F(OfflineEarningGame, WithoutAnAdvertisingServiceThePanelNeverOpens) {
    LeftAgo(300min);
    engine::Services::ads = nullptr;
    engine::LogCapture log;
    Boot();
    Advance(30);
    EXPECT_FALSE(PanelOpen());
    EXPECT_TRUE(Balance().IsZero());
}

// The player leaves again while the panel waits: the absence before this start still counts.
TEST_F(OfflineEarningGame, AFocusLossDuringTheWaitKeepsTheOffer) {
    LeftAgo(180min);
    Boot();
    Frames(3);
    engine().SendApplicationFocus(false);
    engine().SendApplicationFocus(true);
    Advance(6);
    ASSERT_TRUE(PanelOpen());
    EXPECT_EQ(engine::UIRegistry::FindLabel("Offline.Hours")->text, "You have been away for 3 hours!");
}

TEST_F(OfflineEarningGame, UnderAnHourTheObjectGoesForTheRun) {
    LeftAgo(59min);
    Boot();
    Advance(6);
    EXPECT_EQ(FindObject("Offline"), nullptr);
    EXPECT_TRUE(Balance().IsZero());
}

// "lastSeen" as the Part has it, and "lastSeenMax" beside it: the later of the two counts, and a
// device clock before "lastSeenMax" gives no panel and one log line.
TEST_F(OfflineEarningGame, TheLaterOfLastSeenAndLastSeenMaxCounts) {
    LeftAgo(300min);
    prefs().SetString(LastSeenMax::lastSeenMaxKey, engine::FormatIsoUtc(clock().UtcNow() - 30min));
    Boot();
    Advance(6);
    EXPECT_EQ(FindObject("Offline"), nullptr) << "30 minutes since the latest moment the game saw";
}

TEST_F(OfflineEarningGame, ADeviceClockBeforeLastSeenMaxGivesNoPanelAndSaysSo) {
    LeftAgo(600min);
    prefs().SetString(LastSeenMax::lastSeenMaxKey, engine::FormatIsoUtc(clock().UtcNow() + 2h));
    engine::LogCapture log;
    Boot();
    Advance(6);
    EXPECT_EQ(FindObject("Offline"), nullptr);
    EXPECT_TRUE(log.Contains("stands before the latest time the game has seen")) << log.Text();
}

TEST(OfflineEarningTexts, HoursRoundHalfToEvenAndTheClaimFactorIsPlain) {
    struct Case {
        double hours;
        const char* text;
    };
    for (const Case& c : {Case{1.0, "1"}, Case{1.49, "1"}, Case{2.5, "2"}, Case{3.5, "4"}, Case{30.0, "30"},
                          Case{1000.4, "1000"}}) {
        EXPECT_EQ(OfflineEarning::HourText(c.hours), std::string("You have been away for ") + c.text + " hours!") << c.hours;
    }
    EXPECT_EQ(OfflineEarning::ClaimText(2.0f), "CLAIM 2x");
    EXPECT_EQ(OfflineEarning::ClaimText(1.5f), "CLAIM 1.5x");
}

TEST(OfflineEarningTexts, TheAmountIsCappedAtTenHoursOfThirtySeconds) {
    EXPECT_EQ(OfflineEarning::EarningFor(3.5, 10, 30, LargeNumber(100)), LargeNumber(10500));
    EXPECT_EQ(OfflineEarning::EarningFor(1.0, 10, 30, LargeNumber(100)), LargeNumber(3000));
    EXPECT_EQ(OfflineEarning::EarningFor(30.0, 10, 30, LargeNumber(100)), LargeNumber(30000));
    EXPECT_EQ(OfflineEarning::EarningFor(30.0, 10, 30, LargeNumber(1.28, 63)), LargeNumber(3.84, 65));
}

TEST(OfflineEarningTexts, TheReceiptExplainsTheAmountInOneLine) {
    struct Case {
        double hours;
        int maps;
        LargeNumber perSecond;
        std::string text;
    };
    const std::string small = CalcUtils::FormatNumber(LargeNumber(0.3));
    const Case cases[] = {
        {3.5, 1, LargeNumber(100), "3 h 30 min away × 30 s of income per hour × 100/s"},
        // A few seconds short of the half hour, which the headline rounds down to "3 hours".
        {3.4992, 1, LargeNumber(100), "3 h 30 min away × 30 s of income per hour × 100/s"},
        {1.0014, 1, LargeNumber(100), "1 h away × 30 s of income per hour × 100/s"},
        {30.0, 1, LargeNumber(0.3), "30 h away, paid up to 10 h × 30 s of income per hour × " + small + "/s"},
        {10.0, 1, LargeNumber(100), "10 h away × 30 s of income per hour × 100/s"}, // exactly the cap: paid in full
        // Several maps: the sum of all of them, which the HUD's income of the map on screen is not.
        {3.5, 3, LargeNumber(3310), "3 h 30 min away × 30 s of income per hour × 3.31K/s (all 3 maps)"},
        {12.25, 7, LargeNumber(100), "12 h 15 min away, paid up to 10 h × 30 s of income per hour × 100/s (all 7 maps)"},
    };
    for (const Case& c : cases) EXPECT_EQ(OfflineReceipt::Text(c.hours, 10, 30, c.perSecond, c.maps), c.text) << c.hours;
}

TEST(OfflineEarningTexts, TheTimeAwayIsToTheMinute) {
    const std::pair<double, const char*> cases[] = {{0.75, "45 min"}, {1.0, "1 h"}, {1.999, "2 h"}, {2.0 + 59.4 / 60, "2 h 59 min"},
                                                     {0.0, "0 min"}, {-1.0, "0 min"}, {100.5, "100 h 30 min"}};
    for (const auto& [hours, text] : cases) EXPECT_EQ(OfflineReceipt::Duration(hours), text) << hours;
}
