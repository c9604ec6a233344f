#include "board/SpiralPastaCounter.h"

#include "../boosts/ClockWorld.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

namespace {

using Counter = _02_Scripts::Pasta::SpiralPastaCounter;

struct CounterWorld : ClockWorld {
    engine::Engine engine;
    engine::Scene* scene = nullptr;
    std::shared_ptr<MissionProgressKeyData> key = std::make_shared<MissionProgressKeyData>();
    std::shared_ptr<MissionProgressKeyData> golden = std::make_shared<MissionProgressKeyData>();

    CounterWorld() {
        key->progressKey = "SpiralPastaCount";
        golden->progressKey = "GoldenSpiralPastaCount";
        engine.scenes().SetBuildList({{"Scenes/AltMap1.unity", nullptr}});
        scene = engine.scenes().LoadSceneNow(0);
        SetLocal(2025, 5, 2, 8, 0);
    }
    Counter& Make() { return scene->CreateObject("Board").AddComponent<Counter>(key, golden); }
    void LeaveAt(int day, int hour) {
        SetLocal(2025, 5, day, hour, 0);
        DateManager::WriteDate(DateManager::lastSeenKey, clock.LocalNow());
    }
};

} // namespace

TEST(PastaCounter, FirstCutEverWritesBothKeys) {
    CounterWorld w;
    auto& counter = w.Make();
    EXPECT_FALSE(w.prefs.HasKey("SpiralPastaCount"));
    EXPECT_FALSE(w.prefs.HasKey("GoldenSpiralPastaCount"));
    counter.IncreaseCount(false);
    EXPECT_EQ(w.prefs.GetInt("SpiralPastaCount"), 1);
    EXPECT_EQ(w.prefs.GetInt("GoldenSpiralPastaCount"), 0);
    counter.IncreaseCount(true);
    EXPECT_EQ(w.prefs.GetInt("SpiralPastaCount"), 2);
    EXPECT_EQ(w.prefs.GetInt("GoldenSpiralPastaCount"), 1);
}

TEST(PastaCounter, CountsGoOnTheSameDayAndStartAgainTheNextDay) {
    CounterWorld w;
    w.LeaveAt(2, 8);
    w.SetLocal(2025, 5, 2, 9, 0);
    {
        auto& counter = w.Make();
        for (bool golden : {false, true, false, true, false}) counter.IncreaseCount(golden);
    }
    EXPECT_EQ(w.prefs.GetInt("SpiralPastaCount"), 5);
    EXPECT_EQ(w.prefs.GetInt("GoldenSpiralPastaCount"), 2);

    w.LeaveAt(2, 20);
    w.SetLocal(2025, 5, 2, 21, 0);
    auto& sameDay = w.Make();
    EXPECT_EQ(sameDay.CurrentPastaCount(), 5);
    EXPECT_EQ(sameDay.GoldenPastaCount(), 2);

    w.LeaveAt(2, 23);
    w.SetLocal(2025, 5, 3, 0, 1);
    auto& nextDay = w.Make();
    EXPECT_EQ(w.prefs.GetInt("SpiralPastaCount", -1), 0);
    EXPECT_EQ(w.prefs.GetInt("GoldenSpiralPastaCount", -1), 0);
    EXPECT_EQ(nextDay.CurrentPastaCount(), 0);
    nextDay.IncreaseCount(true);
    EXPECT_EQ(w.prefs.GetInt("SpiralPastaCount"), 1);
    EXPECT_EQ(w.prefs.GetInt("GoldenSpiralPastaCount"), 1);
}
