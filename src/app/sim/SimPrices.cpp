#include "app/sim/SimPrices.h"

#include "content/BoardContent.h"
#include "core/RemoteData.h"
#include "core/RemoteManager.h"
#include "platform/services/JsonRemoteConfig.h"
#include "platform/core/Log.h"

#include <cmath>

namespace app {

namespace {

// Levels sold per map: one cap level for every slot after the first; nothing when the boards
// cannot be read (the game would not start either).
std::vector<int> CapLevels() {
    std::vector<int> levels;
    const BoardContentLoad boards = BoardContent::LoadFile(BoardContent::DefaultPath());
    if (boards.content)
        for (const auto& map : boards.content->maps) levels.push_back(std::max(0, static_cast<int>(map.slots.size()) - 1));
    return levels;
}

} // namespace

std::vector<SimPriceCurve> SimPrices::Curves(const std::optional<std::string>& configFile,
                                             const std::vector<std::pair<std::string, std::string>>& values) {
    const auto previous = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    engine::JsonRemoteConfig service;
    if (configFile) service.LoadFile(*configFile);
    for (const auto& [key, value] : values) service.SetValue(key, value);
    RemoteData::ResetStatics();
    RemoteManager::TryLoadRemoteConfig(service);
    engine::Log::SetSink(previous);
    struct Kind {
        const char* name;
        const std::vector<LargeNumber>& base;
        const std::vector<LargeNumber>& max;
        float coef;
        int sold; // levels sold on a map; -1: the board's cap count
    };
    const Kind kinds[] = {
        {"Count", RemoteData::CountIncreaseBaseMoneyArray_v1, RemoteData::CountIncreaseMaxMoneyArray_v1,
         RemoteData::CountIncreasePowerCoef, -1},
        {"Speed", RemoteData::SpeedBoostBaseMoneyArray_v1, RemoteData::SpeedBoostMaxMoneyArray_v1,
         RemoteData::SpeedBoostPowerCoef, RemoteData::SpeedUpgLevelCap - 1},
        {"Income", RemoteData::IncomeUpgBaseMoneyArray_v1, RemoteData::IncomeUpgMaxMoneyArray_v1,
         RemoteData::IncomeUpgPowerCoef, RemoteData::IncomeUpgLevelCap - 1},
    };
    const std::vector<int> capLevels = CapLevels();
    std::vector<SimPriceCurve> curves;
    for (int map = 0; map < RemoteManager::DefaultMapCount; ++map) {
        for (const Kind& k : kinds) {
            const auto m = static_cast<std::size_t>(map);
            if (m >= k.base.size() || m >= k.max.size()) continue;
            const int sold = k.sold >= 0 ? k.sold : m < capLevels.size() ? capLevels[m] : 0;
            SimPriceCurve curve{map, k.name, {}};
            for (int level = 0; level < sold; ++level) {
                const float factor = std::pow(k.coef, static_cast<float>(level));
                curve.prices.push_back(LargeNumber::Min(k.base[m] * LargeNumber(factor), k.max[m]));
            }
            curves.push_back(std::move(curve));
        }
    }
    RemoteData::ResetStatics();
    return curves;
}

} // namespace app
