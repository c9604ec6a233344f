#pragma once
// What the game asks of the game-analytics service: level progression, named custom events
// with a level and optional ordered parameters, and currency transactions. Fire and forget:
// nothing reports failure back. Frame thread. Owned by the front end; the game's
// AnalyticsManager calls it.

#include "platform/services/AnalyticsParameters.h"

#include <cstdint>
#include <string_view>

namespace engine {

class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;
    virtual void LevelStarted(int level) = 0;
    virtual void LevelCompleted(int level) = 0;
    virtual void LevelFailed(int level) = 0;
    virtual void CustomEvent(std::string_view name, int level) = 0;
    virtual void CustomEvent(std::string_view name, int level, const AnalyticsParameters& parameters) = 0;
    virtual void Transaction(std::string_view currencyType, int level, std::int64_t amount,
                             std::int64_t finalAmount, std::string_view source) = 0;
};

} // namespace engine
