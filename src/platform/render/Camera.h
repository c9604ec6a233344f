#pragma once
// The rendering camera: it draws from its object's transform with a vertical field of view
// onto a screen of `pixelWidth` x `pixelHeight`. The camera brain on the same object writes the
// blended pose into it each frame, in the Late phase; the window renders from it and the input
// helpers turn screen points into rays with it. Screen points are in pixels from the bottom-left
// corner, as pointer input reports them.

#include "platform/render/CameraPose.h"
#include "platform/core/Component.h"
#include "platform/core/Geometry.h"

namespace engine {

class Camera : public Component {
public:
    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float pixelWidth = 1080.0f;
    float pixelHeight = 1920.0f;

    // The first camera in the loaded scenes (the one the game calls the main camera), or null.
    static Camera* Main();

    float aspect() const { return pixelHeight > 0 ? pixelWidth / pixelHeight : 1.0f; }
    CameraPose pose() const;
    void SetPose(const CameraPose& pose);

    // x, y in pixels; z is the depth in front of the camera (negative behind it).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The ray from the camera through a screen point.
    Ray ScreenPointToRay(Vector2 screen) const;
    // Where the ray through a screen point meets a plane; false when it runs parallel to the
    // plane or meets it behind the camera (world is left unchanged then).
    bool ScreenPointToPlane(Vector2 screen, const Plane& plane, Vector3& world) const;

    // The same sums for any pose and screen size, for callers without a camera object.
    static Vector3 WorldToScreenPoint(const CameraPose& pose, Vector2 screenSize, Vector3 world);
    static Ray ScreenPointToRay(const CameraPose& pose, Vector2 screenSize, Vector2 screen);
};

} // namespace engine
