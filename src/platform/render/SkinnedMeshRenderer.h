#pragma once
// A mesh renderer whose mesh has blend shapes: weights from 0 to 100 morph it towards each
// shape (the unfolding pasta). The window's renderer reads the weights.

#include "platform/render/MeshRenderer.h"

#include <array>

namespace engine {

class SkinnedMeshRenderer : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;
    static constexpr int kMaxBlendShapes = 4;

    // An index outside the mesh's shapes is ignored, and reads 0.
    void SetBlendShapeWeight(int index, float weight) {
        if (index >= 0 && index < kMaxBlendShapes) weights_[static_cast<std::size_t>(index)] = weight;
    }
    float GetBlendShapeWeight(int index) const {
        return index >= 0 && index < kMaxBlendShapes ? weights_[static_cast<std::size_t>(index)] : 0.0f;
    }

private:
    std::array<float, kMaxBlendShapes> weights_{};
};

} // namespace engine
