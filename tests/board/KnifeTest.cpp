#include "BoardWorld.h"

#include "board/KnifeManager.h"
#include "board/SecondKnife.h"
#include "platform/physics/Collider.h"
#include "platform/render/TrailRenderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

KnifeManager& Knives(BoardWorld& w) { return *w.board->Knives(); }

// The knife's blade direction in the board plane.
engine::Vector3 BladeDirection(const Knife& k) { return k.transform().rotation() * engine::Vector3::Up(); }

} // namespace

TEST(KnifeManager, WithNothingSavedTheFirstSetKnifeAndTrailAreUsedAndSaved) {
    BoardWorld w;
    auto& km = Knives(w);
    EXPECT_EQ(km.ActiveKnifeSetIndex(), 0);
    EXPECT_EQ(km.ActiveKnifeIndex(), 0);
    EXPECT_EQ(km.ActiveTrailSet(), 0);
    EXPECT_EQ(w.prefs.GetInt("knifeKey", -1), 0);
    EXPECT_EQ(w.prefs.GetInt("trailKey", -1), 0);
    ASSERT_TRUE(w.board->ActiveKnife);
    EXPECT_EQ(w.board->ActiveKnife.Get(), km.ActiveKnife.Get());
    EXPECT_EQ(w.board->ActiveKnife->Trail()->sharedMaterial, BoardAssets::Trails()->trailMaterialList[0]);
}

TEST(KnifeManager, SavedIndicesThisBuildDoesNotHaveFallBackToTheFirst) {
    struct Case {
        int set, trail, expectedSet, expectedTrail;
    } cases[] = {{2, 3, 2, 3}, {9, 1, 0, 1}, {-1, 2, 0, 2}, {1, 40, 1, 0}};
    for (const Case& c : cases) {
        BoardWorld w(0, [&](engine::Prefs& p) {
            p.SetInt("knifeKey", c.set);
            p.SetInt("trailKey", c.trail);
        });
        auto& km = Knives(w);
        EXPECT_EQ(km.ActiveKnifeSetIndex(), c.expectedSet) << c.set;
        EXPECT_EQ(w.prefs.GetInt("knifeKey", -1), c.expectedSet) << c.set;
        EXPECT_EQ(w.prefs.GetInt("trailKey", -1), c.expectedTrail) << c.trail;
        // A real knife of the set, wearing the trail, not the placeholder.
        ASSERT_TRUE(w.board->ActiveKnife);
        EXPECT_EQ(w.board->ActiveKnife->Trail()->sharedMaterial,
                  BoardAssets::Trails()->trailMaterialList[static_cast<std::size_t>(c.expectedTrail)]);
        EXPECT_EQ(w.board->ActiveKnife->gameObject().name(),
                  BoardAssets::KnifeSets(false)[static_cast<std::size_t>(c.expectedSet)]->KnifeList[0]->name());
    }
}

TEST(KnifeManager, ARingChangeKeepsTheAngleAndTheTrailAndShowsTheSecondBlade) {
    BoardWorld w;
    w.Step();
    w.StartGame();
    w.Run(3.0f);
    Knives(w).ChangeTrail(2);
    Knife* old = w.board->ActiveKnife.Get();
    const engine::Vector3 angle = BladeDirection(*old);
    w.board->SecondKnifeActive = true;
    while (w.board->RingIndex() < 1) w.board->UnlockCap();
    Knife* fresh = w.board->ActiveKnife.Get();
    ASSERT_NE(fresh, old);
    EXPECT_FALSE(old->gameObject().activeSelf());
    EXPECT_EQ(Knives(w).ActiveKnifeIndex(), 1);
    EXPECT_NEAR((BladeDirection(*fresh) - angle).Magnitude(), 0.0f, 1e-5f);
    EXPECT_EQ(fresh->Trail()->sharedMaterial, BoardAssets::Trails()->trailMaterialList[2]);
    EXPECT_TRUE(fresh->SecondKnife()->gameObject().activeSelf());
    EXPECT_TRUE(fresh->IsTurning()); // the game had started
}

TEST(Knife, SecondBladeSpinsChangeTheFactorsInTheirOrder) {
    BoardWorld w;
    w.Step();
    w.StartGame();
    w.Step();
    auto& pm = *w.board;
    const float c = pm.PastaCorrectionSpeedForFarthest;
    Knife& knife = *pm.ActiveKnife;
    knife.OpenSecondKnife();
    EXPECT_FALSE(knife.BladeCollider()->enabled());
    EXPECT_FLOAT_EQ(pm.PastaSpeedFactorForDoubleKnife, 2 * c);
    EXPECT_EQ(pm.IncomeFactor, 1);
    w.Step();
    EXPECT_FLOAT_EQ(pm.PastaSpeedFactorForDoubleKnife, 20 * c);
    EXPECT_EQ(pm.IncomeFactor, 2);
    EXPECT_TRUE(pm.SecondKnifeActive);
    EXPECT_FALSE(knife.IsTurning());
    // The spin runs at PastaSpeedFactorForDoubleKnife × globalSpeedFactor: one revolution ÷ 20.
    w.Run(pm.PastaSpeedInSeconds() / (20 * c * pm.GlobalSpeedFactor()) + 0.1f);
    EXPECT_FLOAT_EQ(pm.PastaSpeedFactorForDoubleKnife, 2 * c);
    EXPECT_TRUE(knife.SecondKnife()->gameObject().activeSelf());
    EXPECT_TRUE(knife.BladeCollider()->enabled());
    EXPECT_TRUE(knife.SecondKnife()->_collider()->enabled());
    EXPECT_TRUE(knife.IsTurning());

    knife.CloseSecondKnife();
    EXPECT_FLOAT_EQ(pm.PastaSpeedFactorForDoubleKnife, 1);
    w.Step();
    EXPECT_FALSE(pm.SecondKnifeActive);
    EXPECT_EQ(pm.IncomeFactor, 2); // halves only when the spin ends
    w.Run(pm.PastaSpeedInSeconds() / (10 * pm.GlobalSpeedFactor()) + 0.1f);
    EXPECT_FLOAT_EQ(pm.PastaSpeedFactorForDoubleKnife, 1);
    EXPECT_EQ(pm.IncomeFactor, 1);
    EXPECT_FALSE(knife.SecondKnife()->gameObject().activeSelf());
    EXPECT_TRUE(knife.IsTurning());
}

TEST(Knife, AfterTheOpeningSpinTheTrailsEmitWhenTheirRendererIsOn) {
    BoardWorld w;
    w.Step();
    Knife& knife = *w.board->ActiveKnife;
    knife.CloseTrail();
    knife.OpenSecondKnife();
    w.Run(2.0f);
    EXPECT_TRUE(knife.Trail()->emitting);
    EXPECT_TRUE(knife.SecondKnife()->trail()->emitting);
}

TEST(Knife, AChangeOfTrailReachesTheSecondBladeWhileItIsAway) {
    BoardWorld w;
    w.Step();
    Knives(w).ChangeTrail(3);
    Knife& knife = *w.board->ActiveKnife;
    ASSERT_FALSE(knife.SecondKnife()->gameObject().activeSelf());
    EXPECT_EQ(knife.SecondKnife()->trail()->sharedMaterial, BoardAssets::Trails()->trailMaterialList[3]);
    EXPECT_EQ(w.prefs.GetInt("trailKey"), 3);
}

TEST(Knife, StaysStillUntilTheLevelStartsThenTurnsWithTheBoard) {
    BoardWorld w;
    w.Step(1.0f / 60, 10);
    Knife& knife = *w.board->ActiveKnife;
    EXPECT_FALSE(knife.IsTurning());
    const engine::Vector3 start = BladeDirection(knife);
    w.StartGame();
    w.Run(1.0f);
    const float expected = w.board->KnifeSpeedInDegree() * w.board->GlobalSpeedFactor() * 1.0f;
    float turned = std::acos(std::clamp(engine::Vector3::Dot(start, BladeDirection(knife)), -1.0f, 1.0f)) * engine::kRad2Deg;
    EXPECT_NEAR(turned, expected, 0.5f);
}

TEST(KnifeManager, AKnifeRewardChangesTheSetAndKeepsTheSecondBladeOut) {
    BoardWorld w;
    w.Step();
    w.board->SecondKnifeActive = true;
    Knives(w).ChangeKnifeSetIndex(1);
    EXPECT_EQ(Knives(w).ActiveKnifeSetIndex(), 1);
    EXPECT_EQ(w.prefs.GetInt("knifeKey"), 1);
    EXPECT_EQ(w.board->ActiveKnife.Get(), Knives(w).ActiveKnife.Get());
    EXPECT_TRUE(w.board->ActiveKnife->SecondKnife()->gameObject().activeSelf());
    // A set this build does not have changes nothing.
    Knife* before = w.board->ActiveKnife.Get();
    Knives(w).ChangeKnifeSetIndex(12);
    EXPECT_EQ(w.board->ActiveKnife.Get(), before);
    EXPECT_EQ(Knives(w).ActiveKnifeSetIndex(), 1);
}

// The knife keeps the board's centre and up while the board stands still; moved or turned, by
// itself or from above, mid-turn, the knife must go on turning in place about the new centre, its
// blade in the board's new plane.
TEST(Knife, AfterTheBoardMovesOrTurnsMidTurnItTurnsAboutTheNewCentre) {
    struct Case {
        const char* name;
        std::function<void(engine::Transform& board)> change;
    };
    const std::vector<Case> cases = {
        {"board moved", [](engine::Transform& b) { b.localPosition += engine::Vector3{2, -1, 0.5f}; }},
        {"board turned", [](engine::Transform& b) { b.Rotate({25, 0, 0}); }},
        {"parent moved", [](engine::Transform& b) { b.parent()->localPosition += engine::Vector3{-3, 0, 1}; }},
        {"parent turned", [](engine::Transform& b) { b.parent()->Rotate({0, 30, 10}); }},
    };
    for (const Case& k : cases) {
        BoardWorld w;
        w.Step();
        w.StartGame();
        w.Run(0.5f);
        Knife& knife = *w.board->ActiveKnife;
        engine::Transform& board = w.board->transform();
        ASSERT_NE(board.parent(), nullptr);
        k.change(board);
        w.Step();
        const engine::Vector3 start = BladeDirection(knife);
        w.Run(1.0f);
        const engine::Vector3 up = board.up();
        EXPECT_NEAR((knife.transform().position() - board.position()).Magnitude(), 0.0f, 1e-4f) << k.name;
        EXPECT_NEAR(engine::Vector3::Dot(BladeDirection(knife), up), 0.0f, 1e-4f) << k.name;
        const float expected = w.board->KnifeSpeedInDegree() * w.board->GlobalSpeedFactor() * 1.0f;
        const float turned =
            std::acos(std::clamp(engine::Vector3::Dot(start, BladeDirection(knife)), -1.0f, 1.0f)) * engine::kRad2Deg;
        EXPECT_NEAR(turned, expected, 0.5f) << k.name;
    }
}
