#pragma once
// The game's log: one line per message with a level. Goes to standard error by default; tests and
// the front ends may install their own sink (for instance to capture lines or show them in the
// debug console).

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view m) { Write(LogLevel::Debug, m); }
    static void Info(std::string_view m) { Write(LogLevel::Info, m); }
    static void Warning(std::string_view m) { Write(LogLevel::Warning, m); }
    static void Error(std::string_view m) { Write(LogLevel::Error, m); }

    // Replaces the sink; an empty sink restores standard error. Returns the previous sink.
    static Sink SetSink(Sink sink);
    // Lines below this level are dropped (default: Info).
    static void SetMinimumLevel(LogLevel level);
    static const char* LevelName(LogLevel level);
};

// Collects log lines while alive, for tests; restores the previous sink afterwards.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::string& Text() const { return text_; }
    int Count(LogLevel level) const;
    bool Contains(std::string_view s) const { return text_.find(s) != std::string::npos; }
    void Clear() { text_.clear(); counts_[0] = counts_[1] = counts_[2] = counts_[3] = 0; }

private:
    std::string text_;
    int counts_[4] = {0, 0, 0, 0};
    Log::Sink previous_;
};

} // namespace engine
