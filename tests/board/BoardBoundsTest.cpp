// What keeps a board within what it can hold whatever the store says: stored levels read within
// their caps, pools that stop growing at a ceiling, and the main camera looked up once.
#include "BoardWorld.h"

#include "board/MoneyPool.h"
#include "economy/EconomyManager.h"
#include "board/PastaPool.h"
#include "core/RemoteData.h"
#include "platform/render/Camera.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

TEST(StoredLevels, LevelsOutsideWhatAPlayerCanReachAreReadWithinItWithALineEachAndTheStoreKept) {
    engine::LogCapture log;
    BoardWorld w(0, [](engine::Prefs& p) {
        p.SetInt("speedKey0", 1000000);
        p.SetInt("unlockKey0", 2147483647);
        p.SetInt("incomeKey0", -5);
    });
    w.Step();
    const int caps = w.board->NumberOfCaps();
    EXPECT_EQ(w.board->PastaCount(), caps);
    EXPECT_EQ(w.board->economy()->UnlockEconomyData().CurrentLevel(), caps - 1);
    EXPECT_EQ(w.board->economy()->SpeedEconomyData().CurrentLevel(), 29);
    EXPECT_NEAR(w.board->GlobalSpeedFactor(), 1 + 29 * 0.1f, 1e-4);
    EXPECT_EQ(w.board->economy()->IncomeEconomyData().CurrentLevel(), 0);
    EXPECT_EQ(w.board->IncomeValue(), LargeNumber(4));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3) << log.Text();
    EXPECT_TRUE(log.Contains("\"speedKey0\" holds level 1000000, outside 0 to 29")) << log.Text();
    EXPECT_TRUE(log.Contains("\"unlockKey0\" holds level 2147483647, outside 0 to " + std::to_string(caps - 1)));
    EXPECT_TRUE(log.Contains("\"incomeKey0\" holds level -5"));
    // Nothing stored is changed by reading it; a purchase writes the level in force.
    EXPECT_EQ(w.prefs.GetInt("speedKey0"), 1000000);
    EXPECT_EQ(w.prefs.GetInt("incomeKey0"), -5);
}

TEST(StoredLevels, ALevelWithinItsCapIsReadAsItIsAndALowerServedCapHoldsIt) {
    {
        engine::LogCapture log;
        BoardWorld w(0, [](engine::Prefs& p) { p.SetInt("speedKey0", 29); });
        w.Step();
        EXPECT_EQ(w.board->economy()->SpeedEconomyData().CurrentLevel(), 29);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << log.Text();
    }
    BoardWorld w(0, [](engine::Prefs& p) {
        p.SetInt("incomeKey0", 29);
        RemoteData::IncomeUpgLevelCap = 10;
    });
    w.Step();
    EXPECT_EQ(w.board->economy()->IncomeEconomyData().CurrentLevel(), 9);
    RemoteData::ResetStatics();
}

TEST(PoolCeiling, APoolStopsMakingInstancesAtItsCeilingAndGoesOnOnceOneComesBack) {
    BoardWorld w;
    w.Step();
    auto pool = w.board->PastaPool();
    engine::LogCapture log;
    std::vector<Pasta*> out;
    while (Pasta* p = pool->Get()) {
        out.push_back(p);
        ASSERT_LE(static_cast<int>(out.size()), PastaPool::kInstanceCeiling);
    }
    EXPECT_EQ(static_cast<int>(out.size()), PastaPool::kInstanceCeiling);
    EXPECT_EQ(pool->CountAll(), PastaPool::kInstanceCeiling);
    EXPECT_EQ(pool->Get(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "one line, not one per refusal";
    EXPECT_TRUE(log.Contains("ceiling of " + std::to_string(PastaPool::kInstanceCeiling))) << log.Text();

    // A cap whose pool is at its ceiling sends nothing and breaks nothing.
    w.board->CapList()[0]->OnTriggerExit(*w.board->ActiveKnife->BladeCollider());
    EXPECT_EQ(pool->CountActive(), PastaPool::kInstanceCeiling);

    pool->Release(out.back());
    out.pop_back();
    EXPECT_NE(pool->Get(), nullptr);
}

TEST(MoneyPool, HandsEveryPopUpTheOneMainCameraUntilItIsGone) {
    BoardWorld w;
    w.Step();
    auto* pools = w.engine->FindFirst<MoneyPool>(true);
    ASSERT_NE(pools, nullptr);
    auto& first = w.mainScene->CreateObject("Main Camera").AddComponent<engine::Camera>();
    EXPECT_EQ(pools->MainCamera(), &first);
    EXPECT_EQ(pools->MainCamera(), &first);
    // Once that camera is gone, the next one is found.
    w.engine->Destroy(&first.gameObject());
    w.Step();
    auto& second = w.mainScene->CreateObject("Other Camera").AddComponent<engine::Camera>();
    EXPECT_EQ(pools->MainCamera(), &second);
}
