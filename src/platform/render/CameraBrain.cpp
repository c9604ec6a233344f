/*
 * Runs once per Late phase while enabled: picks the live virtual camera, advances the blend, then
 * writes the pose to the Camera. The state outlives a disable, so a later camera change still
 * blends from the last output.
 */
#include "platform/render/CameraBrain.h"

#include "platform/render/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/render/VirtualCamera.h"

namespace engine {

void CameraBrain::OnEnable() {
    if (Engine::HasCurrent())
        lateHook_ = Engine::Current().AddPhaseHook(FramePhase::Late, [this] { ManualUpdate(Time::deltaTime()); });
}

void CameraBrain::OnDisable() { lateHook_.Reset(); }

void CameraBrain::ManualUpdate(float dt) {
    VirtualCamera* next = VirtualCamera::Highest();
    bool began = false;
    if (next && next != live_.Get()) {
        BeginBlend(*next);
        began = true;
    }
    if (!live_) {
        // Nothing to show: hold the last view.
        blending_ = false;
        WriteOutput();
        return;
    }
    CameraPose target = live_->pose();
    if (blending_) {
        // The frame the blend begins shows where it starts from.
        if (!began) elapsed_ += dt;
        // With the default 2 s ease-in-out, 0.5 s elapsed gives 0.25 * 0.25 * 2.5, about 0.156 of
        // the way.
        float t = defaultBlend.Evaluate(elapsed_);
        output_ = CameraPose::Lerp(from_, target, t);
        if (elapsed_ >= defaultBlend.BlendTime()) blending_ = false;
    }
    if (!blending_) output_ = target;
    WriteOutput();
}

void CameraBrain::BeginBlend(VirtualCamera& next) {
    live_ = &next;
    elapsed_ = 0;
    if (!hasOutput_) {
        blending_ = false; // the first camera is taken as it is
        hasOutput_ = true;
        return;
    }
    // output_ still holds the previous frame's pose here, because ManualUpdate recomputes it only
    // after this call.
    from_ = output_;
    blending_ = defaultBlend.BlendTime() > 0;
}

void CameraBrain::WriteOutput() {
    if (!hasOutput_) return;
    if (Camera* cam = OutputCamera()) cam->SetPose(output_);
}

Camera* CameraBrain::OutputCamera() {
    // The cached pointer is reused only while the structure version stands still, since a
    // component change could leave it stale.
    if (cameraVersion_ != GameObject::StructureVersion()) {
        camera_ = GetComponent<Camera>();
        cameraVersion_ = GameObject::StructureVersion();
    }
    return camera_;
}

} // namespace engine
