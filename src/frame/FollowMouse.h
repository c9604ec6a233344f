#pragma once
// Keeps an interface element under the pointer (on a screen-space canvas): a finger or hand
// image for recordings of play.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class RectTransform;
}

class FollowMouse : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Follow();

    engine::Ref<engine::RectTransform> rectTransform;
};
