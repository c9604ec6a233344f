#include "content/BoardBuilder.h"

#include "board/FlowerPastaCounter.h"
#include "board/GoldenPool.h"
#include "board/KnifeManager.h"
#include "board/MoneyPastaCounter.h"
#include "board/MoneyPool.h"
#include "board/PastaCapPosition.h"
#include "board/PastaManager.h"
#include "board/PastaPool.h"
#include "board/PastaRing.h"
#include "board/SpherePastaCounter.h"
#include "board/SpiralPastaCounter.h"
#include "board/SushiPastaCounter.h"
#include "content/BoardAssets.h"
#include "frame/ScrollTexture.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"

#include <cmath>

namespace {

using engine::GameObject;
using engine::Vector3;

// Texture widths per second the grooves' grain runs round by.
constexpr float kGrooveScroll = 0.05f;

// Turns the board's up axis (local y) onto world z.
engine::Quaternion BoardRotation() { return engine::Quaternion::AngleAxis(90.0f, Vector3::Right()); }

Vector3 SlotPosition(Vector3 centre, float radius, float angleDegrees) {
    float a = angleDegrees * engine::kDeg2Rad;
    return centre + Vector3{radius * std::sin(a), radius * std::cos(a), 0};
}

std::shared_ptr<MissionProgressKeyData> Key(const std::string& text) {
    auto key = std::make_shared<MissionProgressKeyData>();
    key->progressKey = text;
    return key;
}

void BuildRings(PastaManager& pm, GameObject& board, const BoardMapContent& m, const MapBoardAssets& assets) {
    const Vector3 centre = board.transform().position();
    for (std::size_t r = 0; r < m.rings.size(); ++r) {
        GameObject& ring = board.CreateChild("Ring" + std::to_string(r));
        ring.transform().SetPosition(centre);
        pm.ringList.emplace_back(&ring.AddComponent<PastaRing>());
        float d = m.rings[r].radius * 2;
        auto& groove = ring.AddComponent<engine::MeshRenderer>("Ring", Vector3{d, 0.02f, d}, assets.plateMaterial);
        // The grooves' grain runs round the board once play starts, as dough flows under the knife.
        groove.material().pattern = engine::TexturePattern::Stripes;
        auto& scroll = ring.AddComponent<Mirel::Movement::ScrollTexture>();
        scroll.rend = &groove;
        scroll.scrollX = kGrooveScroll;
        scroll.scrollY = 0;
    }
    // Slot markers, in unlock order, under their rings.
    std::vector<int> perRing(m.rings.size(), 0);
    for (const auto& slot : m.slots) {
        auto& ring = pm.ringList[static_cast<std::size_t>(slot.ring)]->gameObject();
        GameObject& marker = ring.CreateChild("Slot" + std::to_string(perRing[static_cast<std::size_t>(slot.ring)]++));
        marker.transform().SetPosition(SlotPosition(centre, m.rings[static_cast<std::size_t>(slot.ring)].radius, slot.angle));
        pm.unlockableCapsPositions.emplace_back(&marker.AddComponent<PastaCapPosition>());
    }
    // Every ring after the first stays closed until the board opens it.
    for (std::size_t r = 1; r < pm.ringList.size(); ++r) pm.ringList[r]->gameObject().SetActive(false);
}

} // namespace

PastaCounter& BoardBuilder::AddCounter(GameObject& board, const BoardMapContent& m) {
    auto key = Key(m.progressKey), golden = Key(m.goldenProgressKey);
    using namespace _02_Scripts::Pasta;
    switch (m.counterKind) {
    case PastaCounterKind::FlowerPastaCounter: return board.AddComponent<FlowerPastaCounter>(key, golden);
    case PastaCounterKind::SpherePastaCounter: return board.AddComponent<SpherePastaCounter>(key, golden);
    case PastaCounterKind::SpiralPastaCounter: return board.AddComponent<SpiralPastaCounter>(key, golden);
    case PastaCounterKind::SushiPastaCounter: return board.AddComponent<SushiPastaCounter>(key, golden);
    case PastaCounterKind::MoneyPastaCounter: break;
    }
    return board.AddComponent<MoneyPastaCounter>(key, golden);
}

void BoardBuilder::EnsurePools() {
    auto& engine = engine::Engine::Current();
    if (engine.FindFirst<PastaPool>(true)) return;
    // The pools stay in their classes' maps for the whole run, so their components must too.
    GameObject& pools = engine.scenes().PersistentScene().CreateObject("BoardPools");
    pools.AddComponent<PastaPool>();
    pools.AddComponent<GoldenPool>();
    pools.AddComponent<MoneyPool>();
}

GameObject* BoardBuilder::Build(int mapIndex, engine::Scene& scene, GameObject& root) {
    (void)scene;
    const BoardContent* content = BoardAssets::Content();
    const BoardMapContent* m = content ? content->Map(mapIndex) : nullptr;
    const MapBoardAssets* assets = BoardAssets::ForMap(mapIndex);
    if (!m || !assets) {
        engine::Log::Error("Map " + std::to_string(mapIndex) + " has no board in the content");
        return nullptr;
    }
    EnsurePools();

    GameObject& board = root.CreateChild("Board");
    board.transform().SetRotation(BoardRotation());
    float plate = m->rings.back().radius * 2 + 1.0f;
    // The plate takes the shadows; nothing stands behind it to take one of its own.
    board.CreateChild("Plate")
        .AddComponent<engine::MeshRenderer>("Board", Vector3{plate, 0.2f, plate}, assets->plateMaterial)
        .shadowCastingMode = engine::ShadowCastingMode::Off;

    auto& pm = board.AddComponent<PastaManager>();
    pm.pastaRotationDegree = m->pastaRotationDegree;
    pm.PastaCorrectionSpeedForNearest = m->pastaCorrectionSpeedForNearest;
    pm.PastaCorrectionSpeedForFarthest = m->pastaCorrectionSpeedForFarthest;
    pm.NearestDistanceToOrigin = m->nearestDistanceToOrigin;
    pm.FarthestDistanceToOrigin = m->farthestDistanceToOrigin;
    pm.globalSpeedFactor = m->globalSpeedFactor;
    pm.duration = m->duration;
    pm.pastaCap = assets->cap;
    AddCounter(board, *m);
    BuildRings(pm, board, *m, *assets);

    GameObject& knives = board.CreateChild("KnifeManager");
    // Knife templates point their blades up the board (+y) in world terms.
    knives.transform().SetRotation(engine::Quaternion::Identity());
    auto& km = knives.AddComponent<KnifeManager>();
    km.knifeSetList = BoardAssets::KnifeSets(false);
    km.shortKnifeSetList = BoardAssets::KnifeSets(true);
    km.trailMaterials = BoardAssets::Trails();
    km.isShortKnife = m->isShortKnife;
    return &board;
}
