#pragma once
// The ad service we ship: house ads only, no network. What happens to each request is set by
// an AdPolicy (the headless runner's "ad policy"). In Automatic mode the policy also answers:
// a shown ad ends by itself after the policy's delay with the policy's result. In Interactive
// mode (the window) the fake rewarded and interstitial screens draw while Showing() says so and
// end the ad through CompleteRewarded() and CloseInterstitial().
//
// Nothing is delivered from inside a call: the initialised notice, impressions and rewarded
// results are queued and handed out by Update(), which the frame loop calls once per frame.
// While any ad is showing (or a rewarded result is still on its way) no other ad is available,
// so every shown rewarded video gets exactly one result. Owned by the front end.

#include "platform/services/IAdService.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class RewardedPolicy { Watch, Skip, Fail, Unavailable };
enum class InterstitialPolicy { Ready, Unready };
enum class AdScreen { None, Rewarded, Interstitial };
enum class AdScreenMode { Automatic, Interactive };

struct AdPolicy {
    RewardedPolicy rewarded = RewardedPolicy::Watch;
    InterstitialPolicy interstitial = InterstitialPolicy::Ready;
    // Unscaled seconds an automatic ad shows before it ends (0: at the next Update).
    double resultDelaySeconds = 0.0;
    // Interactive mode: seconds the rewarded screen plays before its video counts as watched
    // (its watch button waits that long; skipping is possible at once).
    double watchCountdownSeconds = 5.0;
    // House revenue in USD reported with each impression; none reports no revenue.
    std::optional<double> rewardedRevenue = 0.012;
    std::optional<double> interstitialRevenue = 0.006;
    std::optional<double> bannerRevenue = 0.0005;
};

class HouseAdService final : public IAdService {
public:
    explicit HouseAdService(AdScreenMode mode = AdScreenMode::Automatic, AdPolicy policy = {});

    void Initialize(std::string_view appKey) override;
    Event<>& Initialized() override { return initializedEvent_; }
    void SetRewardedResultCallback(RewardedResultCallback callback) override { resultCallback_ = std::move(callback); }
    bool IsInterstitialReady() const override;
    void ShowInterstitial() override;
    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo() override;
    void LoadBanner() override;
    Event<const AdImpression&>& ImpressionData() override { return impressionEvent_; }
    void Update(double unscaledDt) override;

    // The policy applies to ads shown from now on.
    void SetPolicy(const AdPolicy& policy) { policy_ = policy; }
    const AdPolicy& Policy() const { return policy_; }
    AdScreenMode Mode() const { return mode_; }
    // Switches between answering by the policy and waiting for the screens; refused (false)
    // while an ad is showing or a rewarded result is on its way, which the old mode must end.
    bool SetMode(AdScreenMode mode);

    // What the front end draws.
    AdScreen Showing() const { return screen_; }
    bool BannerVisible() const { return bannerVisible_; }
    // Ends the rewarded screen now showing; the result reaches the game at the next Update.
    void CompleteRewarded(RewardedResult result);
    // Ends the interstitial screen now showing.
    void CloseInterstitial();

    bool IsInitialized() const { return initialized_; }
    const std::string& AppKey() const { return appKey_; }
    int RewardedShownCount() const { return rewardedShown_; }
    int InterstitialShownCount() const { return interstitialShown_; }

    // Policy words of scripts and settings: "watch", "skip", "fail", "unavailable"; "ready",
    // "unready".
    static std::optional<RewardedPolicy> ParseRewardedPolicy(std::string_view word);
    static std::optional<InterstitialPolicy> ParseInterstitialPolicy(std::string_view word);

private:
    enum class Notice { Initialized, Impression, RewardedResult, InterstitialEnded };
    struct Pending {
        Notice notice;
        double remaining;
        RewardedResult result = RewardedResult::Finished;
        // An impression's: the house's own names, which live as long as the program.
        const char* instance = nullptr;
        const char* unit = nullptr;
        std::optional<double> revenue;
    };

    void Queue(Notice notice, double delay, RewardedResult result = RewardedResult::Finished);
    void QueueImpression(const char* instance, const char* unit, std::optional<double> revenue);
    void Deliver(const Pending& p);

    AdScreenMode mode_;
    AdPolicy policy_;
    std::string appKey_;
    bool initializeCalled_ = false;
    bool initialized_ = false;
    AdScreen screen_ = AdScreen::None;
    bool rewardedInFlight_ = false;
    bool bannerVisible_ = false;
    int rewardedShown_ = 0;
    int interstitialShown_ = 0;
    std::vector<Pending> pending_;
    AdImpression impression_; // the one delivered, kept so that its strings keep their room
    std::vector<Pending> due_, later_; // Update's, kept so that an Update allocates nothing
    RewardedResultCallback resultCallback_;
    Event<> initializedEvent_;
    Event<const AdImpression&> impressionEvent_;
};

} // namespace engine
