#include "content/PressPulse.h"

#include "platform/ui/Button.h"
#include "platform/core/GameObject.h"
#include "platform/tweens/TweenService.h"

namespace content {
namespace {
constexpr float kGrowth = 1.08f;
constexpr float kHalf = 0.08f; // seconds out, as many back
} // namespace

void PressPulse::Start() {
    auto pulseOf = [self = engine::Ref<PressPulse>(this)] {
        if (self) self->Pulse();
    };
    if (auto* own = GetComponent<engine::Button>()) own->onClick.Add(pulseOf);
    if (alsoOn) alsoOn->onClick.Add(pulseOf);
}

void PressPulse::OnDisable() {
    pulse.Kill();
    transform().localScale = engine::Vector3::One();
}

void PressPulse::Pulse() {
    if (!engine::TweenService::HasCurrent()) return;
    pulse.Kill();
    transform().localScale = engine::Vector3::One();
    pulse = engine::TweenService::Current()
                .Scale(transform(), {kGrowth, kGrowth, 1}, kHalf)
                .SetLoops(2, engine::LoopType::Yoyo)
                .SetLink(gameObject());
}

} // namespace content
