#include "BoardWorld.h"

#include "board/BlendPasta.h"
#include "board/RotatingPasta.h"
#include "board/SpiralPasta.h"
#include "platform/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The shipped content's first map of each kind.
int MapOf(PastaKind kind) {
    const auto& maps = BoardAssets::Content()->maps;
    for (const auto& m : maps)
        if (m.pastaKind == kind) return m.map;
    return -1;
}

Pasta& Send(BoardWorld& w) {
    PastaCap& cap = *w.board->CapList()[0];
    std::vector<Pasta*> before = w.PiecesOut();
    cap.OnTriggerExit(*w.board->ActiveKnife->BladeCollider());
    for (Pasta* p : w.PiecesOut())
        if (std::find(before.begin(), before.end(), p) == before.end()) return *p;
    throw std::runtime_error("no piece was sent");
}

float AngleBetween(engine::Vector3 a, engine::Vector3 b) {
    return std::acos(std::clamp(engine::Vector3::Dot(a.Normalized(), b.Normalized()), -1.0f, 1.0f)) * engine::kRad2Deg;
}

} // namespace

TEST(PastaCap, FacesTheCentreWithItsUpTowardsTheViewerAndPiecesStartInsideTheDie) {
    BoardWorld w;
    w.Step();
    PastaCap& cap = *w.board->CapList()[0];
    const engine::Vector3 here = cap.transform().position(), centre = w.board->transform().position();
    EXPECT_NEAR((cap.transform().up() - engine::Vector3{0, 0, -1}).Magnitude(), 0, 1e-5f);
    EXPECT_NEAR(AngleBetween(cap.transform().forward(), centre - here), 0, 1e-3f);
    const float travel = BoardAssets::Content()->maps[0].pieceTravel;
    EXPECT_FLOAT_EQ(cap.AmountToMove(), travel);
    EXPECT_NEAR((cap.StartPosition() - (here + engine::Vector3{0, 0, travel})).Magnitude(), 0, 1e-5f);
    // The piece comes out of the die towards the viewer and ends at the cap's mouth.
    Pasta& piece = Send(w);
    w.Run(w.board->PastaSpeedInSeconds() - 0.05f);
    EXPECT_NEAR((piece.transform().position() - here).Magnitude(), 0, 0.01f);
}

TEST(SpiralPasta, StartsTurnedAndScrewsOutAsFastAsTheBoardTurns) {
    const int map = MapOf(PastaKind::SpiralPasta);
    BoardWorld w(map);
    w.Step();
    Pasta& piece = Send(w);
    PastaCap& cap = *w.board->CapList()[0];
    // −68° about its own up axis, which stays the cap's.
    EXPECT_NEAR(AngleBetween(piece.transform().forward(), cap.transform().forward()), 68.0f, 1e-2f);
    EXPECT_NEAR((piece.transform().up() - cap.transform().up()).Magnitude(), 0, 1e-5f);
    const engine::Vector3 before = piece.transform().forward();
    const float dt = 1.0f / 60;
    w.Step(dt);
    const auto& pm = *w.board;
    float expected = pm.pastaRotationDegree * pm.KnifeRotationPerSecond() * pm.PastaCorrectionSpeedForFarthest *
                     pm.PastaSpeedFactorForDoubleKnife * pm.globalSpeedFactor * dt;
    EXPECT_NEAR(AngleBetween(before, piece.transform().forward()), expected, 1e-2f);
}

TEST(RotatingPasta, StartsInFrontOfItsCapAndSwingsOverBeforeItIsCut) {
    const int map = MapOf(PastaKind::RotatingPasta);
    BoardWorld w(map);
    w.Step();
    PastaCap& cap = *w.board->CapList()[0];
    const float travel = BoardAssets::Content()->maps[static_cast<std::size_t>(map)].pieceTravel;
    EXPECT_NEAR((cap.StartPosition() - (cap.transform().position() + cap.transform().up() * travel)).Magnitude(), 0,
                1e-5f);
    Pasta& piece = Send(w);
    const engine::Vector3 up0 = piece.transform().up();
    const engine::Vector3 start = piece.transform().position();
    w.Run(w.board->PastaSpeedInSeconds() / w.board->GlobalSpeedFactor() - 0.05f);
    EXPECT_NEAR(AngleBetween(up0, piece.transform().up()), 160.0f, 1.0f);
    EXPECT_NEAR((piece.transform().position() - start).Magnitude(), 0, 1e-4f); // it swings, it does not move
    EXPECT_EQ(w.board->Counter()->CurrentPastaCount(), 0);
    w.Run(0.1f);
    EXPECT_EQ(w.board->Counter()->CurrentPastaCount(), 1);
}

TEST(BlendPasta, UnfoldsOverOneRevolutionWithoutShadows) {
    const int map = MapOf(PastaKind::BlendPasta);
    BoardWorld w(map);
    w.Step();
    Pasta& piece = Send(w);
    auto* mesh = piece.GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->shadowCastingMode, engine::ShadowCastingMode::Off);
    const float unfold = w.board->PastaSpeedInSeconds() / w.board->PastaCorrectionSpeedForFarthest /
                         w.board->GlobalSpeedFactor();
    w.Run(unfold * 0.5f);
    float half = mesh->GetBlendShapeWeight(0);
    EXPECT_GT(half, 0.0f);
    EXPECT_LT(half, 100.0f);
    w.Run(unfold * 0.5f - 0.05f);
    EXPECT_NEAR(mesh->GetBlendShapeWeight(0), 100.0f, 1.0f);
}
