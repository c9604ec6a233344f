#pragma once
// The event log behind the analytics, attribution and social substitutes: every event becomes one
// JSON object on its own line of a file (by default "events.jsonl" in the data folder), opened
// in append mode so earlier runs stay. Lines are buffered and written by Flush(), which the
// engine calls once per frame and on quit (and the destructor calls once more), so a crash
// loses at most the events of the last frame. The front end owns the log and shares it with
// the services; it must outlive any worker thread that appends to it.
//
// Line fields, in this order: "service", "kind", "name", "level" (null when the service has no
// level), "parameters" (an array of {"name", "value"} in the order given), "game_time"
// (seconds from the engine's provider, null until one is set) and "wall_time" (UTC, ISO 8601
// with milliseconds).
//
// Append may be called from any thread (the app-analytics dependency check completes on a
// worker); the game-time provider is only ever called on the frame thread (the thread that set
// it), and events from other threads carry the game time last seen there.

#include "platform/AnalyticsParameters.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

class EventLog {
public:
    using GameTimeProvider = std::function<double()>;

    // Opens (creating the folder if needed) for appending; on failure logs an error once and
    // drops every event from then on, so the game goes on without its event log.
    explicit EventLog(std::filesystem::path path);
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    static std::filesystem::path DefaultPath(const std::filesystem::path& dataFolder) {
        return dataFolder / "events.jsonl";
    }

    void Append(std::string_view service, std::string_view kind, std::string_view name,
                std::optional<int> level, const AnalyticsParameters& parameters = {});
    // Writes the buffered lines. Frame thread.
    void Flush();
    // Frame thread; the calling thread becomes the frame thread.
    void SetGameTimeProvider(GameTimeProvider provider);

    const std::filesystem::path& Path() const { return path_; }
    bool IsOpen() const;
    // Events lost because the file could not be opened or written.
    std::size_t DroppedCount() const;

private:
    double CurrentGameTime(bool& known);
    void Disable(std::string_view why);

    std::filesystem::path path_;
    mutable std::mutex mutex_;
    std::ofstream file_;
    bool open_ = false;
    std::string buffer_;
    std::size_t bufferedEvents_ = 0;
    std::size_t dropped_ = 0;

    // Guards the provider and the frame thread's id; never held while mutex_ is.
    std::mutex timeMutex_;
    GameTimeProvider gameTime_;
    std::thread::id frameThread_;
    double lastGameTime_ = 0.0;
    bool gameTimeKnown_ = false;
};

} // namespace engine
