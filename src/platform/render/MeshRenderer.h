#pragma once
// Draws its object with one of the window's procedural meshes (named by `mesh`: "Board",
// "Ring", "Cap", "Blade", the pasta kinds...) at `size`, in a shared material. Game code sets the
// fields; the window's renderer reads them each frame. Asking for `material()` gives the
// renderer a copy of its own first, so that changing one object's colour leaves the others alone.

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/core/Math.h"

#include <memory>
#include <string>
#include <utility>

namespace engine {

enum class ShadowCastingMode { Off, On };

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::string meshName, Vector3 meshSize, std::shared_ptr<Material> material)
        : mesh(std::move(meshName)), size(meshSize), sharedMaterial(std::move(material)) {}

    std::string mesh;
    Vector3 size = Vector3::One();
    std::shared_ptr<Material> sharedMaterial;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;

    Material& material() {
        if (!ownMaterial_) {
            sharedMaterial = std::make_shared<Material>(sharedMaterial ? *sharedMaterial : Material());
            ownMaterial_ = true;
        }
        return *sharedMaterial;
    }

private:
    bool ownMaterial_ = false;
};

} // namespace engine
