#pragma once
// The shown graphics in the order to draw them (UIRegistry::DrawOrder), kept between calls: every
// press, every "is the pointer over the interface" and every window frame asks for it, while the
// interface it comes from changes only when a panel opens or closes.
//
// What is kept is every live graphic under a shown canvas, with its canvas's order, worked out
// again only when something it depends on changed: the hierarchy (GameObject::StructureVersion),
// a graphic or canvas coming alive or stopping (InterfaceVersion), the sorting settings of a
// canvas it used, or the current engine. The activation of objects is read on every call.

#include <cstdint>
#include <vector>

namespace engine {

class Canvas;
class Engine;
class Graphic;
class RectTransform;

struct DrawnGraphic {
    Graphic* graphic;
    int sortingOrder;          // the effective order of its canvas
    const RectTransform* rect; // its layout (Graphic::rectTransform), or null
};

class DrawOrderCache {
public:
    // Bottom first: lower canvas order first, then hierarchy order over the loaded scenes. The
    // list stays valid until the next call; nothing in it is asked to run game code.
    static const std::vector<DrawnGraphic>& Shown();

private:
    struct SortKey {
        const Canvas* canvas;
        int sortingOrder;
        bool overrideSorting;
    };
    static bool Fresh();
    static void Rebuild();

    static inline const Engine* engine_ = nullptr;
    static inline std::uint64_t structureVersion_ = 0;
    static inline std::uint64_t interfaceVersion_ = 0;
    static inline std::vector<SortKey> keys_;       // every canvas whose settings the orders came from
    static inline std::vector<DrawnGraphic> live_;  // live graphics under shown canvases, in draw order
    static inline std::vector<DrawnGraphic> shown_; // those of them whose object is active now
};

} // namespace engine
