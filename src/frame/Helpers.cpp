#include "frame/Helpers.h"

#include "platform/render/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Geometry.h"
#include "platform/core/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Transform.h"

std::unordered_map<float, engine::Seconds, Helpers::SecondsHash, Helpers::SecondsEqual> Helpers::WaitDictionary;
engine::PointerEventData Helpers::eventDataCurrentPosition_;
std::vector<engine::RaycastResult> Helpers::results_;

namespace {
const bool registered = engine::StaticResets::Add(&Helpers::ResetStatics);
} // namespace

bool Helpers::IsOverUI() {
    const engine::Vector3 pointer = engine::Input::mousePosition(); // follows the first touch too
    eventDataCurrentPosition_ = engine::PointerEventData{{pointer.x, pointer.y}};
    results_.clear(); // keeps its room: a press over the board asks every time
    const engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    events->RaycastAll(eventDataCurrentPosition_, results_);
    return !results_.empty();
}

const engine::Seconds& Helpers::GetWait(float time) {
    auto found = WaitDictionary.find(time);
    if (found != WaitDictionary.end()) return found->second;
    return WaitDictionary.emplace(time, engine::Seconds{time}).first->second;
}

engine::Vector2 Helpers::GetWorldPositionOfCanvasElement(const engine::RectTransform& element,
                                                         const engine::Camera* camera) {
    const engine::Vector3 p = element.position();
    if (!camera) return {p.x, p.y};
    // The element's plane: through it, facing along its object's forward axis.
    const engine::Transform& t = element.transform();
    const engine::Plane plane(t.forward(), engine::Vector3{p.x, p.y, t.position().z});
    engine::Vector3 world;
    if (!camera->ScreenPointToPlane({p.x, p.y}, plane, world)) return {};
    return {world.x, world.y};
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
    eventDataCurrentPosition_ = engine::PointerEventData{};
    results_.clear();
}
