// The sky: one two-colour gradient per map, from the deep morning blue of the first kitchen to
// the warm dusk of the last, faded over each map switch's camera blend.
#include "content/MainSceneParts.h"
#include "frame/SkyboxColorChange.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"

#include <array>
#include <memory>
#include <string>

namespace content {

namespace {
struct SkyColours {
    engine::Color top, bottom;
};

// One per map, at the map's index (seven maps).
constexpr std::array<SkyColours, 7> kSkies{{
    {{0.55f, 0.78f, 0.95f, 1}, {0.98f, 0.92f, 0.80f, 1}},
    {{0.45f, 0.80f, 0.78f, 1}, {0.96f, 0.96f, 0.82f, 1}},
    {{0.62f, 0.70f, 0.96f, 1}, {0.98f, 0.86f, 0.90f, 1}},
    {{0.40f, 0.62f, 0.88f, 1}, {0.86f, 0.95f, 0.98f, 1}},
    {{0.72f, 0.60f, 0.90f, 1}, {0.99f, 0.88f, 0.78f, 1}},
    {{0.95f, 0.62f, 0.50f, 1}, {0.99f, 0.90f, 0.70f, 1}},
    {{0.30f, 0.32f, 0.62f, 1}, {0.95f, 0.66f, 0.55f, 1}},
}};
} // namespace

void BuildSky(MainSceneRoots& roots) {
    auto& sky = roots.managers.CreateChild("Sky").AddComponent<SkyboxColorChange>();
    for (std::size_t i = 0; i < kSkies.size(); ++i) {
        auto material = std::make_shared<engine::Material>("Sky" + std::to_string(i + 1));
        material->SetColor(SkyboxColorChange::Top, kSkies[i].top);
        material->SetColor(SkyboxColorChange::Bottom, kSkies[i].bottom);
        sky.skyboxMaterials.push_back(std::move(material));
    }
}

} // namespace content
