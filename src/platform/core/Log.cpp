/*
 * Sends messages at or above the minimum level to the installed sink, or to standard error when
 * there is none. One mutex guards both settings and stays held while the sink runs, so a sink must
 * not call Log itself. LogCapture borrows the sink for its lifetime.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
// The app-analytics worker thread may log, so the sink is guarded.
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
LogLevel& MinimumLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}
} // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(SinkMutex());
    if (level < MinimumLevel()) return;
    if (CurrentSink()) {
        CurrentSink()(level, message);
        return;
    }
    // A string_view need not end in a null, so the length is passed explicitly.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    Sink old = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return old;
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(SinkMutex());
    MinimumLevel() = level;
}

LogCapture::LogCapture() {
    // The sink holds this object's address, so nested captures must end in reverse order of
    // creation.
    previous_ = Log::SetSink([this](LogLevel level, std::string_view m) {
        text_.append("[").append(Log::LevelName(level)).append("] ").append(m).append("\n");
        ++counts_[static_cast<int>(level)];
    });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

// The level's value is the index, Debug 0 to Error 3.
int LogCapture::Count(LogLevel level) const { return counts_[static_cast<int>(level)]; }

} // namespace engine
