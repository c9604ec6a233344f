// One map scene: the map's root at its place in the row of maps, its cameras, then its board.
#include "content/GameScenes.h"
#include "content/MapBoard.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"

#include <string>

namespace content {

void BuildMapScene(int mapIndex, const MapLayout& layout, engine::Scene& scene) {
    if (mapIndex < 0 || mapIndex >= static_cast<int>(layout.cameras.size())) {
        engine::Log::Error("map scene " + scene.path() + ": no map " + std::to_string(mapIndex) + " in the layout");
        return;
    }
    engine::GameObject& root = scene.CreateObject("Map" + std::to_string(mapIndex + 1));
    root.transform().localPosition = layout.Origin(mapIndex);
    BuildBoard(mapIndex, scene, root);
}

} // namespace content
