/*
 * Passes the token on unchanged, with no level or parameters.
 */
#include "platform/services/EventLogAttribution.h"

namespace engine {

void EventLogAttribution::TrackEvent(std::string_view token) {
    log_->Append("attribution", "track_event", token, std::nullopt);
}

} // namespace engine
