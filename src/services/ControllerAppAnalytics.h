#pragma once
// Starts the app-analytics service and forwards the ad-mediation layer's impressions to it as
// revenue events. One lives for the whole run: the first one made keeps its scene object alive
// across scene loads and becomes Instance; any later copy (the main scene loaded again) removes
// its own scene object at once.
//
// The service's dependency check completes on a worker thread; that completion touches only the
// service and the log, never the game.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/services/AnalyticsParameters.h"

namespace engine {
struct AdImpression;
}

class ControllerAppAnalytics : public engine::Component {
public:
    static inline engine::Ref<ControllerAppAnalytics> Instance;

    void Awake() override;
    // Sends "ad_impression" then "custom_ad_impression" with the same six parameters; an
    // impression without revenue sends neither.
    void OnImpressionTrackedEvent(const engine::AdImpression& impression);

    static void ResetStatics();

private:
    void StartAppAnalytics();

    engine::Subscription impressionSubscription;
    engine::AnalyticsParameters impression_; // kept: an ad shows every few minutes of play
};
