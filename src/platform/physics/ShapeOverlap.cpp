// Exact overlap of the collider shapes: each is a core (point, segment or box) grown by a radius,
// so two shapes meet when their cores are no farther apart than the sum of the radii. Boxes
// against boxes use the separating-axis test.

#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

using Core = WorldShape::Core;

Vector3 ClosestOnSegment(Vector3 p, Vector3 a, Vector3 b) {
    Vector3 ab = b - a;
    float len2 = Vector3::Dot(ab, ab);
    float t = len2 > 0 ? std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return a + ab * t;
}

Vector3 ClosestInBox(Vector3 p, const WorldShape& box) {
    Vector3 d = p - box.a;
    Vector3 q = box.a;
    const float half[3] = {box.halfExtents.x, box.halfExtents.y, box.halfExtents.z};
    for (int i = 0; i < 3; ++i) q += box.axes[i] * std::clamp(Vector3::Dot(d, box.axes[i]), -half[i], half[i]);
    return q;
}

float SegmentSegmentDistance(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
    float s = 0, t = 0;
    if (a <= 1e-12f && e <= 1e-12f) return (p1 - p2).Magnitude();
    if (a <= 1e-12f) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = Vector3::Dot(d1, r);
        if (e <= 1e-12f) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = Vector3::Dot(d1, d2), denom = a * e - b * b;
            s = denom > 1e-12f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).Magnitude();
}

// Distance from a point to a box is convex along a line, so a narrowing search finds the minimum.
float SegmentBoxDistance(Vector3 a, Vector3 b, const WorldShape& box) {
    auto dist = [&](float t) {
        Vector3 p = Vector3::Lerp(a, b, t);
        return (p - ClosestInBox(p, box)).Magnitude();
    };
    float lo = 0, hi = 1;
    for (int i = 0; i < 40; ++i) {
        float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (dist(m1) <= dist(m2)) hi = m2;
        else lo = m1;
    }
    return dist((lo + hi) * 0.5f);
}

float ProjectedHalfWidth(const WorldShape& box, Vector3 axis) {
    return box.halfExtents.x * std::fabs(Vector3::Dot(box.axes[0], axis)) +
           box.halfExtents.y * std::fabs(Vector3::Dot(box.axes[1], axis)) +
           box.halfExtents.z * std::fabs(Vector3::Dot(box.axes[2], axis));
}

bool BoxesOverlap(const WorldShape& p, const WorldShape& q, float grow) {
    Vector3 d = q.a - p.a;
    auto separated = [&](Vector3 axis) {
        float len = axis.Magnitude();
        if (len < 1e-6f) return false; // parallel edges: covered by the face axes
        axis = axis / len;
        return std::fabs(Vector3::Dot(d, axis)) > ProjectedHalfWidth(p, axis) + ProjectedHalfWidth(q, axis) + grow;
    };
    for (int i = 0; i < 3; ++i)
        if (separated(p.axes[i]) || separated(q.axes[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(Vector3::Cross(p.axes[i], q.axes[j]))) return false;
    return true;
}

float CoreDistance(const WorldShape& s, const WorldShape& o) {
    if (s.core == Core::Point) {
        if (o.core == Core::Point) return (s.a - o.a).Magnitude();
        if (o.core == Core::Segment) return (s.a - ClosestOnSegment(s.a, o.a, o.b)).Magnitude();
        return (s.a - ClosestInBox(s.a, o)).Magnitude();
    }
    // s is a segment here; o is a segment or a box (the caller orders them).
    if (o.core == Core::Segment) return SegmentSegmentDistance(s.a, s.b, o.a, o.b);
    return SegmentBoxDistance(s.a, s.b, o);
}

} // namespace

bool Overlaps(const WorldShape& a, const WorldShape& b) {
    float reach = a.radius + b.radius;
    if (a.core == Core::Box && b.core == Core::Box) return BoxesOverlap(a, b, reach);
    // Order so the simpler core comes first: point < segment < box.
    const WorldShape& s = a.core <= b.core ? a : b;
    const WorldShape& o = a.core <= b.core ? b : a;
    return CoreDistance(s, o) <= reach;
}

} // namespace engine
