#include "app/window/MeshLibrary.h"

#include "app/window/MeshShapes.h"
#include "app/window/PastaShapes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/SweptBlade.h"

#include <cctype>
#include <cmath>
#include <utility>

namespace app {
namespace {

// Whether `name` holds the lower-case `word`, whatever the case of its letters.
bool HoldsWord(std::string_view name, std::string_view word) {
    if (word.size() > name.size()) return false;
    for (std::size_t at = 0; at + word.size() <= name.size(); ++at) {
        std::size_t i = 0;
        while (i < word.size() && std::tolower(static_cast<unsigned char>(name[at + i])) == word[i]) ++i;
        if (i == word.size()) return true;
    }
    return false;
}

// Words of mesh names and the shape each means, the more specific first ("secondblade" before
// "blade", "popup" before "cap"...).
const std::pair<const char*, const char*> kWords[] = {
    {"board", "disc"},    {"plate", "disc"},   {"ring", "ring"},       {"popup", "coin"},
    {"moneypasta", "penne"}, {"coin", "coin"},  {"money", "coin"},      {"cap", "cap"},
    {"hub", "hub"},       {"blade", "blade"},  {"knife", "blade"},     {"sushi", "roll"},
    {"blend", "flower"},  {"flower", "flower"}, {"spiral", "twist"},   {"rotating", "bow"},
    {"flap", "tile"},     {"sphere", "sphere"}, {"cube", "box"},       {"box", "box"},
};

} // namespace

MeshLibrary::MeshLibrary() {
    auto add = [this](const char* name, MeshData data) { shapes_[name] = std::make_unique<GpuMesh>(data); };
    // The board's up axis points into the plate: the plate lies behind its face (y from 0 to 1)
    // and the ring marks stand out of that face towards the viewer (y from -1 to 0).
    add("disc", MeshShapes::Shifted(MeshShapes::AlongY(MeshShapes::Cylinder(64)), {0, 0.5f, 0}));
    add("ring", MeshShapes::Shifted(MeshShapes::AlongY(MeshShapes::Annulus(0.44f, 96)), {0, -0.5f, 0}));
    add("cap", MeshShapes::AlongY(MeshShapes::Annulus(0.22f, 32)));
    add("coin", MeshShapes::AlongY(MeshShapes::Cylinder(32)));
    add("roll", MeshShapes::AlongY(PastaShapes::Roll()));
    add("flower", MeshShapes::AlongY(MeshShapes::Flower(6)));
    add("helix", MeshShapes::AlongY(MeshShapes::Helix()));
    add("penne", MeshShapes::AlongY(PastaShapes::RidgedTube()));
    add("twist", MeshShapes::AlongY(PastaShapes::Twist()));
    add("bow", MeshShapes::AlongY(PastaShapes::Bow()));
    add("bar", MeshShapes::Bar());
    add("blade", PastaShapes::Blade());
    // The hub's axis stays on z, the knife's turning axis.
    add("hub", PastaShapes::Hub());
    add("tile", MeshShapes::Box());
    add("box", MeshShapes::Box());
    add("sphere", MeshShapes::Sphere());
}

const GpuMesh& MeshLibrary::Get(const std::string& name) {
    if (auto it = resolved_.find(name); it != resolved_.end()) return *it->second;
    const char* shape = ShapeOf(name);
    if (!shape) {
        shape = "box";
        if (reportedUnknown_.insert(name).second)
            engine::Log::Warning("window: no mesh named \"" + name + "\"; drawing a box");
    }
    const GpuMesh* mesh = shapes_.at(shape).get();
    resolved_[name] = mesh;
    return *mesh;
}

const char* MeshLibrary::ShapeOf(std::string_view name) {
    for (const auto& [word, shape] : kWords)
        if (HoldsWord(name, word)) return shape;
    return nullptr;
}

} // namespace app

namespace app {

engine::Quaternion MeshLibrary::BladeTurn(const engine::GameObject& object) {
    const auto* blade = object.GetComponent<engine::SweptBlade>();
    if (!blade) return engine::Quaternion::Identity();
    const engine::Vector3 d = blade->direction;
    if (std::fabs(d.x) < 1e-6f && std::fabs(d.y) < 1e-6f) return engine::Quaternion::Identity();
    return engine::Quaternion::AngleAxis(std::atan2(-d.x, d.y) * engine::kRad2Deg, engine::Vector3::Forward());
}

} // namespace app
