#pragma once
// The board of one map, built into the map's root object (already placed at the map's spot in
// the world) after its cameras. Owned by the board's content; the map scene calls it once per
// load of a map scene.

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace content {

void BuildBoard(int mapIndex, engine::Scene& scene, engine::GameObject& root);

} // namespace content
