#pragma once
// A game-analytics service that keeps every custom event's name and level, for tests that check
// what the game reports and in which order.

#include "platform/services/IGameAnalytics.h"

#include <string>
#include <vector>

struct RecordedCustomEvent {
    std::string name;
    int level;
    bool operator==(const RecordedCustomEvent&) const = default;
};

struct RecordingCustomEvents final : engine::IGameAnalytics {
    std::vector<RecordedCustomEvent> events;
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : events) names.push_back(e.name);
        return names;
    }

    void LevelStarted(int) override {}
    void LevelCompleted(int) override {}
    void LevelFailed(int) override {}
    void CustomEvent(std::string_view name, int level) override { events.push_back({std::string(name), level}); }
    void CustomEvent(std::string_view name, int level, const engine::AnalyticsParameters&) override {
        CustomEvent(name, level);
    }
    void Transaction(std::string_view, int, std::int64_t, std::int64_t, std::string_view) override {}
};
