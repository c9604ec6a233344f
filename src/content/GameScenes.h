#pragma once
// The game's scene build list and the builders of its scenes. Build order: the boot scene, the
// main scene, the seven maps with "Alt" in their paths, then the seven maps with "Level" in
// their paths (which set is played is the remote value LevelsWithDifferentObjects). Map i of
// either set is built by BuildMapScene(i, ...), so both sets stand at the same places.

#include "content/MapLayout.h"
#include "platform/core/SceneManager.h"

#include <vector>

namespace engine {
class Scene;
}

namespace content {

inline constexpr const char* BootScenePath = "Scenes/Boot";
inline constexpr const char* MainScenePath = "Scenes/Main";

// The build list with the layout of content/maps.json (or the built-in one).
std::vector<engine::SceneEntry> GameScenes();
std::vector<engine::SceneEntry> GameScenes(const MapLayout& layout);

void BuildBootScene(engine::Scene& scene);
void BuildMainScene(engine::Scene& scene);
// One map: its root at the map's place in the world, its camera manager with one virtual camera
// per ring, and then its board (BuildBoard).
void BuildMapScene(int mapIndex, const MapLayout& layout, engine::Scene& scene);

} // namespace content
