#include "frame/VirtualCameraController.h"

#include "frame/AdditiveSceneController.h"
#include "platform/core/Engine.h"

#include <cmath>

void VirtualCameraController::Awake() {
    initialCameraPos = transform().position();
    camController = engine::Engine::Current().FindFirst<AdditiveSceneController>();
}

void VirtualCameraController::CameraSlide(float deltaX) {
    engine::Vector3 p = transform().position();
    // Along the world's left: a finger moving left (negative delta) moves the camera right.
    p.x -= cameraMoveMultiplier * deltaX;
    transform().SetPosition(p);
    if (std::fabs(p.x - initialCameraPos.x) < movementAmountForNextScene || cameraChange) return;
    if (!camController) return;
    const auto type = deltaX < 0 ? SceneTransitionType::Next : SceneTransitionType::Previous;
    if (camController->SetScene(type)) cameraChange = true;
}
