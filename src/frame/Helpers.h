#pragma once
// Static utilities shared by the game's components: whether the pointer is over the interface,
// shared timed waits for frame tasks, the world position of an interface element, destroying the
// children of an object and the nearest point on a line. Class-level state lives for the whole
// run; ResetStatics() empties it for a new start in the same process.
//
// The interface layer plugs its event system in with SetEventSystem (the pointer position and the
// ray cast against every ray caster); until it does, nothing counts as interface.

#include "platform/Math.h"
#include "platform/Task.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class Helpers {
public:
    // The record the event system's ray cast works on: the pointer in screen pixels.
    struct PointerEventData {
        engine::Vector2 position{};
    };
    // One element hit by the ray cast.
    struct RaycastResult {
        engine::GameObject* gameObject = nullptr;
    };
    using PointerPositionFn = std::function<engine::Vector2()>;
    using RaycastAllFn = std::function<void(const PointerEventData&, std::vector<RaycastResult>&)>;
    // The ray of a camera through a screen point (pixels); false when the camera cannot make one.
    // An empty function stands for a screen-space overlay: the ray goes straight into the screen.
    using ScreenPointToRayFn = std::function<bool(engine::Vector2 screen, engine::Vector3& origin, engine::Vector3& dir)>;

    // Installed by the interface layer; empty functions remove it.
    static void SetEventSystem(PointerPositionFn pointerPosition, RaycastAllFn raycastAll);

    // True when the pointer (mouse or first touch) lies over an element the event system can hit.
    // Builds a new record and hit list each call; callers ask only on the frame a press begins.
    static bool IsOverUI();

    // The shared wait of exactly `time` seconds: the same object for every caller asking the same
    // value. It holds no per-wait state, so any number of frame tasks may await it at once.
    //     co_await Helpers::GetWait(0.5f);
    static const engine::Seconds& GetWait(float time);

    // Takes the element's world x and y as a screen point and returns the x and y of the point
    // where the camera's ray through it meets the element's plane; (0, 0) when it does not.
    static engine::Vector2 GetWorldPositionOfCanvasElement(const engine::Transform& element,
                                                           const ScreenPointToRayFn& camera);

    // Asks the engine to destroy every direct child (deferred to the end of the frame).
    static void DestroyAllChildren(engine::Transform& t);

    // Projection of `point` on the infinite line through the two points (not clamped to the
    // segment). Equal line points give `lineStart`, the only point such a line has.
    static engine::Vector3 NearestPoint(engine::Vector3 lineStart, engine::Vector3 lineEnd, engine::Vector3 point);

    // What IsOverUI built last.
    static const PointerEventData& eventDataCurrentPosition() { return eventDataCurrentPosition_; }
    static const std::vector<RaycastResult>& results() { return results_; }
    static std::size_t WaitCount() { return WaitDictionary.size(); }

    static void ResetStatics();

private:
    // Exact equality, with every NaN one key, so the cache cannot grow by asking the same value.
    struct SecondsHash {
        std::size_t operator()(float f) const { return std::isnan(f) ? 0 : std::hash<float>{}(f); }
    };
    struct SecondsEqual {
        bool operator()(float a, float b) const { return a == b || (std::isnan(a) && std::isnan(b)); }
    };

    // Node-based, so the waits handed out stay where they are when the map grows.
    static std::unordered_map<float, engine::Seconds, SecondsHash, SecondsEqual> WaitDictionary;
    static PointerEventData eventDataCurrentPosition_;
    static std::vector<RaycastResult> results_;
    static PointerPositionFn pointerPosition_;
    static RaycastAllFn raycastAll_;
};
