#include "boosts/RewardedBehaviours.h"

#include "../board/BoardWorld.h"
#include "TestBoost.h"
#include "services/DateManager.h"
#include "platform/services/DebugConsole.h"
#include "platform/services/HouseAdService.h"
#include "platform/core/Log.h"
#include "services/AdManager.h"
#include "services/DebugOptions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

struct BoostFixture : ::testing::Test {
    std::unique_ptr<BoardWorld> world;
    std::unique_ptr<engine::HouseAdService> ads;
    engine::DebugConsole console;
    engine::Subscription adUpdates;
    std::vector<std::string> events;

    void Make(std::function<void(engine::Prefs&)> before = {}) {
        adUpdates.Reset();
        world.reset();
        world = std::make_unique<BoardWorld>(0, std::move(before));
        ads = std::make_unique<engine::HouseAdService>();
        engine::Services::ads = ads.get();
        engine::Services::debugConsole = &console;
        adUpdates = world->engine->AddPhaseHook(engine::FramePhase::AfterUpdate, [this] { ads->Update(1.0 / 60); });
        world->mainScene->CreateObject("AdManager").AddComponent<AdManager>();
        world->Step(1.0f / 60, 2);
    }
    // The board world goes first: the advertising manager lets go of the service when destroyed.
    void TearDown() override {
        adUpdates.Reset();
        world.reset();
    }

    // A boost bound to map 0 as the custom hooks bind it after a map load.
    TestBoost& Boost(const std::string& key = "BoostCount") {
        TestBoost& b = BuildTestBoost(world->mainScene->CreateObject("Boosts"), key);
        b.onRewardedStart.Add([this] { events.push_back("start"); });
        b.onRewardedEnd.Add([this] { events.push_back("end"); });
        b.CustomAwake();
        b.CustomStart();
        return b;
    }
    void SetRewarded(engine::RewardedPolicy policy) {
        engine::AdPolicy p;
        p.rewarded = policy;
        ads->SetPolicy(p);
    }
    void Press(TestBoost& b) {
        b.BoostButton()->Click();
        world->Step(1.0f / 60, 3); // the advertisement's result comes with the next frames
    }
    engine::Prefs& prefs() { return world->prefs; }
};

} // namespace

TEST(RewardedBehavioursText, TheCountdownShowsWholeMinutesAndTwoDigitSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    const Case cases[] = {
        {125.7f, "2:05"}, {59.9f, "0:59"},  {600.0f, "10:00"}, {0.4f, "0:00"},   {0.0f, "0:00"},
        {60.0f, "1:00"},  {3599.99f, "59:59"}, {6000.5f, "100:00"}, {-0.3f, "0:00"},
        {std::numeric_limits<float>::quiet_NaN(), "0:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(RewardedBehaviours::CountdownText(c.seconds), c.text) << c.seconds;
    // Any float a remote value could give, without overflow.
    EXPECT_EQ(RewardedBehaviours::CountdownText(std::numeric_limits<float>::max()).substr(0, 4), "5671");
}

TEST_F(BoostFixture, AWatchedAdvertisementRunsTheBoostAndTheTimerEndsIt) {
    Make();
    TestBoost& b = Boost();
    EXPECT_STREQ(b.StateName(), "ready");
    Press(b);
    ASSERT_TRUE(b.IsRewardActive());
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));
    EXPECT_STREQ(b.StateName(), "running");
    EXPECT_TRUE(b.timerText->enabled());
    EXPECT_EQ(b.image->sprite, "tb-inactive");
    EXPECT_FALSE(b.BoostButton()->interactable);
    EXPECT_TRUE(b.backgroundEffect->gameObject().activeSelf());
    EXPECT_TRUE(b.Board()->AutoClicker);
    EXPECT_EQ(RewardedBehaviours::DailyRewardedCount(), 1);
    EXPECT_EQ(prefs().GetInt("BoostCount"), 1);

    world->Run(4.5f);
    EXPECT_NEAR(b.TimeLeft(), TestBoost::kDuration - 4.5f, 0.1f);
    EXPECT_EQ(b.timerText->text, "1:55");

    world->Run(TestBoost::kDuration);
    EXPECT_FALSE(b.IsRewardActive());
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
    EXPECT_FALSE(b.timerText->enabled());
    EXPECT_FALSE(b.backgroundEffect->gameObject().activeSelf());
    EXPECT_FALSE(b.Board()->AutoClicker);
    EXPECT_STREQ(b.StateName(), "ready");
    EXPECT_EQ(b.image->sprite, "tb-active");
    EXPECT_EQ(b.TimeLeft(), 0.0f);
    EXPECT_FALSE(prefs().HasKey("TB0")) << "a boost that ends on its map leaves nothing stored";
}

TEST_F(BoostFixture, ASkippedOrUnavailableAdvertisementLeavesTheBoostReady) {
    for (auto policy : {engine::RewardedPolicy::Skip, engine::RewardedPolicy::Unavailable}) {
        Make();
        SetRewarded(policy);
        TestBoost& b = Boost();
        Press(b);
        EXPECT_FALSE(b.IsRewardActive());
        EXPECT_STREQ(b.StateName(), "ready");
        EXPECT_EQ(RewardedBehaviours::DailyRewardedCount(), 0);
        EXPECT_FALSE(prefs().HasKey("BoostCount"));
    }
}

TEST_F(BoostFixture, InDebugModeWithAdsSwitchedOffTheBoostStartsAtOnceAndStillCounts) {
    struct Case {
        bool consoleInitialised;
        bool adsOn;
        bool rewardedWithoutAd;
    };
    const Case cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
    for (const Case& c : cases) {
        Make();
        console = engine::DebugConsole();
        if (c.consoleInitialised) console.Initialize();
        DebugOptions::CreateAndRegister(console);
        DebugOptions::Current()->SetIsAdsOn(c.adsOn);
        TestBoost& b = Boost();
        b.BoostButton()->Click(); // a shown advertisement's result would come with the next frame
        EXPECT_EQ(b.IsRewardActive(), c.rewardedWithoutAd);
        EXPECT_EQ(RewardedBehaviours::DailyRewardedCount(), c.rewardedWithoutAd ? 1 : 0);
        EXPECT_EQ(ads->RewardedShownCount(), c.rewardedWithoutAd ? 0 : 1);
    }
}

TEST_F(BoostFixture, EveryBoostAddsToOneDailyCountAndAnOfferCanAddTime) {
    Make([](engine::Prefs& p) { p.SetInt("BoostCount", 3); });
    TestBoost& first = Boost();
    TestBoost& second = Boost();
    EXPECT_EQ(RewardedBehaviours::DailyRewardedCount(), 3) << "today's count is read when a boost is created";
    // A pop-up offer grants both without another advertisement.
    first.RewardedWatched(30.0f);
    second.RewardedWatched(30.0f);
    EXPECT_EQ(prefs().GetInt("BoostCount"), 5);
    EXPECT_FLOAT_EQ(first.TimeLeft(), TestBoost::kDuration + 30.0f);
}

TEST_F(BoostFixture, ANewDayClearsTheStoredCountButNotTheCountInMemory) {
    Make([](engine::Prefs& p) { p.SetInt("BoostCount", 7); });
    DateManager::WriteDate(DateManager::lastSeenKey, DateManager::GetToday() - std::chrono::hours(24));
    TestBoost& b = Boost();
    EXPECT_EQ(prefs().GetInt("BoostCount"), 0);
    EXPECT_EQ(RewardedBehaviours::DailyRewardedCount(), 0);
    b.RewardedWatched();
    EXPECT_EQ(prefs().GetInt("BoostCount"), 1);
}

TEST_F(BoostFixture, ATimeStoredForThisMapResumesAndIsRemoved) {
    Make([](engine::Prefs& p) { p.SetFloat("TB0", 40.0f); });
    TestBoost& b = Boost();
    EXPECT_EQ(b.CurrentMapDataKey(), "TB0");
    ASSERT_TRUE(b.IsRewardActive());
    EXPECT_FLOAT_EQ(b.TimeLeft(), 40.0f);
    EXPECT_FALSE(prefs().HasKey("TB0"));
    EXPECT_EQ(RewardedBehaviours::DailyRewardedCount(), 0) << "a resumed boost was paid for already";
}

TEST_F(BoostFixture, ADamagedStoredTimeIsDroppedWithAnError) {
    for (float stored : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -5.0f}) {
        Make([stored](engine::Prefs& p) { p.SetFloat("TB0", stored); });
        engine::LogCapture log;
        TestBoost& b = Boost();
        EXPECT_FALSE(b.IsRewardActive()) << stored;
        EXPECT_FALSE(prefs().HasKey("TB0"));
        EXPECT_TRUE(log.Contains("\"TB0\"")) << log.Text();
    }
}

TEST_F(BoostFixture, ASwitchStoresTheTimeLeftAndStopsTheEffectWhileOtherMapsKeepTheirs) {
    Make([](engine::Prefs& p) { p.SetFloat("TB3", 12.0f); });
    TestBoost& b = Boost();
    b.RewardedWatched();
    world->Run(25.0f);
    const float left = b.Countdown()->CurrentTime();
    b.CustomDisable();
    EXPECT_FLOAT_EQ(prefs().GetFloat("TB0", -1.0f), left);
    EXPECT_FALSE(b.IsRewardActive());
    EXPECT_FALSE(b.Board()->AutoClicker);
    EXPECT_STREQ(b.StateName(), "ready");
    b.CustomDisable(); // not running: nothing more is stored
    EXPECT_FLOAT_EQ(prefs().GetFloat("TB0", -1.0f), left);

    // Closing the game forgets the boost of the map on screen only.
    b.gameObject().SetActive(false);
    EXPECT_FALSE(prefs().HasKey("TB0"));
    EXPECT_FLOAT_EQ(prefs().GetFloat("TB3"), 12.0f);
}

TEST_F(BoostFixture, LockingAndUnlockingShowsAndHidesTheButtonRow) {
    Make();
    TestBoost& b = Boost();
    b.UnlockRewardableParent(false);
    EXPECT_STREQ(b.StateName(), "locked");
    EXPECT_FALSE(b.IsUnlocked());
    b.UnlockRewardableParent(true);
    EXPECT_TRUE(b.IsUnlocked());
    b.DisableButton();
    EXPECT_STREQ(b.StateName(), "waiting");
    b.ActivateButton();
    EXPECT_STREQ(b.StateName(), "ready");
    EXPECT_EQ(b.GetImage(), "tb-popup");
    EXPECT_EQ(b.ClassKey(), "TB");
    EXPECT_EQ(b.UnlockIndex(), 6);
}

TEST_F(BoostFixture, TheDecorationTurnsTenDegreesPerSecondOfGameTime) {
    Make();
    TestBoost& b = Boost();
    b.RewardedWatched();
    engine::Transform& t = b.backgroundEffect->transform();
    world->Run(1.0f);
    EXPECT_NEAR(t.localEulerAngles().z, 10.0f, 0.05f);
    engine::Time::SetTimeScale(0.5f);
    world->Run(2.0f);
    EXPECT_NEAR(t.localEulerAngles().z, 20.0f, 0.05f);
    engine::Time::SetTimeScale(1.0f);
}
