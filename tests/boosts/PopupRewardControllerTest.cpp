// The pop-up offers: the pause between them and its four checks, the turn of the two panels, what
// each offers and gives.
#include "OfferGame.h"
#include "boosts/AutoClick.h"
#include "boosts/BoostOfferText.h"
#include "boosts/ColoredPasta.h"
#include "core/RemoteData.h"
#include "platform/ui/Canvas.h"
#include "platform/services/DebugConsole.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "services/DebugOptions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {
// The missions board, which would open by itself after a minute and hold the offers back while it
// is open, stays away: these tests time the offers alone.
struct PopupRewardControllerTest : OfferGame {
    PopupRewardControllerTest() { remote().SetValue("DailyMissionUnlockTime", "600000"); }
    void BootStarted() {
        IntroduceAll();
        Boot();
        StartGame();
    }
    // The pop-up takes its full pause from now: not open just before it, open just after.
    void ExpectPopupAfterFullPause() {
        ASSERT_TRUE(Popups().IsCounting());
        EXPECT_NEAR(Popups().TimeLeft(), RemoteData::PopupRewardedReactivationTime, 0.1f);
        EXPECT_FALSE(AdvanceUntilPopup(RemoteData::PopupRewardedReactivationTime - 0.5));
        EXPECT_TRUE(AdvanceUntilPopup(1.0));
    }
    std::vector<std::string> Names(const PopupRewardable& panel) {
        std::vector<std::string> out;
        for (const RewardedBehaviours* b : panel.Offered()) out.push_back(BoostOfferText::PublicName(*b));
        return out;
    }
};
} // namespace

TEST_F(PopupRewardControllerTest, NoPopupBeforeEveryBoostHasBeenIntroducedHoweverLongTheGameRuns) {
    Introduce({"FirstTimeAutoClick", "FirstTimeColored", "FirstTimeDK"});
    prefs().SetInt("unlockKey0", 15); // sixteen caps
    Boot();
    StartGame();
    // Boosts ending and a level start all ask for the pause; none may start it.
    Boost<AutoClick>("AutoClick").RewardedWatched();
    EXPECT_FALSE(AdvanceUntilPopup(600.0));
    EXPECT_FALSE(Popups().IsCounting());

    Board().UnlockCap(); // seventeen: the last boost is introduced
    ASSERT_TRUE(Panel("DoubleIncome").IsOpen());
    EXPECT_FALSE(Popups().IsCounting()) << "the pause starts when the panel closes";
    ASSERT_EQ(Press("FirstTime.DoubleIncome.Close"), engine::PressResult::Done);
    ExpectPopupAfterFullPause();
}

TEST_F(PopupRewardControllerTest, NothingCountsBeforeTheGameStarts) {
    IntroduceAll();
    Boot();
    EXPECT_FALSE(AdvanceUntilPopup(120.0));
    StartGame();
    ExpectPopupAfterFullPause();
}

TEST_F(PopupRewardControllerTest, ABoostStartCancelsThePauseAndItsEndRestartsItInFull) {
    BootStarted();
    Advance(40.0);
    ASSERT_TRUE(Popups().IsCounting());
    auto& boost = Boost<AutoClick>("AutoClick");
    boost.RewardedWatched();
    EXPECT_FALSE(Popups().IsCounting());
    EXPECT_FALSE(AdvanceUntilPopup(29.5)) << "no pop-up while a boost runs";
    EXPECT_FALSE(Popups().IsCounting());
    for (int i = 0; i < 120 && boost.IsRewardActive(); ++i) Frames(1);
    ASSERT_FALSE(boost.IsRewardActive());
    ExpectPopupAfterFullPause();
}

TEST_F(PopupRewardControllerTest, ThePanelsTakeTurnsInTheirOrder) {
    BootStarted();
    std::vector<std::string> opened;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(AdvanceUntilPopup(61.0)) << i;
        const bool combo = Popup<ComboRewarded>().IsOpen();
        opened.push_back(combo ? "combo" : "extended");
        ASSERT_EQ(Press(combo ? "Popup.Combo.Close" : "Popup.Extended.Close"), engine::PressResult::Done);
        EXPECT_TRUE(Popups().IsCounting()) << "declining starts the pause again";
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"combo", "extended", "combo"}));
    EXPECT_EQ(Popups().OrderCounter(), 3);
}

TEST_F(PopupRewardControllerTest, TakingAnOfferStartsThePauseAndTheWatchedBoostsCancelIt) {
    BootStarted();
    ASSERT_TRUE(AdvanceUntilPopup(61.0));
    ComboRewarded& combo = Popup<ComboRewarded>();
    const auto offered = combo.Offered();
    ASSERT_EQ(offered.size(), 2u);
    ASSERT_EQ(Press("Popup.Combo.Get"), engine::PressResult::Done);
    EXPECT_FALSE(combo.IsOpen());
    EXPECT_TRUE(Popups().IsCounting()) << "started as the offer is taken";
    Frames(3); // the advertisement's result
    for (const RewardedBehaviours* b : offered) {
        EXPECT_TRUE(b->IsRewardActive()) << b->GetClassDataKey();
        EXPECT_NEAR(b->TimeLeft(), b->GetButtonDuration(), 0.2f) << "each for its own full duration";
    }
    EXPECT_FALSE(Popups().IsCounting()) << "cancelled again by the boosts";
    EXPECT_EQ(RewardedBehaviours::DailyRewardedCount(), 2);
}

TEST_F(PopupRewardControllerTest, TheExtendedOfferAddsItsExtraTimeToTheBoost) {
    BootStarted();
    ASSERT_TRUE(AdvanceUntilPopup(61.0));
    ASSERT_EQ(Press("Popup.Combo.Close"), engine::PressResult::Done);
    ASSERT_TRUE(AdvanceUntilPopup(61.0));
    ExtendedRewarded& extended = Popup<ExtendedRewarded>();
    ASSERT_TRUE(extended.IsOpen());
    const RewardedBehaviours* picked = extended.PickedReward();
    ASSERT_NE(picked, nullptr);
    ASSERT_EQ(Press("Popup.Extended.Get"), engine::PressResult::Done);
    Frames(3);
    EXPECT_TRUE(picked->IsRewardActive());
    EXPECT_NEAR(picked->TimeLeft(), 60.0f, 0.2f) << "30 of its own and 30 extra";
}

TEST_F(PopupRewardControllerTest, ASkippedOrMissingAdvertisementGivesNothingAndThePauseStartsAgain) {
    for (engine::RewardedPolicy policy : {engine::RewardedPolicy::Skip, engine::RewardedPolicy::Unavailable}) {
        engine::AdPolicy p;
        p.rewarded = policy;
        ads().SetPolicy(p);
        if (!Mirel::Managers::GameManager::isGameStarted) BootStarted();
        ASSERT_TRUE(AdvanceUntilPopup(61.0));
        const bool combo = Popup<ComboRewarded>().IsOpen();
        ASSERT_EQ(Press(combo ? "Popup.Combo.Get" : "Popup.Extended.Get"), engine::PressResult::Done);
        Frames(3);
        EXPECT_FALSE(AnyPopupOpen());
        EXPECT_EQ(RewardedBehaviours::DailyRewardedCount(), 0);
        EXPECT_TRUE(Popups().IsCounting());
    }
}

TEST_F(PopupRewardControllerTest, WithAdsSwitchedOffInDebugModeTheComboStartsBothBoostsAtOnce) {
    engine::DebugConsole console;
    console.Initialize();
    BootStarted();
    engine::Services::debugConsole = &console;
    DebugOptions::CreateAndRegister(console);
    DebugOptions::Current()->SetIsAdsOn(false);
    ASSERT_TRUE(AdvanceUntilPopup(61.0));
    const auto offered = Popup<ComboRewarded>().Offered();
    ASSERT_EQ(Press("Popup.Combo.Get"), engine::PressResult::Done);
    for (const RewardedBehaviours* b : offered) EXPECT_TRUE(b->IsRewardActive()) << b->GetClassDataKey();
    EXPECT_FALSE(Popups().IsCounting()) << "boosts run, so the pause does not start";
    engine::Services::debugConsole = nullptr;
}

TEST_F(PopupRewardControllerTest, TheComboNeverOffersOneBoostTwice) {
    BootStarted();
    engine::Random::Shared().SetSeed(11);
    ComboRewarded& combo = Popup<ComboRewarded>();
    std::set<std::set<std::string>> pairs;
    for (int i = 0; i < 200; ++i) {
        combo.OpenPanel();
        const auto names = Names(combo);
        ASSERT_EQ(names.size(), 2u);
        EXPECT_NE(names[0], names[1]);
        pairs.insert({names[0], names[1]});
    }
    EXPECT_EQ(pairs.size(), 6u) << "every pair of the four boosts comes up";
}

TEST_F(PopupRewardControllerTest, WithExactlyTwoBoostsTheComboOffersBoth) {
    BootStarted();
    // A combo panel made while only two boosts are active finds only those two.
    for (const char* name : {"Boost.DoubleKnife", "Boost.DoubleIncome"}) FindObject(name)->SetActive(false);
    engine::GameObject& go = engine().scenes().GetSceneAt(0)->CreateObject("TwoBoostCombo");
    go.AddComponent<engine::Canvas>();
    auto& combo = go.AddComponent<ComboRewarded>();
    for (int i = 0; i < 50; ++i) {
        combo.OpenPanel();
        auto names = Names(combo);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"AutoClick", "ColoredPasta"}));
    }
}

TEST_F(PopupRewardControllerTest, ABoostStartedWhileAnOfferIsOpenIsNotStartedTwice) {
    BootStarted();
    ASSERT_TRUE(AdvanceUntilPopup(61.0));
    ASSERT_EQ(Press("Popup.Combo.Close"), engine::PressResult::Done);
    ASSERT_TRUE(AdvanceUntilPopup(61.0));
    ExtendedRewarded& extended = Popup<ExtendedRewarded>();
    engine::Random::Shared().SetSeed(5);
    while (BoostOfferText::PublicName(*extended.PickedReward()) != "ColoredPasta") extended.OpenPanel();
    auto& colored = Boost<ColoredPasta>("ColoredPasta");
    colored.RewardedWatched(); // taken from its own button behind the panel
    ASSERT_EQ(Board().IncomeFactor, 2);
    ASSERT_EQ(Press("Popup.Extended.Get"), engine::PressResult::Done);
    Frames(3);
    EXPECT_EQ(Board().IncomeFactor, 2) << "its effect is on once";
    Advance(31.0);
    EXPECT_FALSE(colored.IsRewardActive());
    EXPECT_EQ(Board().IncomeFactor, 1) << "and off again when it ends";
}
