#include "app/window/MeshLibrary.h"

#include "app/window/MeshShapes.h"
#include "platform/Log.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace app {
namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Words of mesh names and the shape each means, the more specific first ("secondblade" before
// "blade", "popup" before "cap"...).
const std::pair<const char*, const char*> kWords[] = {
    {"board", "disc"},    {"plate", "disc"},   {"ring", "ring"},       {"popup", "coin"},
    {"coin", "coin"},     {"money", "coin"},   {"cap", "cap"},         {"blade", "bar"},
    {"knife", "bar"},     {"sushi", "roll"},   {"blend", "flower"},    {"flower", "flower"},
    {"spiral", "helix"},  {"rotating", "tile"}, {"flap", "tile"},     {"sphere", "sphere"},
    {"cube", "box"},      {"box", "box"},
};

} // namespace

MeshLibrary::MeshLibrary() {
    shapes_["disc"] = std::make_unique<GpuMesh>(MeshShapes::Cylinder(64));
    shapes_["ring"] = std::make_unique<GpuMesh>(MeshShapes::Annulus(0.44f, 96));
    shapes_["cap"] = std::make_unique<GpuMesh>(MeshShapes::Annulus(0.22f, 32));
    shapes_["coin"] = std::make_unique<GpuMesh>(MeshShapes::Cylinder(32));
    shapes_["roll"] = std::make_unique<GpuMesh>(MeshShapes::Cylinder(24));
    shapes_["bar"] = std::make_unique<GpuMesh>(MeshShapes::Box());
    shapes_["tile"] = std::make_unique<GpuMesh>(MeshShapes::Box());
    shapes_["box"] = std::make_unique<GpuMesh>(MeshShapes::Box());
    shapes_["flower"] = std::make_unique<GpuMesh>(MeshShapes::Flower(6));
    shapes_["helix"] = std::make_unique<GpuMesh>(MeshShapes::Helix());
    shapes_["sphere"] = std::make_unique<GpuMesh>(MeshShapes::Sphere());
}

const GpuMesh& MeshLibrary::Get(const std::string& name) {
    if (auto it = resolved_.find(name); it != resolved_.end()) return *it->second;
    const std::string lower = Lower(name);
    const char* shape = nullptr;
    for (const auto& [word, s] : kWords)
        if (lower.find(word) != std::string::npos) {
            shape = s;
            break;
        }
    if (!shape) {
        shape = "box";
        if (reportedUnknown_.insert(name).second)
            engine::Log::Warning("window: no mesh named \"" + name + "\"; drawing a box");
    }
    const GpuMesh* mesh = shapes_.at(shape).get();
    resolved_[name] = mesh;
    return *mesh;
}

} // namespace app
