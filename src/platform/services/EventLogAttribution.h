#pragma once
// The attribution service we ship: each tracked token becomes one "attribution" line of the
// event log (kind "track_event", named by the token). Owned by the front end beside the log.

#include "platform/services/EventLog.h"
#include "platform/services/IAttribution.h"

#include <memory>

namespace engine {

class EventLogAttribution final : public IAttribution {
public:
    explicit EventLogAttribution(std::shared_ptr<EventLog> log) : log_(std::move(log)) {}
    void TrackEvent(std::string_view token) override;

private:
    std::shared_ptr<EventLog> log_;
};

} // namespace engine
