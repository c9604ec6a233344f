#pragma once
// A short message over the interface that shows for a moment and fades out: what a mission's
// claim gave ("+2K", "New knives: Copper"), that an imported save is now the game. Sits on the
// notice's own backing image, hidden until Show; the text is a child label. Its clock is the
// unscaled one, so it fades on schedule whatever the game's time scale.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace content {

class FadingNotice : public engine::Component {
public:
    // --- authored ---
    engine::Ref<engine::Image> backing;
    engine::Ref<engine::Text> text;
    // Fully shown this long, then fading for fadeSeconds.
    float holdSeconds = 2.0f;
    float fadeSeconds = 0.8f;
    engine::Color backingColour;
    engine::Color textColour;

    // Shows the message from the start again, also while an earlier one is still up.
    void Show(const std::string& message);
    void Update() override;

private:
    void SetOpacity(float opacity);

    float shownFor_ = 0;
};

} // namespace content
