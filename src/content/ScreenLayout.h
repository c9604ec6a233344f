#pragma once
// Moves the interface between its portrait and its landscape arrangement when the screen turns:
// in portrait the upgrade panel runs along the bottom and the boosts stand in a row above it; in
// landscape the HUD and the boosts stand left of the board and the upgrade buttons in a column
// right of it. Each element has a box for either shape (anchor, size, position, pivot); the
// layout is applied on the first frame and whenever the shape changes. "BoardArea", an element
// with no picture, is where the board is to be seen: the window fits its camera into it.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

#include <vector>

namespace engine {
class RectTransform;
}
class UI_UpgradePanel;

namespace content {

struct LayoutBox {
    engine::Vector2 anchorMin, anchorMax;
    engine::Vector2 sizeDelta;
    engine::Vector2 anchoredPosition;
    engine::Vector2 pivot = {0.5f, 0.5f};

    // A box of a fixed size at one anchor.
    static LayoutBox At(engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position = {},
                        engine::Vector2 pivot = {0.5f, 0.5f}) {
        return {anchor, anchor, size, position, pivot};
    }
    // A box stretched over the parent, inset by left, right, bottom and top.
    static LayoutBox Inset(float left, float right, float bottom, float top) {
        return {{0, 0}, {1, 1}, {-(left + right), -(bottom + top)}, {(left - right) * 0.5f, (bottom - top) * 0.5f}};
    }
};

class ScreenLayout : public engine::Component {
public:
    struct Entry {
        engine::Ref<engine::RectTransform> element;
        LayoutBox portrait, landscape;
    };

    // Authored.
    std::vector<Entry> entries;
    // The panel that slides away once a map is finished, and where it slides to in each shape.
    engine::Ref<UI_UpgradePanel> upgradePanel;
    engine::Vector2 panelClosedPortrait, panelClosedLandscape;

    void Update() override;

    bool IsLandscape() const { return landscape; }
    // Applies the arrangement for this shape now.
    void Apply(bool landscapeShape);

private:
    bool applied = false;
    bool landscape = false;
};

} // namespace content
