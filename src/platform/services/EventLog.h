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
// The file is rotated once it reaches a size limit (10 MB unless told otherwise): at the flush
// that reaches it, "events.jsonl" becomes "events.1.jsonl" (replacing the older one there) and a
// new "events.jsonl" is begun, so the log takes at most about twice the limit on the device.
//
// Append may be called from any thread (the app-analytics dependency check completes on a
// worker); the game-time provider is only ever called on the frame thread (the thread that set
// it), and events from other threads carry the game time last seen there.

#include "platform/services/AnalyticsParameters.h"

#include <cstdint>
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
    static constexpr std::uintmax_t kDefaultLimitBytes = 10u * 1024u * 1024u;

    // limitBytes 0: never rotated.
    explicit EventLog(std::filesystem::path path, std::uintmax_t limitBytes = kDefaultLimitBytes);
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    static std::filesystem::path DefaultPath(const std::filesystem::path& dataFolder) {
        return dataFolder / "events.jsonl";
    }
    // Where the previous file goes when this one is rotated: "events.jsonl" -> "events.1.jsonl".
    static std::filesystem::path RotatedPath(const std::filesystem::path& path);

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
    // Under mutex_, after a write that brought the file to its limit.
    void Rotate();

    std::filesystem::path path_;
    mutable std::mutex mutex_;
    std::ofstream file_;
    bool open_ = false;
    std::uintmax_t limit_ = kDefaultLimitBytes;
    std::uintmax_t size_ = 0; // of the file, as written by this log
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
