#include "app/window/MeshShapes.h"

#include <cmath>
#include <utility>

namespace app {

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kTurn = 2.0f * engine::kPi;

// Two triangles a cell over a grid of (rows + 1) x (columns + 1) vertices laid out row by row.
void StitchGrid(MeshData& m, int rows, int columns) {
    const auto row = static_cast<std::uint32_t>(columns + 1);
    for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rows); ++r)
        for (std::uint32_t c = 0; c < static_cast<std::uint32_t>(columns); ++c) {
            const std::uint32_t a = r * row + c, b = a + row;
            m.Triangle(a, b, a + 1);
            m.Triangle(a + 1, b, b + 1);
        }
}

Vector3 OnCircle(float angle, float radius, float z) { return {std::cos(angle) * radius, std::sin(angle) * radius, z}; }

// A flat disc (or ring, inner > 0) at height z facing +z or -z.
void Cap(MeshData& m, float inner, float outer, float z, bool up, int segments) {
    const Vector3 n{0, 0, up ? 1.0f : -1.0f};
    for (int i = 0; i < segments; ++i) {
        const float a0 = kTurn * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = kTurn * static_cast<float>(i + 1) / static_cast<float>(segments);
        const auto o0 = m.Add(OnCircle(a0, outer, z), n, {a0 / kTurn, 1});
        const auto o1 = m.Add(OnCircle(a1, outer, z), n, {a1 / kTurn, 1});
        const auto i0 = m.Add(OnCircle(a0, inner, z), n, {a0 / kTurn, 0});
        const auto i1 = m.Add(OnCircle(a1, inner, z), n, {a1 / kTurn, 0});
        m.Triangle(i0, o0, o1);
        if (inner > 0) m.Triangle(i0, o1, i1);
    }
}

// The side wall of a cylinder of `radius` from z0 to z1, normals outwards (or inwards).
void Wall(MeshData& m, float radius, float z0, float z1, bool outwards, int segments) {
    for (int i = 0; i < segments; ++i) {
        const float a0 = kTurn * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = kTurn * static_cast<float>(i + 1) / static_cast<float>(segments);
        const float s = outwards ? 1.0f : -1.0f;
        const Vector3 n0 = OnCircle(a0, s, 0), n1 = OnCircle(a1, s, 0);
        const float u0 = a0 / kTurn, u1 = a1 / kTurn;
        const auto b0 = m.Add(OnCircle(a0, radius, z0), n0, {u0, 0});
        const auto b1 = m.Add(OnCircle(a1, radius, z0), n1, {u1, 0});
        const auto t0 = m.Add(OnCircle(a0, radius, z1), n0, {u0, 1});
        const auto t1 = m.Add(OnCircle(a1, radius, z1), n1, {u1, 1});
        m.Triangle(b0, b1, t1);
        m.Triangle(b0, t1, t0);
    }
}

} // namespace

MeshData MeshShapes::Cylinder(int segments) {
    MeshData m;
    Wall(m, 0.5f, -0.5f, 0.5f, true, segments);
    Cap(m, 0, 0.5f, 0.5f, true, segments);
    Cap(m, 0, 0.5f, -0.5f, false, segments);
    return m;
}

MeshData MeshShapes::Annulus(float inner, int segments) {
    MeshData m;
    Wall(m, 0.5f, -0.5f, 0.5f, true, segments);
    Wall(m, inner, -0.5f, 0.5f, false, segments);
    Cap(m, inner, 0.5f, 0.5f, true, segments);
    Cap(m, inner, 0.5f, -0.5f, false, segments);
    return m;
}

MeshData MeshShapes::Box() {
    MeshData m;
    const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3& n : normals) {
        // Two axes across the face.
        const Vector3 u = std::fabs(n.y) > 0.5f ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
        const Vector3 v = Vector3::Cross(n, u);
        const Vector3 c = n * 0.5f;
        const auto a = m.Add(c - u * 0.5f - v * 0.5f, n, {0, 0});
        const auto b = m.Add(c + u * 0.5f - v * 0.5f, n, {1, 0});
        const auto d = m.Add(c + u * 0.5f + v * 0.5f, n, {1, 1});
        const auto e = m.Add(c - u * 0.5f + v * 0.5f, n, {0, 1});
        m.Triangle(a, b, d);
        m.Triangle(a, d, e);
    }
    return m;
}

MeshData MeshShapes::Bar() {
    MeshData m = Box();
    for (MeshVertex& v : m.vertices) {
        v.position.y += 0.5f;
        v.morphPosition.y += 0.5f;
    }
    return m;
}

MeshData MeshShapes::Shifted(MeshData m, Vector3 offset) {
    MeshData out;
    out.Append(m, offset);
    return out;
}

MeshData MeshShapes::AlongY(MeshData m) {
    auto swap = [](Vector3& v) { std::swap(v.y, v.z); };
    for (MeshVertex& v : m.vertices) {
        swap(v.position);
        swap(v.normal);
        swap(v.morphPosition);
        swap(v.morphNormal);
    }
    return m;
}

MeshData MeshShapes::Sphere(int rings, int segments) {
    MeshData m;
    for (int r = 0; r <= rings; ++r) {
        const float phi = engine::kPi * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= segments; ++s) {
            const float theta = kTurn * static_cast<float>(s) / static_cast<float>(segments);
            const Vector3 n{std::sin(phi) * std::cos(theta), std::sin(phi) * std::sin(theta), std::cos(phi)};
            m.Add(n * 0.5f, n, {static_cast<float>(s) / static_cast<float>(segments),
                                static_cast<float>(r) / static_cast<float>(rings)});
        }
    }
    StitchGrid(m, rings, segments);
    return m;
}

MeshData MeshShapes::Helix(int turns, int segments, int sides) {
    MeshData m;
    constexpr float kCoil = 0.35f, kTube = 0.15f;
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        const float a = kTurn * static_cast<float>(turns) * t;
        const Vector3 centre{std::cos(a) * kCoil, std::sin(a) * kCoil, t - 0.5f};
        const Vector3 out{std::cos(a), std::sin(a), 0};
        const Vector3 up{0, 0, 1};
        for (int k = 0; k <= sides; ++k) {
            const float b = kTurn * static_cast<float>(k) / static_cast<float>(sides);
            const Vector3 n = out * std::cos(b) + up * std::sin(b);
            m.Add(centre + n * kTube, n, {t, static_cast<float>(k) / static_cast<float>(sides)});
        }
    }
    StitchGrid(m, segments, sides);
    return m;
}

MeshData MeshShapes::Flower(int petals) {
    MeshData m;
    constexpr float kLength = 0.5f, kHalfWidth = 0.12f;
    for (int p = 0; p < petals; ++p) {
        const float a = kTurn * static_cast<float>(p) / static_cast<float>(petals);
        const Vector3 dir{std::cos(a), std::sin(a), 0};
        const Vector3 side{-std::sin(a), std::cos(a), 0};
        // Folded, the petal stands up along +z; open, it lies flat along its direction.
        auto vertex = [&](float along, float across) {
            const Vector3 open = dir * (along * kLength) + side * (across * kHalfWidth);
            const Vector3 folded = Vector3{0, 0, along * kLength} + dir * 0.05f + side * (across * kHalfWidth);
            MeshVertex v{folded, dir, {along, across * 0.5f + 0.5f}, open, {0, 0, 1}};
            m.vertices.push_back(v);
            return static_cast<std::uint32_t>(m.vertices.size() - 1);
        };
        const auto root = vertex(0, 0), l = vertex(0.5f, -1), r = vertex(0.5f, 1), tip = vertex(1, 0);
        m.Triangle(root, l, tip);
        m.Triangle(root, tip, r);
    }
    return m;
}

} // namespace app
