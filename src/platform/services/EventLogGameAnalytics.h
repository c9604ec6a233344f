#pragma once
// The game-analytics service we ship: every call becomes one "game_analytics" line of the event
// log. Kinds: "level_started", "level_completed", "level_failed" (named like their kind),
// "custom" (the event's name), and "transaction" (named by the currency type, with
// "amount", "final_amount" and "source" parameters). Owned by the front end beside the log.

#include "platform/services/AnalyticsParameters.h"
#include "platform/services/EventLog.h"
#include "platform/services/IGameAnalytics.h"

#include <memory>

namespace engine {

class EventLogGameAnalytics final : public IGameAnalytics {
public:
    explicit EventLogGameAnalytics(std::shared_ptr<EventLog> log) : log_(std::move(log)) {}

    void LevelStarted(int level) override;
    void LevelCompleted(int level) override;
    void LevelFailed(int level) override;
    void CustomEvent(std::string_view name, int level) override;
    void CustomEvent(std::string_view name, int level, const AnalyticsParameters& parameters) override;
    void Transaction(std::string_view currencyType, int level, std::int64_t amount, std::int64_t finalAmount,
                     std::string_view source) override;

private:
    std::shared_ptr<EventLog> log_;
    AnalyticsParameters transaction_; // kept: the wallet reports every few seconds of play
};

} // namespace engine
