#include "frame/Helpers.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/StaticResets.h"
#include "platform/Transform.h"

#include <utility>

std::unordered_map<float, engine::Seconds, Helpers::SecondsHash, Helpers::SecondsEqual> Helpers::WaitDictionary;
Helpers::PointerEventData Helpers::eventDataCurrentPosition_;
std::vector<Helpers::RaycastResult> Helpers::results_;
Helpers::PointerPositionFn Helpers::pointerPosition_;
Helpers::RaycastAllFn Helpers::raycastAll_;

namespace {
const bool registered = engine::StaticResets::Add(&Helpers::ResetStatics);
} // namespace

void Helpers::SetEventSystem(PointerPositionFn pointerPosition, RaycastAllFn raycastAll) {
    pointerPosition_ = std::move(pointerPosition);
    raycastAll_ = std::move(raycastAll);
}

bool Helpers::IsOverUI() {
    eventDataCurrentPosition_ = PointerEventData{};
    if (pointerPosition_) eventDataCurrentPosition_.position = pointerPosition_();
    results_ = std::vector<RaycastResult>{};
    if (raycastAll_) raycastAll_(eventDataCurrentPosition_, results_);
    return !results_.empty();
}

const engine::Seconds& Helpers::GetWait(float time) {
    auto found = WaitDictionary.find(time);
    if (found != WaitDictionary.end()) return found->second;
    return WaitDictionary.emplace(time, engine::Seconds{time}).first->second;
}

engine::Vector2 Helpers::GetWorldPositionOfCanvasElement(const engine::Transform& element,
                                                         const ScreenPointToRayFn& camera) {
    using engine::Vector3;
    const Vector3 p = element.position();
    Vector3 origin{p.x, p.y, 0}, dir = Vector3::Forward();
    if (camera && !camera({p.x, p.y}, origin, dir)) return {};
    // The element's plane: through its position, facing along its forward axis.
    const Vector3 normal = element.forward();
    const float facing = Vector3::Dot(dir, normal);
    if (std::abs(facing) < 1e-6f) return {}; // the ray runs along the plane
    const float distance = Vector3::Dot(p - origin, normal) / facing;
    if (!(distance >= 0)) return {}; // the plane is behind the camera
    const Vector3 hit = origin + dir * distance;
    return {hit.x, hit.y};
}

void Helpers::DestroyAllChildren(engine::Transform& t) {
    engine::Engine& e = engine::Engine::Current();
    for (std::size_t i = 0; i < t.childCount(); ++i) e.Destroy(&t.GetChild(i).gameObject());
}

engine::Vector3 Helpers::NearestPoint(engine::Vector3 lineStart, engine::Vector3 lineEnd, engine::Vector3 point) {
    using engine::Vector3;
    const Vector3 direction = (lineEnd - lineStart).Normalized();
    const float dd = Vector3::Dot(direction, direction);
    if (dd == 0) return lineStart; // 0 / 0 would give a position of NaNs
    const float t = Vector3::Dot(point - lineStart, direction) / dd;
    return lineStart + direction * t;
}

void Helpers::ResetStatics() {
    WaitDictionary.clear();
    eventDataCurrentPosition_ = PointerEventData{};
    results_.clear();
}
