// Each boost is introduced once in the game's life by its own panel, on the cap that makes the
// board's count equal to the boost's unlock index; taken or declined, the boost is shown after.
#include "OfferGame.h"
#include "boosts/AutoClick.h"
#include "boosts/ColoredPasta.h"
#include "boosts/DoubleIncome.h"
#include "boosts/DoubleKnife.h"
#include "core/RemoteData.h"
#include "platform/services/DebugConsole.h"
#include "services/DebugOptions.h"
#include "services/AdManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
struct FirstTimePanelTest : OfferGame {
    // The board with `caps` caps unlocked (the first cap is free; each level adds one).
    void BootWithCaps(int caps) {
        prefs().SetInt("unlockKey0", caps - 1);
        Boot();
        ASSERT_EQ(Board().PastaCount(), caps);
    }
};

struct Introduction {
    const char* boost;
    const char* key;
    int capsBefore; // one short of the default unlock index
    RewardedType type;
};
void PrintTo(const Introduction& c, std::ostream* os) { *os << c.boost; }
const Introduction kIntroductions[] = {
    {"AutoClick", "FirstTimeAutoClick", 5, RewardedType::AutoClick},
    {"ColoredPasta", "FirstTimeColored", 9, RewardedType::SpecialPasta},
    {"DoubleKnife", "FirstTimeDK", 13, RewardedType::DoubleKnife},
    {"DoubleIncome", "FirstTimeDI", 16, RewardedType::DoubleIncome},
};
} // namespace

struct FirstTimePanelEachBoost : FirstTimePanelTest, ::testing::WithParamInterface<Introduction> {};

TEST_P(FirstTimePanelEachBoost, OpensOnTheCapThatReachesItsIndexAndAsksForItsOwnAdvertisement) {
    const Introduction& c = GetParam();
    BootWithCaps(c.capsBefore);
    FirstTimePanel& panel = Panel(c.boost);
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_FALSE(prefs().HasKey(c.key));
    EXPECT_STREQ(Boost<RewardedBehaviours>(c.boost).StateName(), "locked");

    Board().UnlockCap();
    EXPECT_TRUE(panel.IsOpen());
    EXPECT_TRUE(panel.CheckIfEnabled());
    EXPECT_EQ(prefs().GetInt(c.key), 1) << "written as the panel opens";
    for (const Introduction& other : kIntroductions) {
        if (std::string(other.boost) == c.boost) continue;
        EXPECT_FALSE(Panel(other.boost).IsOpen()) << other.boost;
    }

    std::vector<RewardedType> asked;
    auto watch = AdManager::instance->ShowRewardedEvent.Subscribe([&](RewardedType t) { asked.push_back(t); });
    ASSERT_EQ(Press("FirstTime." + std::string(c.boost) + ".Get"), engine::PressResult::Done);
    EXPECT_EQ(asked, std::vector<RewardedType>{c.type});
    EXPECT_FALSE(panel.gameObject().activeSelf()) << "done for the rest of the run";
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_NE(Boost<RewardedBehaviours>(c.boost).StateName(), std::string("locked"));
}

INSTANTIATE_TEST_SUITE_P(Boosts, FirstTimePanelEachBoost, ::testing::ValuesIn(kIntroductions),
                         [](const auto& info) { return std::string(info.param.boost); });

TEST_F(FirstTimePanelTest, OnlyEqualityOpensAPanelAndOnlyOnACapUnlock) {
    BootWithCaps(5);
    Board().UnlockCap(); // six
    ASSERT_TRUE(Panel("AutoClick").IsOpen());
    ASSERT_EQ(Press("FirstTime.AutoClick.Close"), engine::PressResult::Done);
    Board().UnlockCap(); // seven
    EXPECT_FALSE(Panel("AutoClick").IsOpen()) << "never again";
    EXPECT_STREQ(Boost<AutoClick>("AutoClick").StateName(), "ready");
}

TEST_F(FirstTimePanelTest, ABoardAlreadyPastAnIndexOpensNothingAndKeepsTheBoostHidden) {
    BootWithCaps(12); // past AutoClick's 6 and ColoredPasta's 10, with no boost introduced
    Frames(2);
    Board().UnlockCap(); // thirteen
    Frames(2);
    for (const char* boost : {"AutoClick", "ColoredPasta"}) {
        EXPECT_FALSE(Panel(boost).IsOpen()) << boost;
        EXPECT_STREQ(Boost<RewardedBehaviours>(boost).StateName(), "locked") << boost;
    }
    EXPECT_FALSE(prefs().HasKey("FirstTimeAutoClick"));
}

TEST_F(FirstTimePanelTest, DecliningStillUnlocksAndARestartShowsThePanelNoMore) {
    BootWithCaps(5);
    Board().UnlockCap();
    ASSERT_EQ(Press("FirstTime.AutoClick.Close"), engine::PressResult::Done);
    EXPECT_STREQ(Boost<AutoClick>("AutoClick").StateName(), "ready");
    EXPECT_EQ(Press("Boost.AutoClick"), engine::PressResult::Done);

    Restart();
    EXPECT_FALSE(Panel("AutoClick").gameObject().activeSelf());
    EXPECT_STREQ(Boost<AutoClick>("AutoClick").StateName(), "ready");
    EXPECT_STREQ(Boost<ColoredPasta>("ColoredPasta").StateName(), "locked");
}

TEST_F(FirstTimePanelTest, AGameClosedWhileThePanelIsOpenFindsTheBoostUnlocked) {
    BootWithCaps(5);
    Board().UnlockCap();
    ASSERT_TRUE(Panel("AutoClick").IsOpen());
    Restart();
    EXPECT_FALSE(Panel("AutoClick").IsOpen());
    EXPECT_STREQ(Boost<AutoClick>("AutoClick").StateName(), "ready");
}

TEST_F(FirstTimePanelTest, TakingTheOfferWithASkippedAdvertisementStillUnlocks) {
    engine::AdPolicy skip;
    skip.rewarded = engine::RewardedPolicy::Skip;
    ads().SetPolicy(skip);
    BootWithCaps(9);
    Board().UnlockCap(); // ten
    ASSERT_EQ(Press("FirstTime.ColoredPasta.Get"), engine::PressResult::Done);
    Frames(3);
    auto& boost = Boost<ColoredPasta>("ColoredPasta");
    EXPECT_STREQ(boost.StateName(), "ready");
    EXPECT_FALSE(boost.IsRewardActive());
    EXPECT_EQ(RewardedBehaviours::DailyRewardedCount(), 0);
}

TEST_F(FirstTimePanelTest, AWatchedAdvertisementStartsTheBoostItIntroduced) {
    BootWithCaps(13);
    Board().UnlockCap(); // fourteen
    ASSERT_EQ(Press("FirstTime.DoubleKnife.Get"), engine::PressResult::Done);
    Frames(3);
    EXPECT_STREQ(Boost<DoubleKnife>("DoubleKnife").StateName(), "running");
    EXPECT_EQ(RewardedBehaviours::DailyRewardedCount(), 1);
}

// One panel at a time: the second waits for the first to close, then half a second more.
TEST_F(FirstTimePanelTest, TwoBoostsSharingAnIndexOpenTheirPanelsOneAfterTheOther) {
    remote().SetValue("ColoredPastaUnlockIndex", "6");
    BootWithCaps(5);
    Board().UnlockCap();
    ASSERT_NE(Panel("AutoClick").IsOpen(), Panel("ColoredPasta").IsOpen()) << "exactly one of the two";
    const std::string first = Panel("AutoClick").IsOpen() ? "AutoClick" : "ColoredPasta";
    const std::string second = first == "AutoClick" ? "ColoredPasta" : "AutoClick";
    EXPECT_TRUE(prefs().HasKey("FirstTimeAutoClick") && prefs().HasKey("FirstTimeColored"))
        << "both due already: a restart finds both boosts unlocked";
    ASSERT_EQ(Press("FirstTime." + first + ".Close"), engine::PressResult::Done);
    Advance(0.4);
    EXPECT_FALSE(Panel(second).IsOpen());
    Advance(0.2);
    EXPECT_TRUE(Panel(second).IsOpen());
    EXPECT_FALSE(Panel("DoubleKnife").IsOpen());
}

// The marks of boosts that were unlocked before the panels existed are the panels' own.
TEST_F(FirstTimePanelTest, BoostsIntroducedInAnEarlierVersionStayUnlockedWithNoPanel) {
    Introduce({"FirstTimeAutoClick", "FirstTimeColored"});
    BootWithCaps(5);
    EXPECT_STREQ(Boost<AutoClick>("AutoClick").StateName(), "ready");
    EXPECT_STREQ(Boost<ColoredPasta>("ColoredPasta").StateName(), "ready");
    EXPECT_STREQ(Boost<DoubleKnife>("DoubleKnife").StateName(), "locked");
    Board().UnlockCap(); // six: AutoClick's index, but it was introduced already
    EXPECT_FALSE(Panel("AutoClick").gameObject().activeSelf());
    EXPECT_FALSE(Panel("AutoClick").IsOpen());
}

TEST_F(FirstTimePanelTest, APanelOnlyListensToTheBoardShown) {
    prefs().SetInt("unlockedMapCountKey", 2);
    BootWithCaps(5);
    ASSERT_EQ(Press("Transition.Next"), engine::PressResult::Done);
    RunUntilSwitchEnds();
    EXPECT_EQ(Board().PastaCount(), 1) << "the new map starts with one cap";
    for (int i = 0; i < 5; ++i) Board().UnlockCap();
    EXPECT_TRUE(Panel("AutoClick").IsOpen()) << "the sixth cap of the map now shown";
}

TEST_F(FirstTimePanelTest, DoubleIncomeTakenWithAdsOffInDebugModeRunsInSightAndIsNotOfferedMeanwhile) {
    engine::DebugConsole console;
    console.Initialize();
    BootWithCaps(16);
    StartGame();
    engine::Services::debugConsole = &console;
    DebugOptions::CreateAndRegister(console);
    DebugOptions::Current()->SetIsAdsOn(false);
    Advance(0.6); // past the start tap: the offer opens at once
    Board().UnlockCap(); // seventeen
    ASSERT_EQ(Press("FirstTime.DoubleIncome.Get"), engine::PressResult::Done);
    auto& boost = Boost<DoubleIncome>("DoubleIncome");
    EXPECT_STREQ(boost.StateName(), "running");
    EXPECT_EQ(Board().IncomeFactor, 2);
    Advance(20.0);
    EXPECT_STREQ(boost.StateName(), "running") << "not offered again while it runs";
    EXPECT_EQ(Press("Boost.DoubleIncome"), engine::PressResult::NotInteractable);
    Advance(11.0);
    EXPECT_EQ(Board().IncomeFactor, 1);
    EXPECT_STREQ(boost.StateName(), "waiting");
    Advance(15.5);
    EXPECT_STREQ(boost.StateName(), "ready") << "the offer cycle after the run";
    engine::Services::debugConsole = nullptr;
}
