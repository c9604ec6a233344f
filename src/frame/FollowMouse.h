#pragma once
// Keeps an interface element under the pointer (on a screen-space canvas): a finger or hand
// image for recordings of play.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <array>
#include <cstdint>

namespace engine {
class Canvas;
class RectTransform;
} // namespace engine

class FollowMouse : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Follow();
    // Everything the move reads when the element sits right under a root canvas, bit for bit:
    // the hierarchy's version, the screen, the canvas's scaling, the pointer and the element's
    // own box and scale. Empty when the element sits elsewhere.
    using Inputs = std::array<std::uint32_t, 21>;
    Inputs InputsNow(const engine::RectTransform& rt, const engine::Vector3& pointer);

    engine::Ref<engine::RectTransform> rectTransform;
    // The pointer mostly rests: a move from the same inputs lands where the last one did, so
    // that answer is kept instead of laying the canvas out again.
    const engine::Canvas* canvas_ = nullptr; // found again whenever the hierarchy changes
    std::uint64_t canvasFoundAt_ = 0;
    Inputs lastInputs_{};
    engine::Vector2 lastResult_;
    bool haveLast_ = false;
};
