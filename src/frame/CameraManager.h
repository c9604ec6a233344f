#pragma once
// One per map scene: the map's virtual cameras, one per ring of its board (position k films
// ring k). All of them get priority 1, so the camera last enabled or last moved to the top of
// its group is live, and the brain blends to it: the pasta manager moves the camera of its
// current ring up whenever a ring opens, and a newly loaded map's cameras take over at a switch.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <vector>

namespace engine {
class VirtualCamera;
}

class CameraManager : public engine::Component {
public:
    // The map index (SceneController) of the map whose scene holds this manager.
    int mapIndex = 0;
    std::vector<engine::Ref<engine::VirtualCamera>> cameraList;

    void Start() override;
    // Makes the camera of ring `index` live. An index without a camera is a caller error: it is
    // logged and changes nothing.
    void ChangeCamera(int index);
};
