#include "app/sim/SimPrices.h"

#include "economy/RemoteData.h"
#include "economy/RemoteKeyRules.h"
#include "economy/RemoteManager.h"
#include "platform/JsonRemoteConfig.h"
#include "platform/Log.h"

#include <cmath>

namespace app {

std::vector<SimPriceCurve> SimPrices::Curves(const std::optional<std::string>& configFile) {
    const auto previous = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    engine::JsonRemoteConfig service;
    if (configFile) service.LoadFile(*configFile);
    RemoteData::ResetStatics();
    RemoteManager::TryLoadRemoteConfig(service);
    engine::Log::SetSink(previous);
    struct Kind {
        const char* name;
        const std::vector<LargeNumber>& base;
        const std::vector<LargeNumber>& max;
        float coef;
    };
    const Kind kinds[] = {
        {"Count", RemoteData::CountIncreaseBaseMoneyArray_v1, RemoteData::CountIncreaseMaxMoneyArray_v1,
         RemoteData::CountIncreasePowerCoef},
        {"Speed", RemoteData::SpeedBoostBaseMoneyArray_v1, RemoteData::SpeedBoostMaxMoneyArray_v1,
         RemoteData::SpeedBoostPowerCoef},
        {"Income", RemoteData::IncomeUpgBaseMoneyArray_v1, RemoteData::IncomeUpgMaxMoneyArray_v1,
         RemoteData::IncomeUpgPowerCoef},
    };
    std::vector<SimPriceCurve> curves;
    for (int map = 0; map < RemoteManager::DefaultMapCount; ++map) {
        for (const Kind& k : kinds) {
            const auto m = static_cast<std::size_t>(map);
            if (m >= k.base.size() || m >= k.max.size()) continue;
            SimPriceCurve curve{map, k.name, {}};
            for (int level = 0; level <= RemoteKeyRules::kHighestLevelCap; ++level) {
                const float factor = std::pow(k.coef, static_cast<float>(level));
                const LargeNumber price = LargeNumber::Min(k.base[m] * LargeNumber(factor), k.max[m]);
                curve.prices.push_back(price);
                if (price >= k.max[m]) break;
            }
            curves.push_back(std::move(curve));
        }
    }
    RemoteData::ResetStatics();
    return curves;
}

} // namespace app
