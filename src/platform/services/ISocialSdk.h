#pragma once
// What the game asks of the social SDK: the advertiser-tracking flag, set once at boot. Frame
// thread. Owned by the front end; the boot step and AnalyticsManager call it.

namespace engine {

class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
    virtual bool AdvertiserTrackingEnabled() const = 0;
};

} // namespace engine
