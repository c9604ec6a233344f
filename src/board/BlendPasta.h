#pragma once
// A piece whose mesh unfolds while it moves out of its cap: blend shape 0 goes from 0 to 100
// over one revolution at the farthest correction.

#include "board/Pasta.h"

namespace engine {
class SkinnedMeshRenderer;
}

class BlendPasta : public Pasta {
public:
    engine::Tween blendTween;

    void Awake() override;
    void Update() override;

protected:
    engine::Quaternion GetPastaRotation(engine::Quaternion startRot) override { return startRot; }
    void MovePasta() override;

private:
    engine::SkinnedMeshRenderer* meshRenderer = nullptr;
    AppliedScale blendScale;
};
