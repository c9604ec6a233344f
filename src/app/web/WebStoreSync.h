#pragma once
// Keeps the store's folder in the browser's IndexedDB. The folder is an IDBFS mount: SQLite
// writes to memory, and a sync copies the changed files to IndexedDB. After a frame whose
// writes changed a file there, a sync starts, at most once a second (a killed tab loses at most
// the last second), and one starts at once when the page is hidden or closed. One sync runs at
// a time; one asked for while it runs follows it.

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

namespace app {

class WebStoreSync {
public:
    static constexpr double kMinSecondsBetween = 1.0;

    explicit WebStoreSync(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // After each frame: starts a sync when the folder changed and the last began a second ago.
    void AfterFrame(double nowSeconds);
    // The page is going away or out of sight: a sync now, whatever the time.
    void Now(double nowSeconds);
    // Syncs started, for tests of the page.
    int started() const { return started_; }

private:
    // Size and change time of every file, as one comparable text.
    std::string Snapshot() const;
    bool Start(double nowSeconds);

    std::filesystem::path folder_;
    std::string synced_;
    double lastStart_ = -1e9;
    int started_ = 0;
};

} // namespace app
