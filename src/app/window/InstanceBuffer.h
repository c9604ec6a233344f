#pragma once
// The per-object data of instanced draws: one record per drawn object (its placement, the
// inverse-transpose for its normals, its material's colour, emission, blend-shape weight, texture
// offset and tiling, pattern, golden finish and unlit flag), gathered for a whole frame into one
// buffer, so every object that shares a mesh is drawn with one call. Attribute locations 5 to 15
// of the scene shaders read it. Needs the window's GL context for its whole life.

#include "app/window/Matrix4.h"

#include <vector>

namespace app {

struct Instance {
    float model[16];
    float normal[9];
    float colour[4];
    float emissionMorph[4]; // emission rgb, blend-shape weight
    float texture[4];       // offset xy, tiling xy
    float flags[4];         // pattern, golden, unlit, unused
};

class InstanceBuffer {
public:
    InstanceBuffer();
    ~InstanceBuffer();
    InstanceBuffer(const InstanceBuffer&) = delete;
    InstanceBuffer& operator=(const InstanceBuffer&) = delete;

    std::vector<Instance>& records() { return records_; }
    // Sends the records to the GPU (once a frame, after gathering).
    void Upload();
    // Points the instance attributes of the vertex array bound now at records [first, ...).
    void BindAttributes(int first) const;

private:
    std::vector<Instance> records_;
    unsigned vbo_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace app
