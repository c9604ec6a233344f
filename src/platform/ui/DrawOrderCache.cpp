#include "platform/ui/DrawOrderCache.h"

#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/core/InterfaceVersion.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

// The canvas of each object, and whether each canvas is shown and its order, looked up once per
// rebuild: the graphics of one panel share their ancestors.
class CanvasLookup {
public:
    const Canvas* CanvasOf(const GameObject& go) {
        below_.clear();
        const Canvas* found = nullptr;
        for (const GameObject* g = &go; g; g = g->parent()) {
            if (auto it = canvasOf_.find(g); it != canvasOf_.end()) {
                found = it->second;
                break;
            }
            below_.push_back(g);
            if (const Canvas* c = g->GetComponent<Canvas>()) {
                found = c;
                break;
            }
        }
        for (const GameObject* g : below_) canvasOf_[g] = found;
        return found;
    }
    bool Shown(const Canvas& canvas) {
        auto it = shown_.find(&canvas);
        if (it == shown_.end()) it = shown_.emplace(&canvas, canvas.isShown()).first;
        return it->second;
    }
    int SortingOrderOf(const Canvas& canvas) {
        auto it = orderOf_.find(&canvas);
        if (it == orderOf_.end()) it = orderOf_.emplace(&canvas, canvas.effectiveSortingOrder()).first;
        return it->second;
    }
    // The canvas and every canvas above it: the ones whose settings its order can come from.
    template <class F> void ForChain(const Canvas& canvas, F&& f) {
        for (const Canvas* c = &canvas; c;) {
            f(*c);
            const GameObject* up = c->gameObject().parent();
            c = up ? CanvasOf(*up) : nullptr;
        }
    }

private:
    std::vector<const GameObject*> below_;
    std::unordered_map<const GameObject*, const Canvas*> canvasOf_;
    std::unordered_map<const Canvas*, int> orderOf_;
    std::unordered_map<const Canvas*, bool> shown_;
};

} // namespace

const std::vector<DrawnGraphic>& DrawOrderCache::Shown() {
    shown_.clear();
    if (!Engine::HasCurrent()) return shown_;
    if (!Fresh()) Rebuild();
    // A graphic stays live for a moment after its object is switched off (until the walk that
    // disables it reaches it); the object's flag is what decides, as for a search.
    for (const DrawnGraphic& d : live_)
        if (d.graphic->gameObject().activeInHierarchy()) shown_.push_back(d);
    return shown_;
}

bool DrawOrderCache::Fresh() {
    if (engine_ != &Engine::Current() || structureVersion_ != GameObject::StructureVersion() ||
        interfaceVersion_ != InterfaceVersion::Current())
        return false;
    // The canvases are still there: any destroy would have moved the structure version.
    for (const SortKey& k : keys_)
        if (k.canvas->sortingOrder != k.sortingOrder || k.canvas->overrideSorting != k.overrideSorting) return false;
    return true;
}

void DrawOrderCache::Rebuild() {
    Engine& engine = Engine::Current();
    engine_ = &engine;
    structureVersion_ = GameObject::StructureVersion();
    interfaceVersion_ = InterfaceVersion::Current();
    keys_.clear();
    live_.clear();
    CanvasLookup lookup;
    std::unordered_map<const Canvas*, bool> keyed;
    // Inactive objects too: whether an object is active is read on every call, not kept here.
    for (Graphic* g : engine.FindAll<Graphic>(true)) {
        if (!g->isActiveAndEnabled()) continue;
        const Canvas* canvas = lookup.CanvasOf(g->gameObject());
        if (!canvas || !lookup.Shown(*canvas)) continue;
        live_.push_back({g, lookup.SortingOrderOf(*canvas), g->rectTransform()});
        if (keyed.contains(canvas)) continue; // and so is every canvas above it
        lookup.ForChain(*canvas, [&](const Canvas& c) {
            if (keyed.emplace(&c, true).second) keys_.push_back({&c, c.sortingOrder, c.overrideSorting});
        });
    }
    std::stable_sort(live_.begin(), live_.end(),
                     [](const DrawnGraphic& a, const DrawnGraphic& b) { return a.sortingOrder < b.sortingOrder; });
}

} // namespace engine
