// OpenGL 3.3 vertex buffers for the scene's meshes.
#include "app/window/GpuMesh.h"

#include "app/window/DrawStats.h"
#include "app/window/Gl.h"
#include "app/window/InstanceBuffer.h"

#include <cstddef>

namespace app {

GpuMesh::GpuMesh() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    auto attribute = [stride](GLuint index, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(MeshVertex, position));
    attribute(1, 3, offsetof(MeshVertex, normal));
    attribute(2, 2, offsetof(MeshVertex, uv));
    attribute(3, 3, offsetof(MeshVertex, morphPosition));
    attribute(4, 3, offsetof(MeshVertex, morphNormal));
    glBindVertexArray(0);
}

GpuMesh::GpuMesh(const MeshData& data) : GpuMesh() { Upload(data); }

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &ebo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::Upload(const MeshData& data) {
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_DYNAMIC_DRAW);
    glBindVertexArray(0);
    count_ = static_cast<int>(data.indices.size());
}

void GpuMesh::Draw() const {
    if (count_ == 0) return;
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr);
    ++DrawStats::drawCalls;
    glBindVertexArray(0);
}

void GpuMesh::DrawInstanced(const InstanceBuffer& instances, int first, int count) const {
    if (count_ == 0 || count <= 0) return;
    glBindVertexArray(vao_);
    instances.BindAttributes(first);
    glDrawElementsInstanced(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr, count);
    ++DrawStats::drawCalls;
    glBindVertexArray(0);
}

} // namespace app
