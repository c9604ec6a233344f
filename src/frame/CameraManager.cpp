#include "frame/CameraManager.h"

#include "platform/core/Log.h"
#include "platform/render/VirtualCamera.h"

#include <string>

void CameraManager::Start() {
    for (auto& cam : cameraList)
        if (cam) cam->Priority = 1;
}

void CameraManager::ChangeCamera(int index) {
    if (index < 0 || index >= static_cast<int>(cameraList.size()) || !cameraList[static_cast<std::size_t>(index)]) {
        engine::Log::Error("CameraManager of map " + std::to_string(mapIndex) + ": no camera for ring " +
                           std::to_string(index) + " (" + std::to_string(cameraList.size()) + " cameras)");
        return;
    }
    cameraList[static_cast<std::size_t>(index)]->MoveToTopOfPrioritySubqueue();
}
