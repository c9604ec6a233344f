#include "platform/ui/Canvas.h"

#include "platform/core/Screen.h"

#include <array>
#include "platform/core/StdCompat.h" // std::bit_cast, which the browser build's library lacks
#include <cmath>
#include <cstdint>

namespace engine {

Canvas* Canvas::FindCanvasOf(const GameObject& go) {
    for (const GameObject* g = &go; g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>()) return c;
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    const GameObject* up = gameObject().parent();
    return !up || !FindCanvasOf(*up);
}

const Canvas& Canvas::rootCanvas() const {
    const Canvas* root = this;
    while (!root->isRootCanvas()) root = FindCanvasOf(*root->gameObject().parent());
    return *root;
}

int Canvas::effectiveSortingOrder() const {
    if (overrideSorting || isRootCanvas()) return sortingOrder;
    return FindCanvasOf(*gameObject().parent())->effectiveSortingOrder();
}

float Canvas::ScaleFactorFor(float screenW, float screenH, Vector2 reference, float match) {
    if (reference.x <= 0 || reference.y <= 0 || screenW <= 0 || screenH <= 0) return 1;
    // Every element laid out asks this, nearly always with the same screen and settings: the
    // last answer is kept (keyed by the exact bits of what it was worked out from).
    struct Last {
        std::array<std::uint32_t, 5> key{};
        float factor = 0;
        bool known = false;
    };
    static thread_local Last last;
    const std::array<std::uint32_t, 5> key = {std::bit_cast<std::uint32_t>(screenW), std::bit_cast<std::uint32_t>(screenH),
                                              std::bit_cast<std::uint32_t>(reference.x),
                                              std::bit_cast<std::uint32_t>(reference.y), std::bit_cast<std::uint32_t>(match)};
    if (last.known && last.key == key) return last.factor;
    // Blending in log space keeps the result between the two ratios for any aspect.
    float logW = std::log2(screenW / reference.x);
    float logH = std::log2(screenH / reference.y);
    last = {key, std::exp2(Lerp(logW, logH, Clamp01(match))), true};
    return last.factor;
}

float Canvas::scaleFactor() const {
    const Canvas& root = rootCanvas();
    return ScaleFactorFor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()),
                          root.referenceResolution, root.matchWidthOrHeight);
}

Rect Canvas::canvasRect() const {
    float s = scaleFactor();
    return {0, 0, static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

bool Canvas::isShown() const {
    for (const Canvas* c = this; c;) {
        if (!c->isActiveAndEnabled()) return false;
        const GameObject* up = c->gameObject().parent();
        c = up ? FindCanvasOf(*up) : nullptr;
    }
    return true;
}

bool Canvas::IsElementShown(const Component& element) {
    if (!element.isActiveAndEnabled()) return false;
    const Canvas* c = FindCanvasOf(element.gameObject());
    return !c || c->isShown();
}

} // namespace engine
