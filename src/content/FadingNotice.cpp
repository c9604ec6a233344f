/*
 * Show restarts the clock that Update advances, and the opacity derived from it multiplies both
 * authored alphas, so a translucent backing never turns more opaque than authored.
 */
#include "content/FadingNotice.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/core/Time.h"

namespace content {

void FadingNotice::Show(const std::string& message) {
    if (engine::Text* t = text.Get()) t->text = message;
    shownFor_ = 0;
    SetOpacity(1);
    gameObject().SetActive(true);
}

void FadingNotice::Update() {
    shownFor_ += engine::Time::unscaledDeltaTime();
    const float fading = shownFor_ - holdSeconds;
    if (fading <= 0) return;
    // Returning here also keeps a fadeSeconds of zero away from the division below.
    if (fading >= fadeSeconds) {
        gameObject().SetActive(false);
        return;
    }
    // With the defaults, 2.4 s after Show gives 1 - 0.4 / 0.8 = 0.5.
    SetOpacity(1 - fading / fadeSeconds);
}

void FadingNotice::SetOpacity(float opacity) {
    if (engine::Image* b = backing.Get()) b->color = {backingColour.r, backingColour.g, backingColour.b, backingColour.a * opacity};
    if (engine::Text* t = text.Get()) t->color = {textColour.r, textColour.g, textColour.b, textColour.a * opacity};
}

} // namespace content
