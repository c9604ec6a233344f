#pragma once
// Keeps a panel's card inside the screen. Cards are authored for a portrait phone; on a screen
// that is too short or too narrow for one (a landscape window, a small square one), the card is
// scaled down about its centre until it fits with a margin, buttons and all, and it goes back up
// to its authored size, never beyond, when there is room again. The card is worked out again
// whenever it is enabled and whenever the screen or the card's own box changes, so a turned or
// resized screen never cuts it off.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {
class RectTransform;
}

namespace content {

class PanelFit : public engine::Component {
public:
    // Reference units kept free between the card and the screen's edges.
    float margin = 24.0f;

    void OnEnable() override;
    void Update() override;
    void Fit();

private:
    // What the last fitting was worked out from.
    struct Seen {
        int screenWidth = 0, screenHeight = 0;
        engine::Vector2 size, position;
        bool operator==(const Seen& o) const {
            return screenWidth == o.screenWidth && screenHeight == o.screenHeight && size.x == o.size.x &&
                   size.y == o.size.y && position.x == o.position.x && position.y == o.position.y;
        }
    };
    Seen seen_;
    engine::Ref<engine::RectTransform> rect_; // the card's box, found at the first Update
};

} // namespace content
