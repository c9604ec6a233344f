#pragma once
// A mesh on the CPU side as the procedural builders make it: triangles of vertices with a normal,
// texture coordinates and one blend shape (the position and normal the vertex morphs to at full
// weight; the same as the base for meshes without a shape). Units: a mesh fits a 1 x 1 x 1 box
// around its origin unless its builder says otherwise, and the renderer scales it by the
// renderer's size.

#include "platform/core/Math.h"

#include <cstdint>
#include <vector>

namespace app {

struct MeshVertex {
    engine::Vector3 position;
    engine::Vector3 normal;
    engine::Vector2 uv;
    engine::Vector3 morphPosition;
    engine::Vector3 morphNormal;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    // Adds a vertex whose blend shape is itself; returns its index.
    std::uint32_t Add(engine::Vector3 p, engine::Vector3 n, engine::Vector2 uv);
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Appends another mesh moved by `offset`.
    void Append(const MeshData& other, engine::Vector3 offset = {});
};

} // namespace app
