#pragma once
// A mesh uploaded to OpenGL: vertex array, vertex and index buffers. Static meshes are uploaded
// once; the trail ribbons re-upload theirs every frame (Upload with the same object). Needs the
// window's GL context current for its whole life.

#include "app/window/MeshData.h"

namespace app {

class GpuMesh {
public:
    GpuMesh();
    explicit GpuMesh(const MeshData& data);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void Upload(const MeshData& data);
    void Draw() const;
    // Draws `count` copies, one per record of `instances` from `first` on.
    void DrawInstanced(const class InstanceBuffer& instances, int first, int count) const;

private:
    unsigned vao_ = 0, vbo_ = 0, ebo_ = 0;
    int count_ = 0;
};

} // namespace app
