/*
 * Writes app-analytics calls as lines of the shared event log and stands in for a real dependency
 * check with a thread that logs a preset status and then runs the completion. The completion may
 * call back into this object from that thread, so the flags and the status are atomic and the
 * thread list has a mutex.
 */
#include "platform/services/EventLogAppAnalytics.h"

#include "platform/core/Log.h"

namespace engine {
namespace {
constexpr std::string_view kService = "app_analytics";
}

EventLogAppAnalytics::EventLogAppAnalytics(std::shared_ptr<EventLog> log, int dependencyStatus)
    : log_(std::move(log)), dependencyStatus_(dependencyStatus) {}

// The check's lambda captures this, so its thread must be joined before the members go; destroying
// a joinable std::thread would also end the process.
EventLogAppAnalytics::~EventLogAppAnalytics() { WaitForDependencyChecks(); }

void EventLogAppAnalytics::CheckAndFixDependencies(DependencyCallback onComplete) {
    // Read at the call, so a later SetDependencyStatus leaves this check's status alone.
    const int status = dependencyStatus_.load();
    auto check = [this, status, onComplete = std::move(onComplete)] {
        AnalyticsParameters p;
        p.AddInt("status", status);
        log_->Append(kService, "setup", "check_and_fix_dependencies", std::nullopt, p);
        if (!onComplete) return;
        // An exception leaving a thread would end the process; the check's caller only logs.
        try {
            onComplete(status);
        } catch (const std::exception& e) {
            Log::Error(std::string("App analytics: the dependency check's completion failed: ") + e.what());
        } catch (...) {
            Log::Error("App analytics: the dependency check's completion failed with an unknown error");
        }
    };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // A browser page without threads: the check completes at once, on the caller's thread.
    check();
#else
    std::lock_guard lock(workersMutex_);
    workers_.emplace_back(std::move(check));
#endif
}

void EventLogAppAnalytics::WaitForDependencyChecks() {
    std::vector<std::thread> running;
    {
        // The lock ends before the joins, so a completion that starts another check can take the
        // mutex instead of deadlocking.
        std::lock_guard lock(workersMutex_);
        running.swap(workers_);
    }
    for (std::thread& t : running) t.join();
}

void EventLogAppAnalytics::SetCollectionEnabled(bool enabled) {
    collectionEnabled_.store(enabled);
    AnalyticsParameters p;
    p.AddInt("enabled", enabled ? 1 : 0);
    log_->Append(kService, "setup", "collection_enabled", std::nullopt, p);
}

void EventLogAppAnalytics::StartDefaultApp() {
    defaultAppStarted_.store(true);
    log_->Append(kService, "setup", "default_app", std::nullopt);
}

void EventLogAppAnalytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    log_->Append(kService, "event", name, std::nullopt, parameters);
}

} // namespace engine
