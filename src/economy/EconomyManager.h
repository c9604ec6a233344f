#pragma once
// The three priced upgrades of one map, built from the remote values present when it is made
// (values loaded later apply from the next map load). Owned by that map's pasta manager; its
// levels are stored per map under "speedKey", "unlockKey" and "incomeKey" followed by the map index.

#include "economy/EconomyData.h"

#include <string_view>
#include <vector>

class EconomyManager {
public:
    static constexpr std::string_view speedKey = "speedKey";
    static constexpr std::string_view unlockKey = "unlockKey";
    static constexpr std::string_view incomeKey = "incomeKey";

    explicit EconomyManager(int mapIndex);

    EconomyData& SpeedEconomyData() { return speedEconomyData; }
    EconomyData& UnlockEconomyData() { return unlockEconomyData; }
    EconomyData& IncomeEconomyData() { return incomeEconomyData; }

    // Keeps the stored levels within what the buttons let a player buy: speed and income below
    // SpeedUpgLevelCap and IncomeUpgLevelCap, the count below the board's capPositions (the
    // button's maximum is one level below its cap). Called by the pasta manager before it
    // replays the levels onto the board.
    void ClampStoredLevels(int capPositions);

    // The map's entry of a per-map price array. A map the array does not reach takes the last
    // entry (zero for an empty array) and logs an error naming the array, rather than reading
    // past its end.
    static LargeNumber EntryForMap(const std::vector<LargeNumber>& values, std::string_view arrayName, int mapIndex);

private:
    // Declared in the order they are made.
    EconomyData speedEconomyData;
    EconomyData unlockEconomyData;
    EconomyData incomeEconomyData;
};
