#include "app/window/InstanceBuffer.h"

#include "app/window/Gl.h"

#include <cstddef>

namespace app {

InstanceBuffer::InstanceBuffer() { glGenBuffers(1, &vbo_); }

InstanceBuffer::~InstanceBuffer() { glDeleteBuffers(1, &vbo_); }

void InstanceBuffer::Upload() {
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const std::size_t bytes = records_.size() * sizeof(Instance);
    // Grown in steps and refilled in place, so a steady frame allocates nothing on either side.
    if (records_.size() > capacity_) {
        capacity_ = records_.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(Instance)), nullptr, GL_STREAM_DRAW);
    }
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), records_.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void InstanceBuffer::BindAttributes(int first) const {
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(Instance));
    const std::size_t base = static_cast<std::size_t>(first) * sizeof(Instance);
    auto attribute = [&](GLuint index, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(base + offset));
        glVertexAttribDivisor(index, 1);
    };
    for (GLuint column = 0; column < 4; ++column)
        attribute(5 + column, 4, offsetof(Instance, model) + column * 4 * sizeof(float));
    for (GLuint column = 0; column < 3; ++column)
        attribute(9 + column, 3, offsetof(Instance, normal) + column * 3 * sizeof(float));
    attribute(12, 4, offsetof(Instance, colour));
    attribute(13, 4, offsetof(Instance, emissionMorph));
    attribute(14, 4, offsetof(Instance, texture));
    attribute(15, 4, offsetof(Instance, flags));
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

} // namespace app
