/*
 * Maps game-analytics calls straight onto event log lines, each carrying its level. Only
 * transactions build parameters of their own, in a member that is reused from call to call.
 */
#include "platform/services/EventLogGameAnalytics.h"

namespace engine {
namespace {
constexpr std::string_view kService = "game_analytics";
}

void EventLogGameAnalytics::LevelStarted(int level) { log_->Append(kService, "level_started", "level_started", level); }

void EventLogGameAnalytics::LevelCompleted(int level) {
    log_->Append(kService, "level_completed", "level_completed", level);
}

void EventLogGameAnalytics::LevelFailed(int level) { log_->Append(kService, "level_failed", "level_failed", level); }

void EventLogGameAnalytics::CustomEvent(std::string_view name, int level) {
    log_->Append(kService, "custom", name, level);
}

void EventLogGameAnalytics::CustomEvent(std::string_view name, int level, const AnalyticsParameters& parameters) {
    log_->Append(kService, "custom", name, level, parameters);
}

void EventLogGameAnalytics::Transaction(std::string_view currencyType, int level, std::int64_t amount,
                                        std::int64_t finalAmount, std::string_view source) {
    // Without the clear, a second transaction would log six parameters, the first three left from
    // the one before. Calls must not overlap, since they share this member.
    transaction_.Clear();
    transaction_.AddInt("amount", amount).AddInt("final_amount", finalAmount).AddString("source", source);
    // The currency takes the name field, so it is not repeated among the parameters.
    log_->Append(kService, "transaction", currencyType, level, transaction_);
}

} // namespace engine
