// Dear ImGui window of the debug console.
#include "app/window/DebugConsoleOverlay.h"

#include "app/window/UiFonts.h"
#include "platform/services/DebugConsole.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <variant>

namespace app {
namespace {

ImVec4 LevelColour(engine::LogLevel level) {
    switch (level) {
    case engine::LogLevel::Error: return ImVec4(1.0f, 0.45f, 0.4f, 1.0f);
    case engine::LogLevel::Warning: return ImVec4(1.0f, 0.8f, 0.4f, 1.0f);
    case engine::LogLevel::Debug: return ImVec4(0.6f, 0.6f, 0.6f, 1.0f);
    default: return ImVec4(0.9f, 0.9f, 0.9f, 1.0f);
    }
}

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

} // namespace

DebugConsoleOverlay::DebugConsoleOverlay(const UiFonts& fonts) : fonts_(fonts) {
    previousSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view message) {
        if (previousSink_) previousSink_(level, message);
        else std::fprintf(stderr, "[%s] %.*s\n", engine::Log::LevelName(level), static_cast<int>(message.size()),
                          message.data());
        AddLine(level, std::string(message));
    });
}

DebugConsoleOverlay::~DebugConsoleOverlay() { engine::Log::SetSink(previousSink_); }

void DebugConsoleOverlay::AddLine(engine::LogLevel level, std::string text) {
    std::lock_guard lock(incomingMutex_);
    incoming_.push_back({level, std::move(text)});
    if (incoming_.size() > kMaxLogLines) incoming_.pop_front();
}

void DebugConsoleOverlay::TakeIncoming() {
    std::deque<LogLine> taken;
    {
        std::lock_guard lock(incomingMutex_);
        taken.swap(incoming_);
    }
    if (taken.empty()) return;
    for (LogLine& line : taken) lines_.push_back(std::move(line));
    while (lines_.size() > kMaxLogLines) lines_.pop_front();
    scrollToBottom_ = true;
}

void DebugConsoleOverlay::Draw(engine::DebugConsole* console) {
    if (!console || !console->IsInitialized()) return;
    console->TakeChanges(); // values are read afresh every frame; the notes only need emptying
    TakeIncoming();
    ImGui::PushFont(fonts_.console());
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(420, 480), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowCollapsed(true, ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Debug console")) {
        DrawOptions(*console);
        ImGui::Separator();
        filter_.Draw("Filter", 180);
        ImGui::SameLine();
        if (ImGui::SmallButton("Clear")) lines_.clear();
        DrawLog();
        DrawCommandLine(*console);
    }
    ImGui::End();
    ImGui::PopFont();
}

void DebugConsoleOverlay::DrawOptions(engine::DebugConsole& console) {
    if (!ImGui::CollapsingHeader("Options", ImGuiTreeNodeFlags_DefaultOpen)) return;
    for (const auto& set : console.Options())
        for (const engine::DebugProperty& p : set->Properties()) DrawProperty(*set, p);
}

void DebugConsoleOverlay::DrawProperty(engine::DebugPropertySet& set, const engine::DebugProperty& p) {
    ImGui::PushID(&p);
    const engine::DebugValue value = p.get ? p.get() : engine::DebugValue{false};
    const std::string label = p.category.empty() ? p.name : p.category + " / " + p.name;
    if (const bool* b = std::get_if<bool>(&value)) {
        bool v = *b;
        if (ImGui::Checkbox(label.c_str(), &v)) set.SetValue(p.name, v);
    } else if (const int* i = std::get_if<int>(&value)) {
        int v = *i;
        if (ImGui::SliderInt(label.c_str(), &v, static_cast<int>(p.min), static_cast<int>(p.max))) set.SetValue(p.name, v);
    } else if (const float* f = std::get_if<float>(&value)) {
        float v = *f;
        if (ImGui::SliderFloat(label.c_str(), &v, static_cast<float>(p.min), static_cast<float>(p.max)))
            set.SetValue(p.name, v);
    }
    ImGui::PopID();
}

void DebugConsoleOverlay::DrawLog() {
    const float footer = ImGui::GetStyle().ItemSpacing.y + ImGui::GetFrameHeightWithSpacing();
    ImGui::BeginChild("Log", ImVec2(0, -footer), true, ImGuiWindowFlags_HorizontalScrollbar);
    for (const LogLine& line : lines_) {
        if (!filter_.PassFilter(line.text.c_str())) continue;
        ImGui::PushStyleColor(ImGuiCol_Text, LevelColour(line.level));
        ImGui::TextUnformatted(line.text.c_str());
        ImGui::PopStyleColor();
    }
    if (scrollToBottom_ && ImGui::GetScrollY() >= ImGui::GetScrollMaxY() - 1.0f) ImGui::SetScrollHereY(1.0f);
    scrollToBottom_ = false;
    ImGui::EndChild();
}

void DebugConsoleOverlay::DrawCommandLine(engine::DebugConsole& console) {
    const ImGuiInputTextFlags flags = ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_CallbackHistory |
                                      ImGuiInputTextFlags_CallbackCompletion;
    completing_ = &console;
    auto callback = [](ImGuiInputTextCallbackData* data) {
        return static_cast<DebugConsoleOverlay*>(data->UserData)->OnInputCallback(*data);
    };
    bool reclaimFocus = false;
    if (ImGui::InputText("Command", input_, sizeof input_, flags, callback, this)) {
        Execute(console, input_);
        input_[0] = '\0';
        reclaimFocus = true;
    }
    ImGui::SetItemDefaultFocus();
    if (reclaimFocus) ImGui::SetKeyboardFocusHere(-1);
    completing_ = nullptr;
}

void DebugConsoleOverlay::Execute(engine::DebugConsole& console, const std::string& raw) {
    const std::string line = Trim(raw);
    if (line.empty()) return;
    historyPos_ = -1;
    history_.erase(std::remove(history_.begin(), history_.end(), line), history_.end());
    history_.push_back(line);
    if (history_.size() > kMaxHistory) history_.erase(history_.begin());
    AddLine(engine::LogLevel::Info, "> " + line);
    if (line == "clear") {
        lines_.clear();
        return;
    }
    if (line == "help") {
        AddLine(engine::LogLevel::Info, "Name value   set an option (true/false, on/off or a number); clear; help");
        for (const auto& set : console.Options())
            for (const auto& p : set->Properties())
                AddLine(engine::LogLevel::Info, "  " + p.name + " = " + engine::DebugPropertySet::ToText(p.get()));
        return;
    }
    const std::size_t space = line.find_first_of(" \t");
    if (space == std::string::npos) {
        AddLine(engine::LogLevel::Warning, "expected \"Name value\", got \"" + line + "\" (try help)");
        return;
    }
    const std::string name = line.substr(0, space);
    const std::string value = Trim(line.substr(space));
    std::string error;
    if (console.SetFromText(name, value, error)) AddLine(engine::LogLevel::Info, name + " = " + value);
    else AddLine(engine::LogLevel::Warning, error);
}

int DebugConsoleOverlay::OnInputCallback(ImGuiInputTextCallbackData& data) {
    if (data.EventFlag == ImGuiInputTextFlags_CallbackHistory && !history_.empty()) {
        const int last = static_cast<int>(history_.size()) - 1;
        if (data.EventKey == ImGuiKey_UpArrow) historyPos_ = historyPos_ < 0 ? last : std::max(0, historyPos_ - 1);
        else if (data.EventKey == ImGuiKey_DownArrow && historyPos_ >= 0) historyPos_ = historyPos_ < last ? historyPos_ + 1 : -1;
        data.DeleteChars(0, data.BufTextLen);
        if (historyPos_ >= 0) data.InsertChars(0, history_[static_cast<std::size_t>(historyPos_)].c_str());
    } else if (data.EventFlag == ImGuiInputTextFlags_CallbackCompletion && completing_) {
        // Completes the option name at the start of the line when exactly one matches.
        const std::string typed(data.Buf, static_cast<std::size_t>(data.CursorPos));
        if (typed.find(' ') != std::string::npos) return 0;
        std::vector<std::string> matches;
        for (const auto& set : completing_->Options())
            for (const auto& p : set->Properties())
                if (p.name.compare(0, typed.size(), typed) == 0) matches.push_back(p.name);
        if (matches.size() == 1) {
            data.DeleteChars(0, data.CursorPos);
            data.InsertChars(0, (matches[0] + " ").c_str());
        } else if (matches.size() > 1) {
            std::string list = "options:";
            for (const auto& m : matches) list += " " + m;
            AddLine(engine::LogLevel::Info, list);
        }
    }
    return 0;
}

} // namespace app
