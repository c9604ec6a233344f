#include "BoardWorld.h"

#include "board/GoldenPool.h"
#include "board/MoneyEffect.h"
#include "board/MoneyPool.h"
#include "platform/physics/Collider.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "board/PastaCounter.h"
#include "board/PastaPool.h"
#include "content/PhysicsLayers.h"
#include "core/CalcUtils.h"
#include "frame/CustomHookRegistry.h"
#include "frame/ICustomDisableUser.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

int Out(const PastaManager& b) { return b.PastaPool()->CountActive() + b.GoldenPool()->CountActive(); }

// Sends one piece out of the board's first cap, as a blade leaving its trigger would.
Pasta& SendPiece(BoardWorld& w, bool golden = false) {
    PastaCap& cap = *w.board->CapList()[0];
    cap.spawnGolden = golden;
    std::vector<Pasta*> before = w.PiecesOut();
    cap.OnTriggerExit(*w.board->ActiveKnife->BladeCollider());
    for (Pasta* p : w.PiecesOut())
        if (std::find(before.begin(), before.end(), p) == before.end()) return *p;
    throw std::runtime_error("no piece was sent");
}

int Cuts(const BoardWorld& w) { return w.board->Counter()->CurrentPastaCount(); }

} // namespace

TEST(Pasta, OneKnifePassSendsExactlyOnePiecePerCap) {
    BoardWorld w(0, [](engine::Prefs& p) { p.SetInt("unlockKey0", 3); });
    w.Step();
    ASSERT_EQ(w.board->PastaCount(), 4);
    w.StartGame();
    // Just short of one revolution: every cap has seen the blade leave once, none twice.
    const float revolution = w.board->PastaSpeedInSeconds() / w.board->GlobalSpeedFactor();
    w.Run(revolution - 0.5f);
    EXPECT_EQ(Out(*w.board), 4);
    EXPECT_EQ(Cuts(w), 0);
    w.Run(1.0f);
    EXPECT_EQ(Out(*w.board), 5); // the first cap again; its first piece has just been cut
    EXPECT_EQ(Cuts(w), 1);
}

TEST(Pasta, AnythingButABladeLeavingACapSendsNothing) {
    BoardWorld w;
    w.Step();
    Pasta& piece = SendPiece(w);
    ASSERT_EQ(Out(*w.board), 1);
    w.board->CapList()[0]->OnTriggerExit(*piece.GetComponent<engine::Collider>());
    EXPECT_EQ(Out(*w.board), 1);
}

TEST(Pasta, APieceComesOutInOneRevolutionAndFollowsTheSpeedFactor) {
    BoardWorld w;
    w.Step();
    ASSERT_FLOAT_EQ(w.board->GlobalSpeedFactor(), 1.0f);
    const float revolution = 1.0f / 0.075f; // 13.33 s
    ASSERT_FLOAT_EQ(w.board->PastaSpeedInSeconds(), revolution);
    SendPiece(w);
    w.Run(revolution - 0.1f);
    EXPECT_EQ(Cuts(w), 0);
    w.Run(0.2f);
    EXPECT_EQ(Cuts(w), 1);

    // Doubling the factor after 5 s halves the 8.33 s left.
    SendPiece(w);
    w.Run(5.0f);
    w.board->globalSpeedFactor = 2.0f;
    w.Run((revolution - 5.0f) / 2 - 0.1f);
    EXPECT_EQ(Cuts(w), 1);
    w.Run(0.2f);
    EXPECT_EQ(Cuts(w), 2);
}

TEST(Pasta, ACutPaysIncomeTimesFactorShowsItAndCountsIt) {
    BoardWorld w;
    w.Step();
    w.board->IncomeFactor = 2;
    const LargeNumber before = w.wallet->TotalCoins();
    const int hapticsBefore = w.haptics.PlayedCount(engine::HapticKind::Light);
    SendPiece(w, true);
    w.Run(w.board->PastaSpeedInSeconds() + 0.1f);
    const LargeNumber pay = w.board->IncomeValue() * LargeNumber(2);
    EXPECT_EQ(w.wallet->TotalCoins(), before + pay);
    EXPECT_EQ(w.haptics.PlayedCount(engine::HapticKind::Light), hapticsBefore + 1);
    EXPECT_EQ(w.board->Counter()->CurrentPastaCount(), 1);
    EXPECT_EQ(w.board->Counter()->GoldenPastaCount(), 1);
    ASSERT_EQ(w.board->MoneyPool()->CountActive(), 1);
    for (auto* effect : w.engine->FindAll<MoneyEffect>())
        EXPECT_EQ(effect->Label()->text, CalcUtils::FormatNumber(pay));
    // Given to physics: it falls away and goes back to its pool below the board.
    w.Run(6.0f);
    EXPECT_EQ(Out(*w.board), 0);
}

// A piece keeps the text of its last pay for the next cut: the same piece, sent again after the
// pay has changed, shows the new one.
TEST(Pasta, APieceBackFromItsPoolShowsThePayOfItsNewCut) {
    BoardWorld w;
    w.Step();
    auto shownPays = [&] {
        std::vector<std::string> texts;
        for (auto* effect : w.engine->FindAll<MoneyEffect>()) texts.push_back(effect->Label()->text);
        return texts;
    };
    Pasta* first = &SendPiece(w);
    w.Run(w.board->PastaSpeedInSeconds() + 0.1f);
    EXPECT_EQ(shownPays(), std::vector<std::string>{CalcUtils::FormatNumber(w.board->IncomeValue())});
    w.Run(6.0f); // the piece and its pop-up are back in their pools
    ASSERT_EQ(Out(*w.board), 0);
    w.board->IncomeFactor = 3;
    Pasta* again = &SendPiece(w);
    ASSERT_EQ(again, first); // the pool hands the same piece out again
    w.Run(w.board->PastaSpeedInSeconds() + 0.1f);
    EXPECT_EQ(shownPays(), std::vector<std::string>{CalcUtils::FormatNumber(w.board->IncomeValue() * LargeNumber(3))});
}

TEST(Pasta, AMapSwitchReturnsEveryPieceWithoutACut) {
    BoardWorld w(0, [](engine::Prefs& p) { p.SetInt("unlockKey0", 7); });
    w.Step();
    w.StartGame();
    w.Run(10.0f);
    ASSERT_GE(Out(*w.board), 4);
    const LargeNumber coins = w.wallet->TotalCoins();
    CustomHookRegistry::DisableUsers().Walk("CustomDisable", [](ICustomDisableUser& u) { u.CustomDisable(); });
    EXPECT_EQ(Out(*w.board), 0);
    for (std::size_t i = 0; i < CustomHookRegistry::DisableUsers().Count(); ++i)
        EXPECT_EQ(dynamic_cast<Pasta*>(CustomHookRegistry::DisableUsers().At(i)), nullptr);
    w.Run(w.board->PastaSpeedInSeconds() * 0.5f);
    EXPECT_EQ(Cuts(w), 0);
    EXPECT_EQ(w.wallet->TotalCoins(), coins);
    EXPECT_EQ(w.board->MoneyPool()->CountActive(), 0);
}

TEST(Pasta, APieceBackFromItsPoolStartsKinematicAndAtRest) {
    BoardWorld w;
    w.Step();
    SendPiece(w);
    w.Run(w.board->PastaSpeedInSeconds() + 0.1f);
    w.Run(6.0f); // fallen and returned
    ASSERT_EQ(Out(*w.board), 0);
    Pasta& again = SendPiece(w);
    auto* body = again.GetComponent<engine::Rigidbody>();
    EXPECT_TRUE(body->isKinematic);
    EXPECT_FALSE(body->useGravity);
    EXPECT_EQ(body->velocity, engine::Vector3{});
    EXPECT_TRUE(again.GetComponent<engine::Collider>()->isTrigger);
}

TEST(Pasta, GoldenCapsTakeFromTheGoldenPoolUntilTheBoostEnds) {
    BoardWorld w;
    w.Step();
    Pasta& golden = SendPiece(w, true);
    EXPECT_TRUE(golden.isGolden);
    EXPECT_EQ(golden.pastaPool, w.board->GoldenPool());
    Pasta& plain = SendPiece(w, false);
    EXPECT_FALSE(plain.isGolden);
    EXPECT_EQ(plain.pastaPool, w.board->PastaPool());
}

TEST(Pasta, CorrectionFollowsTheDistanceFromTheCentre) {
    BoardWorld w;
    w.Step();
    w.board->PastaCorrectionSpeedForNearest = 1.0f;
    w.board->PastaCorrectionSpeedForFarthest = 3.0f;
    const float nearD = w.board->NearestDistanceToOrigin, farD = w.board->FarthestDistanceToOrigin;
    struct Case {
        float distance, expected;
    } cases[] = {{nearD - 1, 1.0f}, {nearD, 1.0f}, {(nearD + farD) / 2, 2.0f}, {farD, 3.0f}, {farD + 2, 3.0f}};
    const engine::Vector3 centre = w.board->transform().position();
    for (const Case& c : cases) {
        Pasta* piece = w.board->PastaPool()->Get();
        piece->PastaManager = w.board;
        piece->pastaPool = w.board->PastaPool();
        piece->Initialize(centre + engine::Vector3{0, c.distance, 0}, engine::Quaternion::Identity(), 0.5f);
        EXPECT_NEAR(piece->CorrectionSpeed(), c.expected, 1e-5f) << c.distance;
        piece->CustomDisable();
    }
}

TEST(PastaPool, OnePoolPerTemplateFilledInAdvanceAndTheExtraIdleOnesDestroyed) {
    BoardWorld w;
    w.Step();
    auto* component = w.engine->FindFirst<PastaPool>(true);
    auto pool = component->GetPoolType(w.board->cap()->pasta);
    EXPECT_EQ(pool, w.board->PastaPool());
    EXPECT_EQ(pool->CountAll(), PastaPool::kMadeInAdvance);
    EXPECT_EQ(pool->CountInactive(), 150);
    EXPECT_EQ(w.board->MoneyPool()->CountInactive(), 50);
    // Idle instances are inactive children of the pool component's object.
    int idleChildren = 0;
    for (auto& child : component->gameObject().children())
        if (!child->activeSelf() && child->GetComponent<Pasta>()) ++idleChildren;
    EXPECT_EQ(idleChildren, 300); // ordinary and golden share the object
    // Another component of the same class hands out the same pool and makes nothing.
    auto& other = w.mainScene->CreateObject("MorePools").AddComponent<PastaPool>();
    EXPECT_EQ(other.GetPoolType(w.board->cap()->pasta), pool);
    EXPECT_EQ(pool->CountAll(), 150);

    std::vector<Pasta*> out;
    for (int i = 0; i < 451; ++i) out.push_back(pool->Get());
    EXPECT_EQ(pool->CountAll(), 451);
    for (Pasta* p : out) pool->Release(p);
    EXPECT_EQ(pool->CountInactive(), 450);
    EXPECT_EQ(pool->CountAll(), 450);
    w.Step();
    EXPECT_EQ(static_cast<int>(w.engine->FindAll<Pasta>(true).size()), 450 + 150); // and the golden pool's
}

TEST(MoneyPool, ReadingThePoolBeforeInitPoolFails) {
    BoardWorld w;
    auto& fresh = w.mainScene->CreateObject("Fresh").AddComponent<MoneyPool>();
    EXPECT_THROW(fresh.Pool(), std::logic_error);
    engine::LogCapture log;
    EXPECT_EQ(fresh.Get(), nullptr);
    EXPECT_TRUE(log.Contains("You need to call InitPool before using it."));
}

TEST(MoneyEffect, ShowsTheTextFliesGrowsShrinksAndGoesBack) {
    BoardWorld w;
    w.Step();
    auto pool = w.board->MoneyPool();
    MoneyEffect* effect = pool->Get();
    effect->homePool = pool;
    effect->transform().SetPosition({1, 2, -0.5f});
    effect->EffectStart("1.5K");
    EXPECT_EQ(effect->Label()->text, "1.5K");
    EXPECT_TRUE(effect->Label()->enabled());
    const float duration = effect->duration, fly = effect->flyDistance;
    w.Run(MoneyEffect::kGrowSeconds);
    EXPECT_NEAR(effect->transform().localScale.x, MoneyEffect::kFullScale, 1e-3f);
    w.Run(MoneyEffect::kShrinkAt * duration - MoneyEffect::kGrowSeconds - 1.0f / 60);
    EXPECT_NEAR(effect->transform().localScale.x, MoneyEffect::kFullScale, 1e-3f);
    EXPECT_TRUE(effect->gameObject().activeSelf());
    w.Run(0.1f);
    EXPECT_LT(effect->transform().localScale.x, MoneyEffect::kFullScale);
    w.Run(duration);
    EXPECT_FALSE(effect->gameObject().activeSelf());
    EXPECT_NEAR(effect->transform().position().z, -0.5f - fly, 1e-3f);
    EXPECT_EQ(pool->CountActive(), 0);
}

TEST(PastaPool, APoolWhoseComponentIsGoneIsMadeAgainRatherThanUsed) {
    BoardWorld w;
    w.Step();
    auto templ = BoardAssets::ForMap(2)->piece;
    auto& first = w.mainScene->CreateObject("ShortLived").AddComponent<PastaPool>();
    auto stale = first.GetPoolType(templ);
    w.engine->Destroy(&first.gameObject());
    w.Step();
    EXPECT_EQ(stale->Get(), nullptr) << "a pool without its component makes nothing";
    auto& second = w.mainScene->CreateObject("LongLived").AddComponent<PastaPool>();
    auto fresh = second.GetPoolType(templ);
    ASSERT_NE(fresh, stale);
    EXPECT_EQ(fresh->CountInactive(), 150);
    EXPECT_NE(fresh->Get(), nullptr);
}

// A run that draws nothing works falling pieces out only when read and leaves out their Updates
// until they drop below the board, and the pieces coming out rest until the board's speed
// changes; frame for frame the board must be the one a window plays: the same pieces out, the
// same cuts and the same pay, through speed changes (taps; a speed purchase and the second knife
// in the middle of a frame's Updates, between pieces; a paused stretch and longer steps).
TEST(Pasta, ABoardThatDrawsNothingPlaysFrameForFrameAsOneThatDraws) {
    struct Frame {
        int out, cuts;
        double coins;
        double speeds; // of the pieces' motions, summed
        bool operator==(const Frame&) const = default;
    };
    // Made when pieces are out, so that its Update comes between theirs.
    struct SecondKnifeSwitch : engine::Component {
        PastaManager* board = nullptr;
        int frame = 0;
        void Update() override {
            ++frame;
            if (frame == 50) board->IncreaseSpeed(); // a purchase
            if (frame == 100) board->ActiveKnife->OpenSecondKnife();
            if (frame == 400) board->ActiveKnife->CloseSecondKnife();
        }
    };
    // The reference leaves out no Update: every skipped one is woken before each frame's Updates.
    auto play = [](bool drawsNothing, bool skips) {
        BoardWorld w(0, [](engine::Prefs& p) {
            p.SetInt("unlockKey0", 20);
            p.SetInt("speedKey0", 10);
        });
        content::PhysicsLayers::Apply(*w.physics);
        w.physics->turnsUnseen = drawsNothing;
        w.tweens->drawsNothing = drawsNothing;
        w.Step();
        w.StartGame();
        engine::Subscription wake;
        if (!skips) wake = w.engine->AddPhaseHook(engine::FramePhase::Input, [&w] { w.engine->WakeSkippedUpdates(); });
        std::vector<Frame> frames;
        for (int i = 0; i < 1500; ++i) {
            if (i == 200) w.mainScene->CreateObject("switch").AddComponent<SecondKnifeSwitch>().board = w.board;
            w.board->AutoClicker = i % 400 < 80; // boosts, and lets the speed fall back
            const float dt = i >= 1000 && i < 1100 ? 0.0f : i >= 1200 && i < 1350 ? 1.0f / 30 : 1.0f / 60;
            w.Step(dt);
            double speeds = 0;
            for (const Pasta* piece : w.engine->FindAll<Pasta>()) speeds += piece->pastaTween.TimeScale();
            frames.push_back({Out(*w.board), Cuts(w), w.wallet->TotalCoins().ToDouble(), speeds});
        }
        return frames;
    };
    const std::vector<Frame> reference = play(false, false);
    for (const bool drawsNothing : {false, true}) {
        const std::vector<Frame> played = play(drawsNothing, true);
        ASSERT_EQ(played.size(), reference.size());
        for (std::size_t i = 0; i < played.size(); ++i) ASSERT_EQ(played[i], reference[i]) << "frame " << i << " " << drawsNothing;
    }
    EXPECT_GT(reference.back().cuts, 50);
}
