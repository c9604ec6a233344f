#include "app/window/MeshData.h"

namespace app {

std::uint32_t MeshData::Add(engine::Vector3 p, engine::Vector3 n, engine::Vector2 uv) {
    vertices.push_back({p, n, uv, p, n});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void MeshData::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

void MeshData::Append(const MeshData& other, engine::Vector3 offset) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (MeshVertex v : other.vertices) {
        v.position += offset;
        v.morphPosition += offset;
        vertices.push_back(v);
    }
    for (std::uint32_t i : other.indices) indices.push_back(base + i);
}

} // namespace app
