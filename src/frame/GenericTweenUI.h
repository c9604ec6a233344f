#pragma once
// A looping animation of an interface element's anchored position, scale and rotation, played
// while the element is enabled (the start screen's call to tap, the next-map offer when it can be
// bought). Disabling it stops the element where it is; enabling it again starts over from the
// start values. Every field from isIndependentFromTimeScale on is authored.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/TweenEase.h"
#include "platform/tweens/TweenSequence.h"

namespace engine {
class RectTransform;
}

namespace Mirel::UI {

class GenericTweenUI : public engine::Component {
public:
    bool isIndependentFromTimeScale = false;
    float animationTime = 1;
    engine::Ease animationEase = engine::Ease::Linear;
    bool canLoop = false;
    int loopCount = -1;
    engine::LoopType loopType = engine::LoopType::Yoyo;
    bool posChange = true;
    engine::Vector2 startPos = {}, endPos = {};
    bool scaleChange = false;
    engine::Vector3 startScale = engine::Vector3::One(), endScale = engine::Vector3::One();
    bool rotChange = false;
    engine::Vector3 startRot = {}, endRot = {};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsPlaying() const { return sequence.IsActive(); }

private:
    engine::Ref<engine::RectTransform> rectTransform;
    engine::TweenSequence sequence;
};

} // namespace Mirel::UI
