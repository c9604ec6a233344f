#pragma once
// What the plain kinds (MoneyPasta, Sushi) share: the piece moves straight out of its cap along
// the cap's up axis, and keeps its renderer.

#include "board/Pasta.h"

namespace engine {
class MeshRenderer;
}

class StraightPasta : public Pasta {
public:
    void Awake() override;

protected:
    engine::Quaternion GetPastaRotation(engine::Quaternion startRot) override { return startRot; }
    void MovePasta() override;

    engine::MeshRenderer* _renderer = nullptr;
};
