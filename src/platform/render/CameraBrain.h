#pragma once
// Sits on the main camera and decides what it shows. Each frame, in the Late phase (after every
// Update and LateUpdate, so cameras moved this frame are seen where they ended), it picks the live
// virtual camera (VirtualCamera::Highest) and, when that changes, blends from the pose shown at
// that moment to the new camera's pose over `defaultBlend` (game time). A blend interrupted by
// another change starts again from the blended pose of that frame, so the view never jumps. The
// first live camera is taken at once. The output goes to the Camera on the same object.

#include "platform/render/CameraBlend.h"
#include "platform/render/CameraPose.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <cstdint>

namespace engine {

class Camera;
class VirtualCamera;

class CameraBrain : public Component {
public:
    CameraBlend defaultBlend; // 2 s ease-in-out unless the scene sets another

    float DefaultBlendTime() const { return defaultBlend.BlendTime(); }
    void SetDefaultBlendTime(float seconds) { defaultBlend.time = seconds; }

    bool IsBlending() const { return blending_; }
    // The live virtual camera, or null before the first or when none is enabled.
    VirtualCamera* ActiveVirtualCamera() const { return live_.Get(); }
    // What the camera shows this frame.
    const CameraPose& OutputPose() const { return output_; }
    // Seconds into the running blend, 0 when none runs.
    float BlendElapsed() const { return blending_ ? elapsed_ : 0.0f; }

    // Runs the choice and blend once; the Late hook calls it each frame with Time::deltaTime.
    void ManualUpdate(float dt);

    void OnEnable() override;
    void OnDisable() override;

private:
    void BeginBlend(VirtualCamera& next);
    void WriteOutput();

    Camera* OutputCamera();

    Ref<VirtualCamera> live_;
    // The Camera on this object, looked up again only when the hierarchy changed.
    Camera* camera_ = nullptr;
    std::uint64_t cameraVersion_ = 0;
    CameraPose from_;
    CameraPose output_;
    float elapsed_ = 0;
    bool blending_ = false;
    bool hasOutput_ = false;
    Subscription lateHook_;
};

} // namespace engine
