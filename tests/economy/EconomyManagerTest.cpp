#include "economy/EconomyManager.h"

#include "StoreWorld.h"
#include "core/CalcUtils.h"
#include "core/RemoteData.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {
struct EconomyManagerTest : StoreWorld {
    // Prices as the buttons show them, with `levels` levels already bought on that map.
    std::string Price(EconomyData& (EconomyManager::*kind)(), int mapIndex, int levels, const char* key) {
        prefs->SetInt(key + std::to_string(mapIndex), levels);
        EconomyManager manager(mapIndex);
        return CalcUtils::FormatNumber((manager.*kind)().RequiredMoneyToNextLevel());
    }
};
} // namespace

TEST_F(EconomyManagerTest, DefaultPricesOfTheFirstMapFollowThePublishedTable) {
    struct Row { int levels; const char* speed; const char* count; const char* income; };
    const Row rows[] = {
        {0, "20", "20", "20"},          {1, "26.6", "27", "26.2"},        {2, "35.38", "36.45", "34.32"},
        {3, "47.05", "49.21", "44.96"}, {5, "83.23", "89.68", "77.16"},   {10, "346.38", "402.13", "297.68"},
        {15, "1.44K", "1.8K", "1.15K"}, {20, "6K", "8.09K", "4.43K"},     {25, "24.96K", "36.26K", "17.09K"},
        {26, "33.2K", "48.94K", "22.39K"}, {27, "44.16K", "50K", "29.33K"}, {28, "50K", "50K", "38.43K"},
        {29, "50K", "50K", "50K"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Price(&EconomyManager::SpeedEconomyData, 0, r.levels, "speedKey"), r.speed) << r.levels;
        EXPECT_EQ(Price(&EconomyManager::UnlockEconomyData, 0, r.levels, "unlockKey"), r.count) << r.levels;
        EXPECT_EQ(Price(&EconomyManager::IncomeEconomyData, 0, r.levels, "incomeKey"), r.income) << r.levels;
    }
}

TEST_F(EconomyManagerTest, SecondMapSpeedPricesStartFromItsOwnBaseAndCeiling) {
    struct Row { int levels; const char* speed; };
    const Row rows[] = {{0, "40K"}, {1, "53.2K"}, {10, "692.75K"}, {28, "100M"}, {29, "100M"}, {40, "100M"}};
    for (const Row& r : rows)
        EXPECT_EQ(Price(&EconomyManager::SpeedEconomyData, 1, r.levels, "speedKey"), r.speed) << r.levels;
}

TEST_F(EconomyManagerTest, FreshStoreGivesLevelZeroAndTheBasePriceOnEveryMap) {
    for (int map = 0; map < 7; ++map) {
        EconomyManager manager(map);
        for (EconomyData* data : {&manager.SpeedEconomyData(), &manager.UnlockEconomyData(), &manager.IncomeEconomyData()}) {
            EXPECT_EQ(data->CurrentLevel(), 0);
            EXPECT_EQ(data->RequiredMoneyToNextLevel(), RemoteData::SpeedBoostBaseMoneyArray_v1[map]);
        }
    }
}

TEST_F(EconomyManagerTest, LevelsAreKeptPerMapUnderKeysEndingInTheMapIndex) {
    {
        EconomyManager first(0);
        first.SpeedEconomyData().IncreaseLevel();
        first.SpeedEconomyData().IncreaseLevel();
        first.IncomeEconomyData().IncreaseLevel();
        EconomyManager twelfth(12 % 7); // any other map
        twelfth.UnlockEconomyData().IncreaseLevel();
    }
    EXPECT_EQ(prefs->GetInt("speedKey0", -1), 2);
    EXPECT_EQ(prefs->GetInt("incomeKey0", -1), 1);
    EXPECT_EQ(prefs->GetInt("unlockKey5", -1), 1);
    EXPECT_FALSE(prefs->HasKey("speedKey1"));
    EXPECT_FALSE(prefs->HasKey("unlockKey0"));

    EconomyManager again(0);
    EXPECT_EQ(again.SpeedEconomyData().CurrentLevel(), 2);
    EXPECT_EQ(CalcUtils::FormatNumber(again.SpeedEconomyData().RequiredMoneyToNextLevel()), "35.38");
    EconomyManager second(1);
    EXPECT_EQ(second.SpeedEconomyData().CurrentLevel(), 0);
    EXPECT_EQ(CalcUtils::FormatNumber(second.SpeedEconomyData().RequiredMoneyToNextLevel()), "40K");
    EXPECT_EQ(EconomyData("speedKey12", 1, 2, 1.0f).DataKey(), "speedKey12");
}

TEST_F(EconomyManagerTest, RemoteValuesLoadedAfterCreationWaitForTheNextMapLoad) {
    EconomyManager manager(0);
    RemoteData::SpeedBoostPowerCoef = 2.0f;
    RemoteData::SpeedBoostBaseMoneyArray_v1[0] = LargeNumber(1000);
    manager.SpeedEconomyData().IncreaseLevel();
    EXPECT_EQ(CalcUtils::FormatNumber(manager.SpeedEconomyData().RequiredMoneyToNextLevel()), "26.6");
    EconomyManager reloaded(0);
    EXPECT_EQ(CalcUtils::FormatNumber(reloaded.SpeedEconomyData().RequiredMoneyToNextLevel()), "2K");
}

TEST_F(EconomyManagerTest, AMapBeyondAShortServedArrayTakesItsLastEntryAndSaysSo) {
    RemoteData::IncomeUpgMaxMoneyArray_v1.resize(2);
    engine::LogCapture log;
    EconomyManager manager(4);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("IncomeUpgMaxMoneyArray_v1 has 2 entries and no entry for map 4")) << log.Text();
    // Base 320T above the second map's ceiling of 100M: the price is that ceiling.
    EXPECT_EQ(manager.IncomeEconomyData().RequiredMoneyToNextLevel(), LargeNumber(1.0, 8));
    RemoteData::IncomeUpgMaxMoneyArray_v1.clear();
    EXPECT_EQ(EconomyManager::EntryForMap(RemoteData::IncomeUpgMaxMoneyArray_v1, "x", 0), LargeNumber());
}
