#include "content/BoardAssets.h"

#include "board/BlendPasta.h"
#include "board/Knife.h"
#include "board/MoneyEffect.h"
#include "board/MoneyPasta.h"
#include "board/PastaCap.h"
#include "board/RotatingPasta.h"
#include "board/SecondKnife.h"
#include "board/SpiralPasta.h"
#include "board/Sushi.h"
#include "content/PhysicsLayers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/physics/SphereCollider.h"
#include "platform/core/StaticResets.h"
#include "platform/physics/SweptBlade.h"
#include "platform/ui/Text.h"
#include "platform/render/TrailRenderer.h"

#include <optional>

namespace {

struct State {
    bool loaded = false;
    std::optional<BoardContent> content;
    std::vector<MapBoardAssets> maps;
    std::vector<std::shared_ptr<const KnifeSetSO>> knifeSets, shortKnifeSets;
    std::shared_ptr<const TrailMaterialSO> trails;
};

State& S() {
    static State state;
    return state;
}

const bool registered = engine::StaticResets::Add(&BoardAssets::ResetStatics);

engine::Color Golden() { return {1.0f, 0.8f, 0.2f, 1}; }

Pasta& AddPiece(engine::GameObject& root, PastaKind kind) {
    switch (kind) {
    case PastaKind::Sushi: return root.AddComponent<Sushi>();
    case PastaKind::BlendPasta: return root.AddComponent<BlendPasta>();
    case PastaKind::SpiralPasta: return root.AddComponent<SpiralPasta>();
    case PastaKind::RotatingPasta: return root.AddComponent<RotatingPasta>();
    case PastaKind::MoneyPasta: break;
    }
    return root.AddComponent<MoneyPasta>();
}

std::shared_ptr<PastaTemplate> MakePiece(const BoardMapContent& m, bool golden,
                                         std::shared_ptr<const engine::Template> popup,
                                         std::shared_ptr<const PastaTemplate> goldenVersion) {
    auto material = std::make_shared<engine::Material>(std::string(PastaKindName(m.pastaKind)), m.pastaColour);
    // The blended pasta is two doughs folded together.
    if (m.pastaKind == PastaKind::BlendPasta) material->finish = engine::SurfaceFinish::Marbled;
    if (golden) {
        material->color = Golden();
        material->golden = true;
    }
    const PastaKind kind = m.pastaKind;
    const float force = m.forceAmount, travel = m.pieceTravel;
    std::string name = std::string(PastaKindName(kind)) + (golden ? "Golden" : "");
    auto templ = std::make_shared<PastaTemplate>(name, [=](engine::GameObject& root) {
        root.SetLayer(content::PhysicsLayers::kPasta);
        root.transform().localPosition = {0, travel, 0};
        auto& body = root.AddComponent<engine::Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
        auto& collider = root.AddComponent<engine::SphereCollider>();
        collider.isTrigger = true;
        collider.radius = BoardAssets::kPieceRadius;
        // Drawn a little wider than it touches, so its shape reads at a phone's size.
        const float drawn = BoardAssets::kPieceRadius * 2 * BoardAssets::kPieceDrawnScale;
        engine::Vector3 size{drawn, travel, drawn};
        std::string mesh(PastaKindName(kind));
        if (kind == PastaKind::BlendPasta) root.AddComponent<engine::SkinnedMeshRenderer>(mesh, size, material);
        else root.AddComponent<engine::MeshRenderer>(mesh, size, material);
        Pasta& piece = AddPiece(root, kind);
        piece.forceAmount = force;
        piece.moneyEffect = popup;
        piece.goldenVersion = goldenVersion;
    });
    templ->position = {0, travel, 0};
    templ->rotating = kind == PastaKind::RotatingPasta;
    templ->Effect = popup;
    templ->GoldenVersion = goldenVersion;
    return templ;
}

std::shared_ptr<const engine::Template> MakePopup(const BoardMapContent& m) {
    const float fly = m.popupFlyDistance, seconds = m.popupDuration;
    return std::make_shared<engine::Template>("MoneyEffect", [=](engine::GameObject& root) {
        auto& label = root.AddComponent<engine::Text>();
        label.fontSize = 48;
        label.raycastTarget = false;
        label.color = {1.0f, 0.95f, 0.4f, 1};
        auto& effect = root.AddComponent<MoneyEffect>();
        effect.flyDistance = fly;
        effect.duration = seconds;
    });
}

std::shared_ptr<const CapTemplate> MakeCap(std::shared_ptr<const PastaTemplate> piece,
                                           std::shared_ptr<engine::Material> material) {
    auto templ = std::make_shared<CapTemplate>("PastaCap", [piece, material](engine::GameObject& root) {
        root.AddComponent<PastaCap>().pasta = piece;
        auto& trigger = root.AddComponent<engine::SphereCollider>();
        trigger.isTrigger = true;
        trigger.radius = BoardAssets::kCapRadius;
        float d = BoardAssets::kCapRadius * 2;
        root.AddComponent<engine::MeshRenderer>("Cap", engine::Vector3{d, d, d}, material);
    });
    templ->pasta = piece;
    return templ;
}

// A blade pointing `direction` from the centre, as long as the knife, with its trail.
void AddBlade(engine::GameObject& go, engine::Vector3 direction, const KnifeContent& k,
              const std::shared_ptr<engine::Material>& material) {
    auto& blade = go.AddComponent<engine::SweptBlade>();
    blade.isTrigger = true;
    blade.direction = direction;
    blade.outerRadius = k.length;
    blade.radius = BoardAssets::kBladeWidth * 0.5f;
    auto& trail = go.AddComponent<engine::TrailRenderer>();
    trail.width = BoardAssets::kBladeWidth * 2;
    // A blade drawn broader than the line it cuts along, so it reads as a blade.
    go.AddComponent<engine::MeshRenderer>("Blade", engine::Vector3{BoardAssets::kBladeWidth * 2.2f, k.length, 0.06f},
                                          material);
}

std::shared_ptr<const engine::Template> MakeKnife(const std::string& name, const KnifeContent& k) {
    auto material = std::make_shared<engine::Material>(name, k.colour);
    material->finish = engine::SurfaceFinish::Metal;
    return std::make_shared<engine::Template>(name, [k, material](engine::GameObject& root) {
        auto& body = root.AddComponent<engine::Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
        AddBlade(root, engine::Vector3::Up(), k, material);
        // The hub the blades turn on, only drawn.
        const float hub = BoardAssets::kBladeWidth * 6.0f;
        root.CreateChild("KnifeHub").AddComponent<engine::MeshRenderer>("Hub", engine::Vector3{hub, hub, hub * 0.5f},
                                                                        material);
        auto& knife = root.AddComponent<Knife>();
        engine::GameObject& second = root.CreateChild("SecondKnife");
        AddBlade(second, -engine::Vector3::Up(), k, material);
        auto& secondKnife = second.AddComponent<SecondKnife>();
        secondKnife.trailRenderer = second.GetComponent<engine::TrailRenderer>();
        secondKnife.col = second.GetComponent<engine::SweptBlade>();
        knife.secondKnife = &secondKnife;
        second.SetActive(false);
    });
}

std::shared_ptr<const KnifeSetSO> MakeSet(const KnifeSetContent& s, const std::vector<KnifeContent>& knives,
                                          const char* suffix) {
    auto set = std::make_shared<KnifeSetSO>();
    set->name = s.name + suffix;
    for (std::size_t i = 0; i < knives.size(); ++i)
        set->KnifeList.push_back(MakeKnife(set->name + "Knife" + std::to_string(i), knives[i]));
    return set;
}

void Build(State& st) {
    const BoardContent& c = *st.content;
    for (const auto& m : c.maps) {
        MapBoardAssets a;
        a.popup = MakePopup(m);
        a.golden = MakePiece(m, true, a.popup, nullptr);
        a.piece = MakePiece(m, false, a.popup, a.golden);
        // A steel die plate in the map's tint, its holes lined with brass.
        a.plateMaterial = std::make_shared<engine::Material>("Plate", m.boardColour);
        a.plateMaterial->finish = engine::SurfaceFinish::Metal;
        a.capMaterial = std::make_shared<engine::Material>("Cap", engine::Color{0.82f, 0.62f, 0.28f, 1});
        a.capMaterial->finish = engine::SurfaceFinish::Brass;
        a.cap = MakeCap(a.piece, a.capMaterial);
        st.maps.push_back(std::move(a));
    }
    for (const auto& s : c.knifeSets) {
        st.knifeSets.push_back(MakeSet(s, s.knives, ""));
        st.shortKnifeSets.push_back(MakeSet(s, s.shortKnives, "Short"));
    }
    auto trails = std::make_shared<TrailMaterialSO>();
    for (const auto& t : c.trailMaterials) trails->trailMaterialList.push_back(std::make_shared<engine::Material>(t.name, t.colour));
    st.trails = trails;
}

State& Loaded() {
    State& st = S();
    if (!st.loaded) {
        st.loaded = true;
        if (!st.content) {
            auto load = BoardContent::LoadFile(BoardContent::DefaultPath());
            if (load) st.content = std::move(load.content);
            else engine::Log::Error("Boards not built: " + load.error);
        }
        if (st.content) Build(st);
    }
    return st;
}

} // namespace

const BoardContent* BoardAssets::Content() {
    State& st = Loaded();
    return st.content ? &*st.content : nullptr;
}

const MapBoardAssets* BoardAssets::ForMap(int mapIndex) {
    State& st = Loaded();
    if (mapIndex < 0 || mapIndex >= static_cast<int>(st.maps.size())) return nullptr;
    return &st.maps[static_cast<std::size_t>(mapIndex)];
}

const std::vector<std::shared_ptr<const KnifeSetSO>>& BoardAssets::KnifeSets(bool shortBlades) {
    State& st = Loaded();
    return shortBlades ? st.shortKnifeSets : st.knifeSets;
}

const std::shared_ptr<const TrailMaterialSO>& BoardAssets::Trails() { return Loaded().trails; }

void BoardAssets::UseContent(BoardContent content) {
    ResetStatics();
    S().content = std::move(content);
}

void BoardAssets::ResetStatics() { S() = State(); }
