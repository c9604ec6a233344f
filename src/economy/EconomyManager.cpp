/*
 * Builds one map's three upgrades from the remote price arrays and limits their stored levels. The
 * constructor gives each upgrade its own store key and takes its base and ceiling prices through
 * EntryForMap. ClampStoredLevels then works on the levels those objects read from the store as
 * they were made.
 */
#include "economy/EconomyManager.h"

#include "core/RemoteData.h"
#include "core/RemoteKeyRules.h"
#include "platform/core/Log.h"

#include <string>

namespace {
// "speedKey" and map 3 give "speedKey3". Changing a prefix or the map numbering detaches players'
// saved levels, which would then read as 0.
std::string LevelKey(std::string_view prefix, int mapIndex) {
    return std::string(prefix) + std::to_string(mapIndex);
}
} // namespace

EconomyManager::EconomyManager(int mapIndex)
    : speedEconomyData(LevelKey(speedKey, mapIndex),
                       EntryForMap(RemoteData::SpeedBoostBaseMoneyArray_v1, "SpeedBoostBaseMoneyArray_v1", mapIndex),
                       EntryForMap(RemoteData::SpeedBoostMaxMoneyArray_v1, "SpeedBoostMaxMoneyArray_v1", mapIndex),
                       RemoteData::SpeedBoostPowerCoef),
      unlockEconomyData(
          LevelKey(unlockKey, mapIndex),
          EntryForMap(RemoteData::CountIncreaseBaseMoneyArray_v1, "CountIncreaseBaseMoneyArray_v1", mapIndex),
          EntryForMap(RemoteData::CountIncreaseMaxMoneyArray_v1, "CountIncreaseMaxMoneyArray_v1", mapIndex),
          RemoteData::CountIncreasePowerCoef),
      incomeEconomyData(LevelKey(incomeKey, mapIndex),
                        EntryForMap(RemoteData::IncomeUpgBaseMoneyArray_v1, "IncomeUpgBaseMoneyArray_v1", mapIndex),
                        EntryForMap(RemoteData::IncomeUpgMaxMoneyArray_v1, "IncomeUpgMaxMoneyArray_v1", mapIndex),
                        RemoteData::IncomeUpgPowerCoef) {}

// A speed cap of 20 allows levels 0 to 19.
void EconomyManager::ClampStoredLevels(int capPositions) {
    // A cap of 0 or less would mean no cap; the knife and the prices need one all the same.
    const auto highest = [](int cap) { return (cap > 0 ? cap : RemoteKeyRules::kHighestLevelCap) - 1; };
    speedEconomyData.ClampLevel(highest(RemoteData::SpeedUpgLevelCap));
    // No fallback cap here: with 0 positions the limit is -1, which ClampLevel treats as 0.
    unlockEconomyData.ClampLevel(capPositions - 1);
    incomeEconomyData.ClampLevel(highest(RemoteData::IncomeUpgLevelCap));
}

LargeNumber EconomyManager::EntryForMap(const std::vector<LargeNumber>& values, std::string_view arrayName,
                                        int mapIndex) {
    if (mapIndex >= 0 && static_cast<std::size_t>(mapIndex) < values.size())
        return values[static_cast<std::size_t>(mapIndex)];
    engine::Log::Error(std::string(arrayName) + " has " + std::to_string(values.size()) +
                       " entries and no entry for map " + std::to_string(mapIndex) +
                       "; that map's prices use its last entry");
    // With seven entries, map 7 gets entry 6, and so does a negative index. The empty test comes
    // first because back() on an empty vector is undefined.
    return values.empty() ? LargeNumber() : values.back();
}
