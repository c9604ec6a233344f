// What physics costs a frame on a full board: 17 cap triggers at the board's four ring
// distances, a knife with its second blade turning through them, and 150 cut pieces falling
// (box colliders on dynamic bodies). One iteration is one physics step of 1/60 s.
#include "platform/physics/BoxCollider.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/SweptBlade.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace engine;

namespace {

struct FullBoard {
    Engine engine;
    PhysicsWorld physics{engine};
    SweptBlade* blade = nullptr;
    std::vector<Rigidbody*> pieces;

    // Pieces on `piecesLayer`; kPiecesApart is a layer that meets nothing, as the game keeps them.
    static constexpr int kPiecesApart = 9;
    explicit FullBoard(bool piecesAreTriggers, int piecesLayer = 0) {
        if (piecesLayer == kPiecesApart)
            for (int layer = 0; layer < GameObject::kLayerCount; ++layer) physics.IgnoreLayerCollision(kPiecesApart, layer);
        engine.scenes().SetBuildList({{"Scenes/AltMap1.unity", nullptr}});
        Scene* scene = engine.scenes().LoadSceneNow(0);
        const float radii[] = {3.45f, 4.7f, 6.0f, 7.37f};
        const int counts[] = {6, 4, 4, 3};
        for (int ring = 0; ring < 4; ++ring)
            for (int k = 0; k < counts[ring]; ++k) {
                float a = (ring * 11.0f + k * 360.0f / counts[ring]) * kDeg2Rad;
                GameObject& cap = scene->CreateObject("Cap");
                cap.transform().localPosition = {radii[ring] * std::cos(a), radii[ring] * std::sin(a), 0};
                auto& trigger = cap.AddComponent<SphereCollider>();
                trigger.radius = 0.35f;
                trigger.isTrigger = true;
            }
        GameObject& knife = scene->CreateObject("Knife");
        knife.AddComponent<Rigidbody>().isKinematic = true;
        blade = &AddBlade(knife);
        GameObject& second = knife.CreateChild("SecondKnife");
        second.transform().localRotation = Quaternion::AngleAxis(180, {0, 0, 1});
        AddBlade(second);
        for (int i = 0; i < 150; ++i) {
            float a = i * 0.37f, r = 3.45f + (i % 4) * 1.3f;
            GameObject& piece = scene->CreateObject("Pasta");
            piece.SetLayer(piecesLayer);
            piece.transform().localPosition = {r * std::cos(a), r * std::sin(a), -0.5f};
            auto& box = piece.AddComponent<BoxCollider>();
            box.size = {0.3f, 0.3f, 0.8f};
            box.isTrigger = piecesAreTriggers;
            auto& body = piece.AddComponent<Rigidbody>();
            body.isKinematic = piecesAreTriggers;
            pieces.push_back(&body);
        }
    }
    static SweptBlade& AddBlade(GameObject& go) {
        auto& b = go.AddComponent<SweptBlade>();
        b.isTrigger = true;
        b.innerRadius = 0.4f;
        b.outerRadius = 7.9f;
        b.radius = 0.08f;
        return b;
    }
    void Step() {
        blade->Turn(0.075f * 360.0f * 3.0f / 60.0f); // tap boost speed
        physics.Step(1.0f / 60.0f);
        for (Rigidbody* p : pieces) // keep them near the board instead of falling for ever
            if (p->transform().localPosition.y < -12) {
                p->transform().localPosition += Vector3{0, 24, 0}; // whole, so the transform hears of it
                p->velocity = {};
            }
    }
};

void BM_PhysicsStepFallingPieces(benchmark::State& state) {
    FullBoard board(false);
    for (auto _ : state) board.Step();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PhysicsStepFallingPieces)->Unit(benchmark::kMicrosecond);

// The heavier case: all 150 pieces still coming out of their caps, each a kinematic trigger.
void BM_PhysicsStepEmergingPieces(benchmark::State& state) {
    FullBoard board(true);
    for (auto _ : state) board.Step();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PhysicsStepEmergingPieces)->Unit(benchmark::kMicrosecond);

// The late game's step: the pieces fall on a layer of their own, and the knife turns over caps
// that stand still, step after step.
void BM_PhysicsStepStandingCaps(benchmark::State& state) {
    FullBoard board(false, FullBoard::kPiecesApart);
    for (auto _ : state) board.Step();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PhysicsStepStandingCaps)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
