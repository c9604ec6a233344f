#include "services/AdManager.h"

#include "core/RemoteData.h"
#include "platform/core/Engine.h"
#include "platform/services/HouseAdService.h"
#include "platform/core/Services.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Time.h"
#include "services/FakeInterstitial.h"
#include "services/FakeRewarded.h"
#include "services/HouseAdScreens.h"
#include "services/UIBannerManager.h"
#include "support/RecordingGameAnalytics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct AdFixture : ::testing::Test {
    std::unique_ptr<Engine> engine;
    Subscription adUpdates;
    RecordingCustomEvents analytics;
    std::unique_ptr<HouseAdService> ads;
    Scene* scene = nullptr;
    std::vector<std::string> calls;

    void Start(AdScreenMode mode = AdScreenMode::Automatic) {
        Stop();
        StaticResets::RunAll();
        Time::ResetStatics();
        engine = std::make_unique<Engine>();
        ads = std::make_unique<HouseAdService>(mode);
        Services::ads = ads.get();
        Services::gameAnalytics = &analytics;
        engine->scenes().SetBuildList({{"Scenes/Main.unity", nullptr}});
        scene = engine->scenes().LoadSceneNow(0);
        scene->CreateObject("AdManager").AddComponent<AdManager>();
        adUpdates = engine->AddPhaseHook(FramePhase::AfterUpdate, [this] { ads->Update(Time::unscaledDeltaTime()); });
    }
    void Stop() {
        adUpdates.Reset();
        engine.reset();
        Services::Reset();
        StaticResets::RunAll();
    }
    void TearDown() override { Stop(); }
    // Runs whole seconds of game time in quarter-second frames.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.25f) engine->Frame(0.25f);
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& e : analytics.events) n += e.name == name;
        return n;
    }
    bool AskRewarded(RewardedType type = RewardedType::AutoClick) {
        return AdManager::instance->ShowRewarded([this] { calls.push_back("watched"); },
                                                 [this] { calls.push_back("skipped"); }, type);
    }
};

} // namespace

TEST_F(AdFixture, InterstitialsWaitTheFirstTimeThenTheFrequencyAndAPaidRewardedPushesThemBack) {
    Start();
    std::vector<float> shownAt;
    AdManager::instance->ShowInterstitialEvent.Add([&] { shownAt.push_back(Time::time()); });
    Run(100.0f);
    EXPECT_TRUE(shownAt.empty());
    ASSERT_TRUE(AskRewarded()); // paid at about 100 s: next attempt at about 220 s
    Run(250.0f);
    ASSERT_EQ(shownAt.size(), 2u);
    EXPECT_NEAR(shownAt[0], 220.0f, 0.6f);
    EXPECT_NEAR(shownAt[1], 340.0f, 1.0f); // each attempt comes one frame after the count passes zero
    EXPECT_EQ(Count("interShown"), 2);
}

TEST_F(AdFixture, AnInterstitialNotReadyWhenDueIsTriedAgainAFullPeriodLater) {
    Start();
    std::vector<float> shownAt;
    AdManager::instance->ShowInterstitialEvent.Add([&] { shownAt.push_back(Time::time()); });
    AdPolicy policy;
    policy.interstitial = InterstitialPolicy::Unready;
    ads->SetPolicy(policy);
    Run(121.0f);
    policy.interstitial = InterstitialPolicy::Ready;
    ads->SetPolicy(policy);
    Run(125.0f);
    ASSERT_EQ(shownAt.size(), 1u);
    EXPECT_NEAR(shownAt[0], 240.0f, 0.6f);
}

TEST_F(AdFixture, RewardedResultsRouteToTheRightCallbackWithTheirEvents) {
    struct Case {
        RewardedPolicy policy;
        bool started;
        std::vector<std::string> calls;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {RewardedPolicy::Watch, true, {"watched"}, {"rw_DoubleIncome_click", "rw_DoubleIncome_claim"}},
        {RewardedPolicy::Fail, true, {"watched"}, {"rw_DoubleIncome_click", "rw_DoubleIncome_claim"}},
        {RewardedPolicy::Skip, true, {"skipped"}, {"rw_DoubleIncome_click"}},
        {RewardedPolicy::Unavailable, false, {}, {}},
    };
    for (const Case& c : cases) {
        Start();
        calls.clear();
        analytics.events.clear();
        AdPolicy policy;
        policy.rewarded = c.policy;
        ads->SetPolicy(policy);
        Run(10.0f);
        const double cooldownBefore = AdManager::instance->InterstitialCooldown();
        EXPECT_EQ(AskRewarded(RewardedType::DoubleIncome), c.started);
        Run(1.0f);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(analytics.Names(), c.events);
        if (c.policy == RewardedPolicy::Skip) {
            EXPECT_NEAR(AdManager::instance->InterstitialCooldown(), cooldownBefore - 1.0, 1e-4); // reset nothing
        }
    }
}

TEST_F(AdFixture, TheClaimIsSentBeforeTheWatchedCallbackWithTheLatestRequestsType) {
    Start();
    Run(1.0f);
    AdManager::instance->ShowRewarded([this] { calls.push_back("claims so far: " + std::to_string(Count("rw_Speed_claim"))); },
                                      nullptr, RewardedType::Speed);
    Run(1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"claims so far: 1"}));
}

TEST_F(AdFixture, TheFakeScreensPayAWatchedVideoExactlyOnce) {
    Start(AdScreenMode::Interactive);
    GameObject& rewardedHolder = scene->CreateObject("FakeRewarded");
    auto& fake = rewardedHolder.AddComponent<FakeRewarded>();
    GameObject& screen = rewardedHolder.CreateChild("screen");
    screen.SetActive(false);
    fake.fakeRewardedParent = &screen;
    scene->CreateObject("bridge").AddComponent<HouseAdScreens>();
    Run(1.0f);
    ASSERT_TRUE(AskRewarded(RewardedType::Count));
    Run(0.5f);
    ASSERT_TRUE(fake.IsOpen());
    fake.WatchedButton();
    Run(1.0f);
    EXPECT_FALSE(fake.IsOpen());
    EXPECT_EQ(calls, (std::vector<std::string>{"watched"}));
    EXPECT_EQ(Count("rw_Count_claim"), 1);
    Run(2.0f);
    EXPECT_EQ(Count("rw_Count_claim"), 1);
}

TEST_F(AdFixture, ASecondCopyDestroysItselfAndTheBannerLoadsOnceTheServiceIsReady) {
    Start();
    AdManager* first = AdManager::instance;
    scene->CreateObject("copy").AddComponent<AdManager>();
    Run(0.5f);
    EXPECT_EQ(AdManager::instance, first);
    EXPECT_EQ(engine->FindAll<AdManager>().size(), 1u);
    EXPECT_TRUE(first->IsInitialized());
    EXPECT_TRUE(ads->BannerVisible());
}
