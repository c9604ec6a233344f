/*
 * Collects analytics events as JSON lines in memory and appends them to a file when Flush is
 * called or the log is destroyed. Append stamps each event with game and wall time, then tries the
 * fast line writer and falls back to the JSON library. A flush that brings the file to its limit
 * rotates it. One mutex guards the buffer and file state, another the game time. When the file
 * cannot be used, events are counted as dropped instead.
 */
#include "platform/services/EventLog.h"

#include "platform/core/Log.h"
#include "platform/services/EventLine.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Written into `text`, which the answer points into: a frame that logs an event allocates nothing.
std::string_view WallTimeNow(char (&text)[80]) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // Taken from the same clock reading as the seconds, so the two parts agree: 1700000000123 ms
    // leaves 123.
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    const int n = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(millis));
    // snprintf returns the length it wanted, which may exceed the room, so the view is capped at
    // the 79 characters that fit.
    return {text, n > 0 ? std::min<std::size_t>(static_cast<std::size_t>(n), sizeof text - 1) : 0};
}

Json ParametersJson(const AnalyticsParameters& parameters) {
    Json list = Json::array();
    for (const AnalyticsParameter& p : parameters.Items()) {
        Json value;
        // Assigning the held alternative keeps its type, so an integer 3 prints as 3 and a double
        // as 3.0.
        std::visit([&](const auto& v) { value = v; }, p.value);
        list.push_back(Json{{"name", p.name}, {"value", std::move(value)}});
    }
    return list;
}

// A line with text that needs escaping (or is not UTF-8), printed by the JSON library.
std::string LineTheLongWay(const EventLineFields& f) {
    Json line;
    line["service"] = f.service;
    line["kind"] = f.kind;
    line["name"] = f.name;
    line["level"] = f.level ? Json(*f.level) : Json(nullptr);
    // Needs non-null parameters; Append passes the address of its own argument.
    line["parameters"] = ParametersJson(*f.parameters);
    line["game_time"] = f.gameTime ? Json(*f.gameTime) : Json(nullptr);
    line["wall_time"] = f.wallTime;
    // Replace rather than throw on text that is not UTF-8: a bad name must not end the game.
    std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace);
    text.push_back('\n');
    return text;
}

// A run killed in the middle of a write leaves a last line without its newline; the next run's
// first event must not be glued onto it.
bool EndsInsideALine(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // Opened at the end, so the position is the size; an empty or unreadable file needs no
    // newline.
    if (!in || in.tellg() <= 0) return false;
    in.seekg(-1, std::ios::end);
    char last = '\n';
    in.get(last);
    return in && last != '\n';
}

} // namespace

EventLog::EventLog(std::filesystem::path path, std::uintmax_t limitBytes)
    : path_(std::move(path)), limit_(limitBytes), frameThread_(std::this_thread::get_id()) {
    std::error_code ec;
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    // Cleared so that the message below does not report an error left by an earlier call.
    errno = 0;
    if (!std::filesystem::is_directory(path_, ec)) file_.open(path_, std::ios::out | std::ios::app | std::ios::binary);
    open_ = file_.is_open();
    if (open_) {
        const std::uintmax_t existing = std::filesystem::file_size(path_, ec);
        size_ = ec ? 0 : existing;
    }
    // This newline is not an event, so bufferedEvents_ stays 0.
    if (open_ && EndsInsideALine(path_)) buffer_.push_back('\n');
    if (!open_) {
        const int err = errno;
        Log::Error("Event log: cannot open \"" + path_.string() + "\" for appending (" +
                   (err != 0 ? std::strerror(err) : "not a writable file") + "); analytics events will not be saved");
    }
}

EventLog::~EventLog() { Flush(); }

double EventLog::CurrentGameTime(bool& known) {
    std::lock_guard lock(timeMutex_);
    // Only the frame thread calls the provider. Other threads get the time it last read, or
    // unknown if it has not read one yet.
    if (std::this_thread::get_id() == frameThread_ && gameTime_) {
        lastGameTime_ = gameTime_();
        gameTimeKnown_ = true;
    }
    known = gameTimeKnown_;
    return lastGameTime_;
}

void EventLog::Append(std::string_view service, std::string_view kind, std::string_view name,
                      std::optional<int> level, const AnalyticsParameters& parameters) {
    bool timeKnown = false;
    const double gameTime = CurrentGameTime(timeKnown);
    char wall[80];
    const std::string_view wallTime = WallTimeNow(wall);
    const EventLineFields fields{service, kind, name, level, &parameters,
                                 timeKnown ? std::optional<double>(gameTime) : std::nullopt, wallTime};

    // Both times are taken before this lock, so the two mutexes are not held together here.
    std::lock_guard lock(mutex_);
    if (!open_) {
        ++dropped_;
        return;
    }
    if (!EventLine::Append(buffer_, fields)) buffer_ += LineTheLongWay(fields);
    ++bufferedEvents_;
}

void EventLog::Flush() {
    std::lock_guard lock(mutex_);
    if (!open_ || buffer_.empty()) return;
    file_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    file_.flush();
    if (!file_) {
        Disable("a write failed");
        return;
    }
    size_ += buffer_.size();
    buffer_.clear();
    bufferedEvents_ = 0;
    // Checked after writing, so a file may pass the limit by part of a flush: with a limit of 100,
    // 90 bytes plus 30 gives 120, then rotates. A limit of 0 means no rotation.
    if (limit_ > 0 && size_ >= limit_) Rotate();
}

std::filesystem::path EventLog::RotatedPath(const std::filesystem::path& path) {
    std::filesystem::path rotated = path;
    // "events.log" becomes "events.1.log". There is one such name, so each rotation replaces the
    // file kept by the one before.
    rotated.replace_filename(path.stem().string() + ".1" + path.extension().string());
    return rotated;
}

void EventLog::Rotate() {
    file_.close();
    std::error_code ec;
    std::filesystem::rename(path_, RotatedPath(path_), ec);
    if (ec) {
        // The events go on into the same file, never rotated again this run: nothing is lost.
        Log::Error("Event log: could not move \"" + path_.string() + "\" to \"" + RotatedPath(path_).string() +
                   "\" (" + ec.message() + "); it grows on");
        limit_ = 0;
    } else {
        size_ = 0;
    }
    // Append mode serves both outcomes: it creates a fresh file after the move, or continues the
    // old one if the move failed.
    file_.open(path_, std::ios::out | std::ios::app | std::ios::binary);
    if (!file_.is_open()) {
        file_.clear();
        Disable("reopening after the rotation failed");
    }
}

void EventLog::Disable(std::string_view why) {
    Log::Error("Event log: " + std::string(why) + " on \"" + path_.string() + "\"; analytics events will not be saved");
    // Events still buffered count as dropped. After a failed rotation the count is already 0,
    // since Flush had written them.
    dropped_ += bufferedEvents_;
    buffer_.clear();
    bufferedEvents_ = 0;
    file_.close();
    open_ = false;
}

void EventLog::SetGameTimeProvider(GameTimeProvider provider) {
    std::lock_guard lock(timeMutex_);
    // The calling thread becomes the frame thread, so call this from the thread on which the
    // provider may run.
    frameThread_ = std::this_thread::get_id();
    gameTime_ = std::move(provider);
}

bool EventLog::IsOpen() const {
    std::lock_guard lock(mutex_);
    return open_;
}

std::size_t EventLog::DroppedCount() const {
    std::lock_guard lock(mutex_);
    return dropped_;
}

} // namespace engine
