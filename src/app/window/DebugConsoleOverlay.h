#pragma once
// The testers' debug console, drawn with Dear ImGui over the game while the game's debug console
// is initialised (debug mode): the log, every registered option with its value (switches and
// sliders edit it), and a command line taking "Name value" (or "help", "clear"), with a history
// (up/down), name completion (tab) and a filter over the log. Collapsed at first so it does not
// cover the game. The overlay takes over the log sink while it lives, still echoing to stderr.

#include "platform/core/Log.h"

#include <imgui.h>

#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
class DebugConsole;
class DebugPropertySet;
struct DebugProperty;
} // namespace engine

namespace app {

class UiFonts;

class DebugConsoleOverlay {
public:
    static constexpr std::size_t kMaxLogLines = 2000;
    static constexpr std::size_t kMaxHistory = 100;

    explicit DebugConsoleOverlay(const UiFonts& fonts);
    ~DebugConsoleOverlay();
    DebugConsoleOverlay(const DebugConsoleOverlay&) = delete;
    DebugConsoleOverlay& operator=(const DebugConsoleOverlay&) = delete;

    // Draws the console when `console` is initialised; null (no game running) draws nothing.
    void Draw(engine::DebugConsole* console);
    // Runs one command line as if typed.
    void Execute(engine::DebugConsole& console, const std::string& line);

private:
    struct LogLine {
        engine::LogLevel level;
        std::string text;
    };
    // Any thread may log (the app-analytics check completes on its own); lines wait in
    // incoming_ until the frame thread takes them.
    void AddLine(engine::LogLevel level, std::string text);
    void TakeIncoming();
    void DrawLog();
    void DrawOptions(engine::DebugConsole& console);
    void DrawProperty(engine::DebugPropertySet& set, const engine::DebugProperty& p);
    void DrawCommandLine(engine::DebugConsole& console);
    int OnInputCallback(ImGuiInputTextCallbackData& data);

    const UiFonts& fonts_;
    engine::Log::Sink previousSink_;
    std::mutex incomingMutex_;
    std::deque<LogLine> incoming_;
    std::deque<LogLine> lines_;
    bool scrollToBottom_ = false;
    std::vector<std::string> history_;
    int historyPos_ = -1; // -1: a new line, not browsing the history
    char input_[256] = {};
    ImGuiTextFilter filter_;
    engine::DebugConsole* completing_ = nullptr;
};

} // namespace app
