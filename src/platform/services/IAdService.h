#pragma once
// What the game asks of the advertising SDK: initialise with the application key, an
// initialised notice, interstitials, rewarded videos with one result each, the banner, and the
// mediation layer's impression data. Every callback and event arrives on the frame thread,
// from Update(), never from inside a Show call. Owned by the front end; AdManager and
// ControllerAppAnalytics call it.

#include "platform/core/Event.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class RewardedResult : int { Failed = 0, Skipped = 1, Finished = 2 };

struct AdImpression {
    std::string adNetwork;
    std::string instanceName;
    std::string adUnit;
    std::optional<double> revenue;
};

class IAdService {
public:
    using RewardedResultCallback = std::function<void(RewardedResult)>;

    virtual ~IAdService() = default;
    virtual void Initialize(std::string_view appKey) = 0;
    // Raised once, when the service is ready after Initialize.
    virtual Event<>& Initialized() = 0;
    // Called once for every rewarded video shown.
    virtual void SetRewardedResultCallback(RewardedResultCallback callback) = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void LoadBanner() = 0;
    // Raised once for every ad shown (rewarded, interstitial, banner).
    virtual Event<const AdImpression&>& ImpressionData() = 0;
    // The frame loop calls this once per frame with unscaled seconds (ads play on while the
    // game is paused); queued notices, results and impressions are delivered here.
    virtual void Update(double unscaledDt) = 0;
};

} // namespace engine
