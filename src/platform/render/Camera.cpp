/*
 * Converts between world points and screen pixels through a camera pose. The static overloads hold
 * the projection arithmetic, and the member versions feed them this camera's pose and pixel size.
 * The two directions share the same half-height and aspect helpers, so a change to one must be
 * mirrored in the other.
 */
#include "platform/render/Camera.h"

#include "platform/core/Engine.h"

namespace engine {

namespace {
float HalfHeightAtUnitDepth(float fovDeg) { return std::tan(fovDeg * 0.5f * kDeg2Rad); }
float AspectOf(Vector2 size) { return size.y > 0 ? size.x / size.y : 1.0f; }
} // namespace

Camera* Camera::Main() { return Engine::HasCurrent() ? Engine::Current().FindFirst<Camera>() : nullptr; }

CameraPose Camera::pose() const { return {transform().position(), transform().rotation(), fieldOfView}; }

void Camera::SetPose(const CameraPose& p) {
    transform().SetPosition(p.position);
    transform().SetRotation(p.rotation);
    fieldOfView = p.fieldOfView;
}

Vector3 Camera::WorldToScreenPoint(const CameraPose& pose, Vector2 size, Vector3 world) {
    Vector3 local = pose.rotation.Inverse() * (world - pose.position);
    float h = HalfHeightAtUnitDepth(pose.fieldOfView);
    float depth = local.z;
    // Keeps the divisions below finite for a point level with the camera; the sign is kept, and
    // the returned z stays unclamped.
    if (std::fabs(depth) < 1e-7f) depth = depth < 0 ? -1e-7f : 1e-7f;
    float ndcX = local.x / (depth * h * AspectOf(size));
    float ndcY = local.y / (depth * h);
    return {(ndcX + 1) * 0.5f * size.x, (ndcY + 1) * 0.5f * size.y, local.z};
}

Ray Camera::ScreenPointToRay(const CameraPose& pose, Vector2 size, Vector2 screen) {
    float h = HalfHeightAtUnitDepth(pose.fieldOfView);
    float ndcX = size.x > 0 ? screen.x / size.x * 2 - 1 : 0;
    float ndcY = size.y > 0 ? screen.y / size.y * 2 - 1 : 0;
    // A point on the plane one unit ahead: at 60 degrees the top edge has ndcY 1, so y is
    // tan(30°), about 0.577.
    Vector3 local{ndcX * h * AspectOf(size), ndcY * h, 1.0f};
    return {pose.position, (pose.rotation * local).Normalized()};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return WorldToScreenPoint(pose(), {pixelWidth, pixelHeight}, world);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    return ScreenPointToRay(pose(), {pixelWidth, pixelHeight}, screen);
}

bool Camera::ScreenPointToPlane(Vector2 screen, const Plane& plane, Vector3& world) const {
    Ray ray = ScreenPointToRay(screen);
    float enter = 0;
    if (!plane.Raycast(ray, enter)) return false;
    world = ray.GetPoint(enter);
    return true;
}

} // namespace engine
