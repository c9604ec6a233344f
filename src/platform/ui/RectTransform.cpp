#include "platform/ui/RectTransform.h"

#include "platform/ui/Canvas.h"
#include "platform/core/Screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

namespace engine {

namespace {

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

// Where an element's children are laid out: `local` is the rectangle in the element's own
// unscaled units with its pivot at (0, 0); `origin` and `scale` map those units to the root
// canvas; `screenScale` maps canvas units to pixels.
struct LayoutFrame {
    Vector2 origin;
    Vector2 scale = {1, 1};
    Rect local;
    float screenScale = 1;
};

LayoutFrame CanvasFrame(const Canvas* root) {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // The root's canvasRect(), with its scale factor worked out once.
    float s = root ? root->scaleFactor() : Canvas::ScaleFactorFor(w, h, {1080, 1920}, 0.5f);
    return {{0, 0}, {1, 1}, {0, 0, w / s, h / s}, s};
}

LayoutFrame ChildFrame(const LayoutFrame& parent, const RectTransform& rt) {
    Vector2 pMin = parent.local.min(), pSize = parent.local.size();
    Vector2 aMin = pMin + Mul(rt.anchorMin, pSize);
    Vector2 aMax = pMin + Mul(rt.anchorMax, pSize);
    Vector2 size = (aMax - aMin) + rt.sizeDelta;
    Vector2 pivotPoint = aMin + Mul(aMax - aMin, rt.pivot) + rt.anchoredPosition;
    const Vector3& s = rt.transform().localScale;
    LayoutFrame f;
    f.origin = parent.origin + Mul(parent.scale, pivotPoint);
    f.scale = Mul(parent.scale, {s.x, s.y});
    f.local = {-size.x * rt.pivot.x, -size.y * rt.pivot.y, size.x, size.y};
    f.screenScale = parent.screenScale;
    return f;
}

const Canvas* RootCanvasOn(const GameObject& go) {
    auto* c = go.GetComponent<Canvas>();
    return c && c->isRootCanvas() ? c : nullptr;
}

// The frame of `go` laid out in `parent`, the frame of the object above it.
LayoutFrame FrameIn(const GameObject& go, const LayoutFrame& parent) {
    auto* rt = go.GetComponent<RectTransform>();
    return rt ? ChildFrame(parent, *rt) : parent;
}

LayoutFrame FrameOf(const GameObject& go);

LayoutFrame WorkOutFrame(const GameObject& go) {
    if (const Canvas* c = RootCanvasOn(go)) return CanvasFrame(c);
    return FrameIn(go, go.parent() ? FrameOf(*go.parent()) : CanvasFrame(nullptr));
}

// The frames kept during a layout pass, by object: open addressing over a fixed table, whose
// places from an earlier pass count as free. Past half full nothing more is kept.
struct FrameMemo {
    static constexpr std::size_t kSlots = 256;
    struct Slot {
        const GameObject* go = nullptr;
        std::uint32_t pass = 0;
        LayoutFrame frame;
    };
    std::array<Slot, kSlots> slots;
    std::uint32_t pass = 0;
    int depth = 0;
    std::size_t used = 0;

    static std::size_t Home(const GameObject* go) {
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(go) >> 4) * 0x9E3779B97F4A7C15ull >> 56);
    }
    Slot* Find(const GameObject* go) {
        for (std::size_t i = Home(go);; i = (i + 1) % kSlots) {
            Slot& s = slots[i];
            if (s.pass != pass) return &s; // free: where it would go
            if (s.go == go) return &s;
        }
    }
};

FrameMemo& Memo() {
    static thread_local std::unique_ptr<FrameMemo> memo = std::make_unique<FrameMemo>();
    return *memo;
}

LayoutFrame FrameOf(const GameObject& go) {
    FrameMemo& m = Memo();
    if (m.depth == 0) return WorkOutFrame(go);
    if (FrameMemo::Slot* s = m.Find(&go); s->pass == m.pass) return s->frame;
    const LayoutFrame f = WorkOutFrame(go);
    if (m.used < FrameMemo::kSlots / 2) {
        FrameMemo::Slot* s = m.Find(&go); // looked up again: working it out kept the parents
        *s = {&go, m.pass, f};
        ++m.used;
    }
    return f;
}

LayoutFrame ParentFrameOf(const RectTransform& rt) {
    const GameObject* up = rt.gameObject().parent();
    return up ? FrameOf(*up) : CanvasFrame(nullptr);
}

Rect ToCanvas(const LayoutFrame& f) {
    Vector2 a = f.origin + Mul(f.scale, f.local.min());
    Vector2 b = f.origin + Mul(f.scale, f.local.max());
    // A negative scale mirrors the element; its rectangle stays the same area.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

} // namespace

RectTransform::LayoutPass::LayoutPass() {
    FrameMemo& m = Memo();
    if (m.depth++ > 0) return;
    ++m.pass;
    if (m.pass == 0) { // after four billion passes: no place may look kept
        m.slots.fill({});
        m.pass = 1;
    }
    m.used = 0;
}

RectTransform::LayoutPass::~LayoutPass() { --Memo().depth; }

void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

void RectTransform::SetBox(Vector2 anchor, Vector2 size, Vector2 position) {
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
    anchoredPosition = position;
}

Vector2 RectTransform::rectSize() const {
    // Anchored at one point (a card in the middle of its panel), the element's size is its
    // sizeDelta whatever its parents are: asked every frame by the panels that keep their cards
    // on the screen, without the walk up to the canvas. A root canvas's own rectangle is the
    // screen's, whatever it says.
    if (anchorMin == anchorMax && !RootCanvasOn(gameObject())) return (anchorMax - anchorMin) + sizeDelta;
    return FrameOf(gameObject()).local.size();
}

Rect RectTransform::canvasRect() const { return ToCanvas(FrameOf(gameObject())); }

Rect RectTransform::screenRect() const {
    LayoutFrame f = FrameOf(gameObject());
    Rect r = ToCanvas(f);
    float s = f.screenScale;
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

Vector3 RectTransform::position() const {
    LayoutFrame f = FrameOf(gameObject());
    return {f.origin.x * f.screenScale, f.origin.y * f.screenScale, 0};
}

void RectTransform::SetPosition(Vector3 screenPixels) {
    LayoutFrame parent = ParentFrameOf(*this);
    const Canvas* root = RootCanvasOn(gameObject());
    LayoutFrame self = root ? CanvasFrame(root) : FrameIn(gameObject(), parent); // FrameOf, parent reused
    Vector2 target = {screenPixels.x / self.screenScale, screenPixels.y / self.screenScale};
    Vector2 delta = target - self.origin;
    // A parent scaled to nothing has no position to move to on that axis.
    if (parent.scale.x != 0) anchoredPosition.x += delta.x / parent.scale.x;
    if (parent.scale.y != 0) anchoredPosition.y += delta.y / parent.scale.y;
}

} // namespace engine
