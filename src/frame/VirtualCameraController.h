#pragma once
// Sits on a map's virtual camera: slides the camera sideways by a horizontal drag and, once it
// has travelled far enough from where it started, asks for the next map (finger moving left) or
// the previous one. After one accepted request it asks no more for the rest of its life; a map
// scene makes a new one with each load.
//
// Not connected to the pointer: maps change through the transition buttons and the next-map
// purchase only, so a fast tapping player never flies off the board by accident. CameraSlide
// takes exactly the value InputManager::onMouseSlideEnough carries, should a swipe be wanted.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class AdditiveSceneController;

class VirtualCameraController : public engine::Component {
public:
    // World units of camera travel per unit of drag (a drag across the whole screen is 1).
    float cameraMoveMultiplier = 1;
    float movementAmountForNextScene = 10;

    void Awake() override;

    bool CameraChangeRequested() const { return cameraChange; }

private:
    friend struct VirtualCameraControllerProbe;
    void CameraSlide(float deltaX);

    bool cameraChange = false;
    engine::Vector3 initialCameraPos;
    engine::Ref<AdditiveSceneController> camController;
};
