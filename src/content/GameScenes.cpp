#include "content/GameScenes.h"

#include <memory>
#include <string>

namespace content {

std::vector<engine::SceneEntry> GameScenes() { return GameScenes(MapLayout::LoadOrBuiltIn()); }

std::vector<engine::SceneEntry> GameScenes(const MapLayout& layout) {
    // The builders outlive this call; they share one copy of the layout.
    auto shared = std::make_shared<const MapLayout>(layout);
    std::vector<engine::SceneEntry> list;
    list.push_back({BootScenePath, &BuildBootScene});
    list.push_back({MainScenePath, &BuildMainScene});
    auto addMaps = [&](const std::string& folder, const std::string& stem) {
        for (int i = 0; i < MapLayout::MapCount; ++i)
            list.push_back({folder + stem + std::to_string(i + 1),
                            [shared, i](engine::Scene& scene) { BuildMapScene(i, *shared, scene); }});
    };
    addMaps("Scenes/Maps/Alt/", "AltMap");
    addMaps("Scenes/Maps/Level/", "Level");
    return list;
}

} // namespace content
