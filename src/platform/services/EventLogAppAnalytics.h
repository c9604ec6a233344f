#pragma once
// The app-analytics service we ship: events become "app_analytics" lines of the event log (kind
// "event"; setup calls as kind "setup"). The dependency check runs on a worker thread of its
// own (in a browser page without threads, at once on the caller's), logs its status there and
// then calls the game's completion; the status it reports is
// settable (0, available, by default). Owned by the front end beside the log; its destructor
// waits for any check still running.

#include "platform/services/EventLog.h"
#include "platform/services/IAppAnalytics.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class EventLogAppAnalytics final : public IAppAnalytics {
public:
    explicit EventLogAppAnalytics(std::shared_ptr<EventLog> log, int dependencyStatus = 0);
    ~EventLogAppAnalytics() override;
    EventLogAppAnalytics(const EventLogAppAnalytics&) = delete;
    EventLogAppAnalytics& operator=(const EventLogAppAnalytics&) = delete;

    void CheckAndFixDependencies(DependencyCallback onComplete) override;
    void SetCollectionEnabled(bool enabled) override;
    void StartDefaultApp() override;
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;

    // The status later checks report. Frame thread.
    void SetDependencyStatus(int status) { dependencyStatus_.store(status); }
    // Blocks until every check started so far has completed. Frame thread.
    void WaitForDependencyChecks();
    bool CollectionEnabled() const { return collectionEnabled_.load(); }
    bool DefaultAppStarted() const { return defaultAppStarted_.load(); }

private:
    std::shared_ptr<EventLog> log_;
    std::atomic<int> dependencyStatus_;
    std::atomic<bool> collectionEnabled_{false};
    std::atomic<bool> defaultAppStarted_{false};
    std::mutex workersMutex_;
    std::vector<std::thread> workers_;
};

} // namespace engine
