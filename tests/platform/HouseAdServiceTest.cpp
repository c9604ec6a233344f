#include "platform/services/HouseAdService.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// A service past its initialised notice, with everything it hands out recorded.
struct ReadyAds {
    explicit ReadyAds(AdPolicy policy = {}, AdScreenMode mode = AdScreenMode::Automatic) : ads(mode, policy) {
        ads.SetRewardedResultCallback([this](RewardedResult r) { results.push_back(r); });
        impressionSub = ads.ImpressionData().Subscribe([this](const AdImpression& i) { impressions.push_back(i); });
        ads.Initialize("e7a20c5f3");
        ads.Update(0.016);
    }
    HouseAdService ads;
    std::vector<RewardedResult> results;
    std::vector<AdImpression> impressions;
    Subscription impressionSub;
};

} // namespace

TEST(HouseAdService, InitialisedNoticeComesFromUpdateAndOnlyThenAreAdsAvailable) {
    HouseAdService ads;
    int notices = 0;
    auto sub = ads.Initialized().Subscribe([&] { ++notices; });
    ads.Initialize("e7a20c5f3");
    EXPECT_EQ(notices, 0);
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
    EXPECT_FALSE(ads.IsInterstitialReady());
    ads.Update(0.016);
    ads.Update(0.016);
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_EQ(ads.AppKey(), "e7a20c5f3");
    EXPECT_TRUE(ads.IsRewardedVideoAvailable());
}

TEST(HouseAdService, PolicyRoutesExactlyOneResultPerShownRewardedAndNoneWhenUnavailable) {
    struct Case {
        RewardedPolicy policy;
        std::vector<RewardedResult> expected;
    };
    const Case cases[] = {
        {RewardedPolicy::Watch, {RewardedResult::Finished}},
        {RewardedPolicy::Skip, {RewardedResult::Skipped}},
        {RewardedPolicy::Fail, {RewardedResult::Failed}},
        {RewardedPolicy::Unavailable, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.policy));
        LogCapture quiet;
        AdPolicy policy;
        policy.rewarded = c.policy;
        ReadyAds r(policy);
        const bool available = r.ads.IsRewardedVideoAvailable();
        EXPECT_EQ(available, !c.expected.empty());
        r.ads.ShowRewardedVideo();
        EXPECT_TRUE(r.results.empty()) << "no result from inside Show";
        for (int frame = 0; frame < 5; ++frame) r.ads.Update(0.016);
        EXPECT_EQ(r.results, c.expected);
        EXPECT_EQ(r.ads.RewardedShownCount(), available ? 1 : 0);
        ASSERT_EQ(r.impressions.size(), available ? 1u : 0u);
        if (available) {
            EXPECT_EQ(r.impressions[0].adUnit, "rewarded_video");
            EXPECT_EQ(r.impressions[0].revenue, 0.012);
        }
    }
}

TEST(HouseAdService, DelayedResultKeepsTheScreenAndBlocksOtherAds) {
    AdPolicy policy;
    policy.resultDelaySeconds = 1.0;
    ReadyAds r(policy);
    r.ads.ShowRewardedVideo();
    r.ads.Update(0.5);
    EXPECT_TRUE(r.results.empty());
    EXPECT_EQ(r.ads.Showing(), AdScreen::Rewarded);
    EXPECT_FALSE(r.ads.IsRewardedVideoAvailable());
    EXPECT_FALSE(r.ads.IsInterstitialReady());
    r.ads.Update(0.6);
    EXPECT_EQ(r.results, std::vector<RewardedResult>{RewardedResult::Finished});
    EXPECT_EQ(r.ads.Showing(), AdScreen::None);
    EXPECT_TRUE(r.ads.IsRewardedVideoAvailable());
}

TEST(HouseAdService, ARewardedShownFromTheResultCallbackAnswersInALaterUpdate) {
    ReadyAds r;
    r.ads.SetRewardedResultCallback([&](RewardedResult res) {
        r.results.push_back(res);
        if (r.ads.IsRewardedVideoAvailable()) r.ads.ShowRewardedVideo();
    });
    r.ads.ShowRewardedVideo();
    r.ads.Update(0.016);
    EXPECT_EQ(r.results.size(), 1u);
    r.ads.Update(0.016);
    EXPECT_EQ(r.results.size(), 2u);
}

TEST(HouseAdService, InteractiveScreensWaitForThePlayer) {
    LogCapture capture;
    ReadyAds r({}, AdScreenMode::Interactive);
    r.ads.ShowRewardedVideo();
    for (int frame = 0; frame < 3; ++frame) r.ads.Update(1.0);
    EXPECT_EQ(r.ads.Showing(), AdScreen::Rewarded);
    EXPECT_TRUE(r.results.empty());
    r.ads.CompleteRewarded(RewardedResult::Skipped);
    EXPECT_TRUE(r.results.empty()) << "the result waits for the frame's Update";
    r.ads.CompleteRewarded(RewardedResult::Finished);
    r.ads.Update(0.016);
    EXPECT_EQ(r.results, std::vector<RewardedResult>{RewardedResult::Skipped});
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);

    r.ads.ShowInterstitial();
    EXPECT_EQ(r.ads.Showing(), AdScreen::Interstitial);
    r.ads.Update(5.0);
    EXPECT_EQ(r.ads.Showing(), AdScreen::Interstitial);
    r.ads.CloseInterstitial();
    EXPECT_EQ(r.ads.Showing(), AdScreen::None);
    EXPECT_EQ(r.ads.InterstitialShownCount(), 1);
}

TEST(HouseAdService, InterstitialAndBannerFollowThePolicyAndReportRevenue) {
    LogCapture quiet;
    AdPolicy policy;
    policy.interstitial = InterstitialPolicy::Unready;
    policy.bannerRevenue = std::nullopt;
    ReadyAds r(policy);
    EXPECT_FALSE(r.ads.IsInterstitialReady());
    r.ads.ShowInterstitial();
    r.ads.LoadBanner();
    r.ads.LoadBanner();
    r.ads.Update(0.016);
    EXPECT_EQ(r.ads.InterstitialShownCount(), 0);
    EXPECT_TRUE(r.ads.BannerVisible());
    ASSERT_EQ(r.impressions.size(), 1u);
    EXPECT_EQ(r.impressions[0].adUnit, "banner");
    EXPECT_FALSE(r.impressions[0].revenue.has_value());

    policy.interstitial = InterstitialPolicy::Ready;
    r.ads.SetPolicy(policy);
    r.ads.ShowInterstitial();
    EXPECT_EQ(r.ads.Showing(), AdScreen::Interstitial);
    r.ads.Update(0.016);
    EXPECT_EQ(r.ads.Showing(), AdScreen::None);
    ASSERT_EQ(r.impressions.size(), 2u);
    EXPECT_EQ(r.impressions[1].revenue, 0.006);
}

TEST(HouseAdService, PolicyWordsParse) {
    EXPECT_EQ(HouseAdService::ParseRewardedPolicy("skip"), RewardedPolicy::Skip);
    EXPECT_EQ(HouseAdService::ParseRewardedPolicy("unavailable"), RewardedPolicy::Unavailable);
    EXPECT_EQ(HouseAdService::ParseRewardedPolicy("Watch"), std::nullopt);
    EXPECT_EQ(HouseAdService::ParseInterstitialPolicy("unready"), InterstitialPolicy::Unready);
}
