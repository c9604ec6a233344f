#pragma once
// Static utilities shared by the game's components: whether the pointer is over the interface,
// shared timed waits for frame tasks, the world position of an interface element, destroying the
// children of an object and the nearest point on a line. Class-level state lives for the whole
// run; ResetStatics() empties it for a new start in the same process.

#include "platform/ui/EventSystem.h"
#include "platform/core/Math.h"
#include "platform/core/Task.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

namespace engine {
class Camera;
class RectTransform;
class Transform;
} // namespace engine

class Helpers {
public:
    // True when the pointer (mouse or first touch) lies over an element the current event system
    // can hit; false when there is no event system. Fills the record and hit list below each call;
    // callers ask only on the frame a press begins.
    static bool IsOverUI();

    // The shared wait of exactly `time` seconds: the same object for every caller asking the same
    // value. It holds no per-wait state, so any number of frame tasks may await it at once.
    //     co_await Helpers::GetWait(0.5f);
    static const engine::Seconds& GetWait(float time);

    // Takes the x and y of the element's position (screen pixels on the interface) as a screen
    // point and returns the x and y of the world point where `camera`'s ray through it meets the
    // element's plane; (0, 0) when the ray misses the plane. Without a camera (an overlay
    // canvas) the screen point is the world point.
    static engine::Vector2 GetWorldPositionOfCanvasElement(const engine::RectTransform& element,
                                                           const engine::Camera* camera);

    // Asks the engine to destroy every direct child (deferred to the end of the frame).
    static void DestroyAllChildren(engine::Transform& t);

    // Projection of `point` on the infinite line through the two points (not clamped to the
    // segment). Equal line points give `lineStart`, the only point such a line has.
    static engine::Vector3 NearestPoint(engine::Vector3 lineStart, engine::Vector3 lineEnd, engine::Vector3 point);

    // What IsOverUI built last.
    static const engine::PointerEventData& eventDataCurrentPosition() { return eventDataCurrentPosition_; }
    static const std::vector<engine::RaycastResult>& results() { return results_; }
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
    static engine::PointerEventData eventDataCurrentPosition_;
    static std::vector<engine::RaycastResult> results_;
};
