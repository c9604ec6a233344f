#include "app/window/PastaShapes.h"

#include "app/window/MeshShapes.h"

#include <cmath>

namespace app {

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kTurn = 2.0f * engine::kPi;

float Frac(int i, int n) { return static_cast<float>(i) / static_cast<float>(n); }

// Rows of vertices from `at(u, v)` (u over columns, v over rows) joined into quads, normals from
// the neighbours so any surface shades smoothly.
template <class At>
void Sheet(MeshData& m, int columns, int rows, At at) {
    const auto first = static_cast<std::uint32_t>(m.vertices.size());
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= columns; ++c) {
            const float u = Frac(c, columns), v = Frac(r, rows);
            constexpr float e = 1e-3f;
            const Vector3 p = at(u, v);
            const Vector3 du = at(std::min(u + e, 1.0f), v) - at(std::max(u - e, 0.0f), v);
            const Vector3 dv = at(u, std::min(v + e, 1.0f)) - at(u, std::max(v - e, 0.0f));
            Vector3 n = Vector3::Cross(du, dv);
            const float len = n.Magnitude();
            n = len > 1e-12f ? n * (1.0f / len) : Vector3{0, 0, 1};
            m.Add(p, n, {u, v});
        }
    const auto row = static_cast<std::uint32_t>(columns + 1);
    for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rows); ++r)
        for (std::uint32_t c = 0; c < static_cast<std::uint32_t>(columns); ++c) {
            const std::uint32_t a = first + r * row + c, b = a + row;
            m.Triangle(a, b, a + 1);
            m.Triangle(a + 1, b, b + 1);
        }
}

Vector3 Around(float angle, float radius, float z) { return {std::cos(angle) * radius, std::sin(angle) * radius, z}; }

} // namespace

MeshData PastaShapes::RidgedTube(int ridges, float inner, float slant, int segments) {
    MeshData m;
    auto outer = [ridges](float a) { return 0.5f - 0.045f * (0.5f + 0.5f * std::cos(static_cast<float>(ridges) * a)); };
    // The front edge runs back along a slant, as a diagonal cut leaves it.
    auto front = [slant](float a) { return 0.5f - slant * (0.5f + 0.5f * std::cos(a)); };
    Sheet(m, segments, 1, [&](float u, float v) {
        const float a = u * kTurn;
        return Around(a, outer(a), -0.5f + v * (front(a) + 0.5f));
    });
    Sheet(m, segments, 1, [&](float u, float v) {
        const float a = u * kTurn;
        return Around(a, inner, front(a) - v * (front(a) + 0.5f));
    });
    // The cut face, a ring between the two walls; the back one stays in the hole, unseen.
    Sheet(m, segments, 1, [&](float u, float v) {
        const float a = u * kTurn;
        return Around(a, inner + v * (outer(a) - inner), front(a));
    });
    return m;
}

MeshData PastaShapes::Twist(int strands, float turns, int segments, int sides) {
    MeshData m;
    constexpr float kCoil = 0.22f, kTube = 0.2f;
    for (int s = 0; s < strands; ++s) {
        const float phase = kTurn * Frac(s, strands);
        Sheet(m, segments, sides, [&](float t, float k) {
            const float a = phase + kTurn * turns * t;
            // The strands thin to rounded ends.
            const float taper = std::sqrt(std::max(0.0f, 1.0f - std::pow(2.0f * t - 1.0f, 8.0f)));
            const Vector3 centre{std::cos(a) * kCoil, std::sin(a) * kCoil, t - 0.5f};
            const Vector3 out{std::cos(a), std::sin(a), 0};
            const float b = kTurn * k;
            return centre + (out * std::cos(b) + Vector3{0, 0, 1} * std::sin(b)) * (kTube * taper);
        });
    }
    return m;
}

MeshData PastaShapes::Bow(int columns, int rows) {
    MeshData m;
    constexpr float kThick = 0.12f;
    {
        constexpr float side = 1.0f;
        Sheet(m, columns, rows, [](float u, float v) {
            const float x = u - 0.5f;                  // along the bow
            const float wing = std::pow(std::fabs(2.0f * x), 0.7f);
            const float half = 0.5f * (0.28f + 0.72f * wing); // pinched in the middle
            const float y = (v - 0.5f) * 2.0f * half;
            // Rippled outer edges and the pinch's knot standing out.
            const float ripple = 0.05f * std::sin(u * 26.0f) * wing;
            const float knot = 0.16f * std::exp(-x * x * 90.0f);
            const float dome = kThick * (1.0f - std::pow(2.0f * v - 1.0f, 2.0f));
            return Vector3{x, y + ripple * (v - 0.5f), side * (dome * 0.5f + knot * 0.5f) + 0.04f * std::sin(x * 9.0f)};
        });
    }
    return m;
}

MeshData PastaShapes::Roll(float turns, int segments) {
    MeshData m = MeshShapes::Cylinder(12);
    // Pull the front face back a little, so the sheet's edge stands out of it.
    for (MeshVertex& v : m.vertices)
        if (v.position.z > 0.49f && v.normal.z > 0.5f) v.position.z = v.morphPosition.z = 0.42f;
    constexpr float kStart = 0.06f, kEnd = 0.47f, kEdge = 0.035f;
    // The edge as one strip, standing up from the face: the light catches its inner side.
    Sheet(m, segments, 1, [&](float t, float k) {
        const float a = kTurn * turns * t;
        const float r = kStart + (kEnd - kStart) * t;
        return Around(a, r + k * kEdge, 0.42f + 0.08f * k);
    });
    return m;
}

MeshData PastaShapes::Blade() {
    MeshData m;
    // A profile across the blade: thick at its back, bevelled to a thin edge; the tip narrows.
    Sheet(m, 6, 6, [](float t, float k) {
        const float width = t < 0.8f ? 1.0f : 1.0f - (t - 0.8f) / 0.2f * 0.75f;
        const float x = (k - 0.5f) * width;
        const float back = 0.5f * (1.0f - std::pow(std::fabs(2.0f * k - 1.0f), 3.0f));
        return Vector3{x, t, back};
    });
    Sheet(m, 6, 6, [](float t, float k) {
        const float width = t < 0.8f ? 1.0f : 1.0f - (t - 0.8f) / 0.2f * 0.75f;
        const float x = (0.5f - k) * width;
        const float back = 0.5f * (1.0f - std::pow(std::fabs(2.0f * k - 1.0f), 3.0f));
        return Vector3{x, t, -back};
    });
    return m;
}

MeshData PastaShapes::Hub(int segments) {
    MeshData m;
    // A profile turned round the axis: flat back, rounded rim, a raised boss in the middle.
    Sheet(m, segments, 6, [](float u, float v) {
        const float a = u * kTurn;
        const float r = 0.5f * (1.0f - v);
        const float rim = r > 0.38f ? std::sqrt(std::max(0.0f, 1.0f - std::pow((r - 0.38f) / 0.12f, 2.0f))) : 1.0f;
        const float boss = r < 0.16f ? 0.25f * std::sqrt(std::max(0.0f, 1.0f - std::pow(r / 0.16f, 2.0f))) : 0.0f;
        // Standing out of the plate towards the viewer (-z), its back on the plate.
        return Around(a, r, -(0.5f * rim + boss));
    });
    return m;
}

} // namespace app
