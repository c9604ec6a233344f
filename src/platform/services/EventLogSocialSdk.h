#pragma once
// The social SDK we ship: keeps the advertiser-tracking flag (off until set) and writes each
// change as one "social" line of the event log (kind "setting", name
// "advertiser_tracking_enabled", parameter "enabled" 1 or 0). Owned by the front end.

#include "platform/services/EventLog.h"
#include "platform/services/ISocialSdk.h"

#include <memory>

namespace engine {

class EventLogSocialSdk final : public ISocialSdk {
public:
    explicit EventLogSocialSdk(std::shared_ptr<EventLog> log) : log_(std::move(log)) {}
    void SetAdvertiserTrackingEnabled(bool enabled) override;
    bool AdvertiserTrackingEnabled() const override { return enabled_; }

private:
    std::shared_ptr<EventLog> log_;
    bool enabled_ = false;
};

} // namespace engine
