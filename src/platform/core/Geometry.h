#pragma once
// Rays and planes: what the input helpers need to turn a tap on the screen into a point on the
// board. Header-only value types beside the ones in Math.h.

#include "platform/core/Math.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction; // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The points p with Dot(normal, p) + distance == 0; normal is unit length.
struct Plane {
    Vector3 normal = Vector3::Up();
    float distance = 0;

    Plane() = default;
    Plane(Vector3 inNormal, Vector3 inPoint)
        : normal(inNormal.Normalized()), distance(-Vector3::Dot(normal, inPoint)) {}

    float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
    // True when the ray meets the plane in front of its origin; enter is the distance along it.
    // A ray parallel to the plane gives false and enter 0.
    bool Raycast(const Ray& ray, float& enter) const {
        float along = Vector3::Dot(ray.direction, normal);
        float from = -Vector3::Dot(ray.origin, normal) - distance;
        if (std::fabs(along) < 1e-7f) {
            enter = 0;
            return false;
        }
        enter = from / along;
        return enter > 0;
    }
};

} // namespace engine
