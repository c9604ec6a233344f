/*
 * Runs the life of a house ad as a small state machine fed by a queue of timed notices. A Show
 * call checks availability, takes the screen and queues an impression; in Automatic mode it also
 * queues the notice that ends the ad. Update counts the notices down and passes those due to
 * Deliver, which changes the state and calls the game. Interactive screens end through
 * CompleteRewarded or CloseInterstitial instead.
 */
#include "platform/services/HouseAdService.h"

#include "platform/core/Log.h"

#include <exception>

namespace engine {
namespace {

constexpr const char* kNetwork = "house";

// Unavailable would also fall to Finished, but ShowRewardedVideo turns that policy away before
// asking.
RewardedResult ResultOf(RewardedPolicy policy) {
    switch (policy) {
    case RewardedPolicy::Skip: return RewardedResult::Skipped;
    case RewardedPolicy::Fail: return RewardedResult::Failed;
    default: return RewardedResult::Finished;
    }
}

} // namespace

HouseAdService::HouseAdService(AdScreenMode mode, AdPolicy policy) : mode_(mode), policy_(policy) {}

void HouseAdService::Initialize(std::string_view appKey) {
    if (initializeCalled_) {
        Log::Warning("Ads: initialised a second time; the first application key stays");
        return;
    }
    if (appKey.empty()) Log::Warning("Ads: initialised with an empty application key");
    initializeCalled_ = true;
    appKey_ = appKey;
    // Ads stay unavailable until Update delivers this notice, since initialized_ is set there and
    // not here.
    Queue(Notice::Initialized, 0.0);
}

bool HouseAdService::IsInterstitialReady() const {
    return initialized_ && policy_.interstitial == InterstitialPolicy::Ready && screen_ == AdScreen::None &&
           !rewardedInFlight_;
}

// The in-flight flag outlasts the screen: after CompleteRewarded the screen is free, but no new ad
// may start until the result is delivered.
bool HouseAdService::IsRewardedVideoAvailable() const {
    return initialized_ && policy_.rewarded != RewardedPolicy::Unavailable && screen_ == AdScreen::None &&
           !rewardedInFlight_;
}

void HouseAdService::ShowInterstitial() {
    if (!IsInterstitialReady()) {
        Log::Warning("Ads: an interstitial was shown with none ready; nothing is shown");
        return;
    }
    screen_ = AdScreen::Interstitial;
    ++interstitialShown_;
    // Queued ahead of the ending, so with a delay of 0 both fall due in one Update and the
    // impression still arrives first.
    QueueImpression("house_interstitial", "interstitial", policy_.interstitialRevenue);
    if (mode_ == AdScreenMode::Automatic) Queue(Notice::InterstitialEnded, policy_.resultDelaySeconds);
}

void HouseAdService::ShowRewardedVideo() {
    if (!IsRewardedVideoAvailable()) {
        Log::Warning("Ads: a rewarded video was shown with none available; nothing is shown");
        return;
    }
    screen_ = AdScreen::Rewarded;
    rewardedInFlight_ = true;
    ++rewardedShown_;
    QueueImpression("house_rewarded", "rewarded_video", policy_.rewardedRevenue);
    // The result is fixed now, so a policy set while the ad plays does not change it.
    if (mode_ == AdScreenMode::Automatic)
        Queue(Notice::RewardedResult, policy_.resultDelaySeconds, ResultOf(policy_.rewarded));
}

bool HouseAdService::SetMode(AdScreenMode mode) {
    if (mode == mode_) return true;
    // An ad shown in Interactive mode has no ending queued, so switching to Automatic midway would
    // leave it showing.
    if (screen_ != AdScreen::None || rewardedInFlight_) return false;
    mode_ = mode;
    return true;
}

void HouseAdService::LoadBanner() {
    // Nothing here hides the banner again, so repeated loads report a single impression.
    if (bannerVisible_) return;
    bannerVisible_ = true;
    QueueImpression("house_banner", "banner", policy_.bannerRevenue);
}

void HouseAdService::CompleteRewarded(RewardedResult result) {
    if (screen_ != AdScreen::Rewarded) {
        Log::Warning("Ads: a rewarded result came with no rewarded screen showing; ignored");
        return;
    }
    // rewardedInFlight_ stays set until Deliver hands over the result.
    screen_ = AdScreen::None;
    // Drop an automatic answer still on its way, so the ad still has one result.
    std::erase_if(pending_, [](const Pending& p) { return p.notice == Notice::RewardedResult; });
    Queue(Notice::RewardedResult, 0.0, result);
}

void HouseAdService::CloseInterstitial() {
    if (screen_ != AdScreen::Interstitial) {
        Log::Warning("Ads: an interstitial was closed with none showing; ignored");
        return;
    }
    // A leftover ending could close a later ad: with a 2 second delay and a close after 1, it
    // would clear whatever is showing a second later.
    std::erase_if(pending_, [](const Pending& p) { return p.notice == Notice::InterstitialEnded; });
    screen_ = AdScreen::None;
}

void HouseAdService::Queue(Notice notice, double delay, RewardedResult result) {
    pending_.push_back({notice, delay, result, nullptr, nullptr, std::nullopt});
}

void HouseAdService::QueueImpression(const char* instance, const char* unit, std::optional<double> revenue) {
    pending_.push_back({Notice::Impression, 0.0, RewardedResult::Finished, instance, unit, revenue});
}

void HouseAdService::Update(double unscaledDt) {
    // Take what is due first: whatever the callbacks queue now waits for the next Update.
    if (pending_.empty()) return;
    due_.clear();
    later_.clear();
    for (Pending& p : pending_) {
        // With a delay of 0.05 and steps of 0.02, the remainder goes 0.03, 0.01, -0.01, so the
        // third Update delivers.
        p.remaining -= unscaledDt;
        (p.remaining <= 0.0 ? due_ : later_).push_back(std::move(p));
    }
    // Swapped before the callbacks run, so what they queue joins pending_ and not the list being
    // walked. A handler must not call Update itself, which could clear due_ during the loop.
    pending_.swap(later_);
    for (const Pending& p : due_) {
        // The game's handlers must not take the frame down with them.
        try {
            Deliver(p);
        } catch (const std::exception& e) {
            Log::Error(std::string("Ads: a game callback failed: ") + e.what());
        } catch (...) {
            Log::Error("Ads: a game callback failed with an unknown error");
        }
    }
}

void HouseAdService::Deliver(const Pending& p) {
    switch (p.notice) {
    case Notice::Initialized:
        // Set before the event, so a handler can already show an ad.
        initialized_ = true;
        initializedEvent_.Invoke();
        break;
    case Notice::Impression:
        impression_.adNetwork.assign(kNetwork);
        impression_.instanceName.assign(p.instance);
        impression_.adUnit.assign(p.unit);
        impression_.revenue = p.revenue;
        // The next impression overwrites this object, so a handler must copy what it wants to
        // keep.
        impressionEvent_.Invoke(impression_);
        break;
    case Notice::InterstitialEnded: screen_ = AdScreen::None; break;
    case Notice::RewardedResult:
        screen_ = AdScreen::None;
        // Both are cleared before the callback, so it may show the next ad at once, and an
        // exception from it cannot leave ads blocked.
        rewardedInFlight_ = false;
        if (resultCallback_)
            resultCallback_(p.result);
        else
            Log::Warning("Ads: a rewarded result arrived with no result callback set");
        break;
    }
}

// Words must match exactly: "Watch" with a capital gives nothing, as does an empty word.
std::optional<RewardedPolicy> HouseAdService::ParseRewardedPolicy(std::string_view word) {
    if (word == "watch") return RewardedPolicy::Watch;
    if (word == "skip") return RewardedPolicy::Skip;
    if (word == "fail") return RewardedPolicy::Fail;
    if (word == "unavailable") return RewardedPolicy::Unavailable;
    return std::nullopt;
}

std::optional<InterstitialPolicy> HouseAdService::ParseInterstitialPolicy(std::string_view word) {
    if (word == "ready") return InterstitialPolicy::Ready;
    if (word == "unready") return InterstitialPolicy::Unready;
    return std::nullopt;
}

} // namespace engine
