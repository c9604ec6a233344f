#pragma once
// What the game asks of the app-analytics service: a dependency check that completes later on a
// worker thread, enabling collection, starting the default app instance, and named events with
// named string or double parameters. Everything here may be called from that worker thread as
// well as from the frame thread. Owned by the front end; ControllerAppAnalytics calls it.

#include "platform/services/AnalyticsParameters.h"

#include <functional>
#include <string_view>

namespace engine {

class IAppAnalytics {
public:
    // Status of the dependency check: 0 means every dependency is available.
    using DependencyCallback = std::function<void(int status)>;

    virtual ~IAppAnalytics() = default;
    // Returns at once; onComplete runs on a worker thread, where it may touch only this service
    // and the log.
    virtual void CheckAndFixDependencies(DependencyCallback onComplete) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void StartDefaultApp() = 0;
    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
};

} // namespace engine
