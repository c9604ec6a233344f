#include "../board/BoardWorld.h"

#include "board/KnifeManager.h"
#include "board/PastaCapPosition.h"
#include "board/PastaCounter.h"
#include "board/MoneyEffect.h"
#include "board/MoneyPool.h"
#include "board/PastaRing.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <typeinfo>

TEST(BoardBuilder, EveryMapGetsItsAuthoredBoardCounterAndKnives) {
    for (int map = 0; map < 7; ++map) {
        BoardWorld w(map);
        ASSERT_NE(w.board, nullptr) << map;
        w.Step();
        const BoardMapContent& m = BoardAssets::Content()->maps[static_cast<std::size_t>(map)];
        EXPECT_EQ(w.board->NumberOfCaps(), static_cast<int>(m.slots.size()));
        EXPECT_EQ(w.board->FarthestDistanceToOrigin, m.farthestDistanceToOrigin);
        EXPECT_EQ(w.board->duration, m.duration);
        EXPECT_EQ(w.board->Knives()->isShortKnife, m.isShortKnife);
        // The counter of the board's kind, with the kind's keys.
        PastaCounter* counter = w.board->Counter();
        ASSERT_NE(counter, nullptr);
        EXPECT_NE(std::string(typeid(*counter).name()).find(std::string(PastaCounterKindName(m.counterKind))),
                  std::string::npos);
        EXPECT_EQ(counter->keyData->progressKey, m.progressKey);
        EXPECT_EQ(counter->goldenKeyData->progressKey, m.goldenProgressKey);
        // Only the first ring is open; the first cap sits on it, in the board's plane.
        const auto centre = w.board->transform().position();
        EXPECT_EQ(w.engine->FindAll<PastaRing>(false).size(), 1u);
        EXPECT_EQ(w.engine->FindAll<PastaRing>(true).size(), m.rings.size());
        EXPECT_EQ(w.board->CapList()[0]->transform().position().z, centre.z);
        EXPECT_NEAR((w.board->CapList()[0]->transform().position() - centre).Magnitude(), m.rings[0].radius, 1e-4f);
    }
}

TEST(BoardBuilder, ContentThatBreaksARuleBuildsNoBoardAndSaysWhy) {
    engine::LogCapture log;
    BoardContent broken = *BoardContent::LoadFile(BoardContent::DefaultPath()).content;
    broken.maps.resize(2);
    BoardWorld w(0);
    BoardAssets::UseContent(broken);
    engine::Scene& scene = *w.mapScene;
    auto& root = scene.CreateObject("Map3");
    EXPECT_EQ(BoardBuilder::Build(3, scene, root), nullptr);
    EXPECT_TRUE(log.Contains("Map 3 has no board in the content"));
}

TEST(MoneyEffect, APopUpGoesBackToThePoolItCameFromWhenBoardsShareTheComponent) {
    BoardWorld w(0);
    w.Step();
    auto firstPool = w.board->MoneyPool();
    // A second board's pop-up template makes the component's latest pool another one.
    auto& component = *w.engine->FindFirst<MoneyPool>(true);
    auto otherPool = component.GetPool(BoardAssets::ForMap(1)->popup);
    ASSERT_NE(otherPool, firstPool);
    MoneyEffect* effect = firstPool->Get();
    effect->homePool = firstPool;
    effect->EffectStart("4.00");
    w.Run(effect->duration + 0.1f);
    EXPECT_EQ(firstPool->CountInactive(), 50);
    EXPECT_EQ(otherPool->CountInactive(), 50);
}
