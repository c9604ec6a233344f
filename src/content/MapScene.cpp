// One map scene: the map's root at its place in the row of maps, its camera manager with one
// virtual camera per ring, then its board.
#include "content/GameScenes.h"
#include "content/MapBoard.h"
#include "frame/CameraManager.h"
#include "frame/VirtualCameraController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/VirtualCamera.h"

#include <cmath>
#include <string>

namespace content {

namespace {
// The rotation whose forward axis points along `dir` (no roll).
engine::Quaternion LookAlong(engine::Vector3 dir) {
    const float yaw = std::atan2(dir.x, dir.z) * engine::kRad2Deg;
    const float pitch = std::atan2(-dir.y, std::sqrt(dir.x * dir.x + dir.z * dir.z)) * engine::kRad2Deg;
    return engine::Quaternion::Euler(pitch, yaw, 0);
}

void BuildCameras(int mapIndex, const std::vector<RingCamera>& rings, engine::GameObject& root) {
    engine::GameObject& holder = root.CreateChild("Cameras");
    auto& manager = holder.AddComponent<CameraManager>();
    manager.mapIndex = mapIndex;
    // Cameras of equal priority: the one enabled last goes live when the map loads. Ring 0's is
    // made last so a fresh board opens on its first ring; the list stays in ring order.
    manager.cameraList.resize(rings.size());
    for (std::size_t ring = rings.size(); ring-- > 0;) {
        engine::GameObject& go = holder.CreateChild("Camera.Ring" + std::to_string(ring));
        go.transform().localPosition = rings[ring].offset;
        go.transform().localRotation = LookAlong(-rings[ring].offset);
        auto& cam = go.AddComponent<engine::VirtualCamera>();
        cam.fieldOfView = rings[ring].fieldOfView;
        go.AddComponent<VirtualCameraController>();
        manager.cameraList[ring] = &cam;
    }
}
} // namespace

void BuildMapScene(int mapIndex, const MapLayout& layout, engine::Scene& scene) {
    if (mapIndex < 0 || mapIndex >= static_cast<int>(layout.cameras.size())) {
        engine::Log::Error("map scene " + scene.path() + ": no map " + std::to_string(mapIndex) + " in the layout");
        return;
    }
    engine::GameObject& root = scene.CreateObject("Map" + std::to_string(mapIndex + 1));
    root.transform().localPosition = layout.Origin(mapIndex);
    BuildCameras(mapIndex, layout.cameras[static_cast<std::size_t>(mapIndex)], root);
    BuildBoard(mapIndex, scene, root);
}

} // namespace content
