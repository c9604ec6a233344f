#pragma once
// The window's procedural meshes, made once and found by the name a MeshRenderer gives. Round
// shapes have their axis along local y (size.y is the thickness or length, size.x and size.z
// the diameters): "Board" (disc from its face at y = 0 back to y = 1), "Ring" (flat ring mark from
// y = -1 to the face), "Cap" (ring with a mouth); "Blade" /
// "Knife" run from the hub (y = 0) to y = 1; the five pasta kinds "Money" (coin), "Sushi" (roll), "Blend" / "Flower"
// (petals that unfold with blend shape 0), "Spiral" (helix), "Rotating" / "Flap" (flat tile),
// "Sphere", and "Popup" / "Coin" for money pop-ups. Names match without regard to case, and a
// name containing one of these words gets that shape ("Pasta_Spiral_Golden" is a helix); an
// unknown name draws a box and is logged once.

#include "app/window/GpuMesh.h"
#include "platform/core/Math.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace app {

class MeshLibrary {
public:
    MeshLibrary();
    const GpuMesh& Get(const std::string& name);
    // The shape a mesh name draws as ("disc", "ring", "cap", "coin"...), or null for a name with
    // none of the words; allocates nothing, so per-frame code may ask.
    static const char* ShapeOf(std::string_view name);

    // The turn, about the object's local z, that lays a mesh's y axis along the blade on the same
    // object (a SweptBlade's `direction`), so a blade is drawn where it cuts; identity elsewhere.
    static engine::Quaternion BladeTurn(const engine::GameObject& object);

private:
    std::map<std::string, std::unique_ptr<GpuMesh>> shapes_;
    std::map<std::string, const GpuMesh*> resolved_;
    std::set<std::string> reportedUnknown_;
};

} // namespace app
