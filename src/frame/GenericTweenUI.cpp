#include "frame/GenericTweenUI.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/tweens/TweenService.h"

namespace Mirel::UI {

void GenericTweenUI::Awake() { rectTransform = GetComponent<engine::RectTransform>(); }

void GenericTweenUI::OnEnable() {
    if (!rectTransform) return;
    engine::TweenService& tweens = engine::TweenService::Current();
    sequence = tweens.CreateSequence();
    sequence.SetLink(gameObject());
    if (isIndependentFromTimeScale) sequence.SetUpdate(true);
    // Each From applies its start value at once, so the element shows its first pose this frame.
    if (posChange)
        sequence.Join(tweens.AnchorPos(*rectTransform, endPos, animationTime).SetEase(animationEase).From(startPos));
    if (scaleChange)
        sequence.Join(tweens.Scale(transform(), endScale, animationTime).SetEase(animationEase).From(startScale));
    // Rotation runs the other way round from position and scale.
    if (rotChange)
        sequence.Join(tweens.LocalRotate(transform(), startRot, animationTime).SetEase(animationEase).From(endRot));
    if (canLoop) sequence.SetLoops(loopCount, loopType);
}

void GenericTweenUI::OnDisable() { sequence.Kill(false); }

} // namespace Mirel::UI
