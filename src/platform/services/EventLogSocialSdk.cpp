/*
 * Keeps the flag and logs the setting at every call, even when the value is unchanged.
 */
#include "platform/services/EventLogSocialSdk.h"

namespace engine {

void EventLogSocialSdk::SetAdvertiserTrackingEnabled(bool enabled) {
    enabled_ = enabled;
    AnalyticsParameters p;
    p.AddInt("enabled", enabled ? 1 : 0);
    log_->Append("social", "setting", "advertiser_tracking_enabled", std::nullopt, p);
}

} // namespace engine
