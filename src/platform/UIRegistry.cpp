#include "platform/UIRegistry.h"

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Graphic.h"
#include "platform/Text.h"
#include "platform/Toggle.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

// The canvas of each object and the sorting order of each canvas, looked up once per draw
// order: the graphics of one panel share their ancestors, and every tap asks for the order.
class CanvasLookup {
public:
    const Canvas* CanvasOf(const GameObject& go) {
        std::vector<const GameObject*> below;
        const Canvas* found = nullptr;
        for (const GameObject* g = &go; g; g = g->parent()) {
            if (auto it = canvasOf_.find(g); it != canvasOf_.end()) {
                found = it->second;
                break;
            }
            below.push_back(g);
            if (const Canvas* c = g->GetComponent<Canvas>()) {
                found = c;
                break;
            }
        }
        for (const GameObject* g : below) canvasOf_[g] = found;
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

private:
    std::unordered_map<const GameObject*, const Canvas*> canvasOf_;
    std::unordered_map<const Canvas*, int> orderOf_;
    std::unordered_map<const Canvas*, bool> shown_;
};

template <class T> T* FindNamed(std::string_view name, bool includeInactive) {
    if (!Engine::HasCurrent()) return nullptr;
    for (T* t : Engine::Current().FindAll<T>(includeInactive))
        if (t->gameObject().name() == name) return t;
    return nullptr;
}

// The active control of that name if there is one, else an inactive one (to say why not).
template <class T> T* FindForPress(std::string_view name) {
    if (T* t = FindNamed<T>(name, false)) return t;
    return FindNamed<T>(name, true);
}

PressResult Check(const Selectable* s) {
    if (!s) return PressResult::Missing;
    if (!s->isActiveAndEnabled()) return PressResult::Inactive;
    if (!Canvas::IsElementShown(*s)) return PressResult::Hidden;
    if (!s->interactable) return PressResult::NotInteractable;
    return PressResult::Done;
}

} // namespace

Button* UIRegistry::FindButton(std::string_view name, bool includeInactive) {
    return FindNamed<Button>(name, includeInactive);
}
Toggle* UIRegistry::FindToggle(std::string_view name, bool includeInactive) {
    return FindNamed<Toggle>(name, includeInactive);
}
Text* UIRegistry::FindLabel(std::string_view name, bool includeInactive) {
    return FindNamed<Text>(name, includeInactive);
}

std::vector<Text*> UIRegistry::Labels(bool includeInactive) {
    std::vector<Text*> out;
    if (!Engine::HasCurrent()) return out;
    for (Text* t : Engine::Current().FindAll<Text>(includeInactive))
        if (includeInactive || t->isActiveAndEnabled()) out.push_back(t);
    return out;
}

std::vector<Selectable*> UIRegistry::Controls(bool includeInactive) {
    if (!Engine::HasCurrent()) return {};
    return Engine::Current().FindAll<Selectable>(includeInactive);
}

bool UIRegistry::IsShown(const Component& element) { return Canvas::IsElementShown(element); }

std::vector<Graphic*> UIRegistry::DrawOrder() {
    struct Item {
        Graphic* graphic;
        int order;
    };
    std::vector<Item> items;
    if (!Engine::HasCurrent()) return {};
    // Every tap asks for this: the inactive graphics (most of the closed panels) are left out
    // before their canvas is looked up, and the canvas is looked up once.
    CanvasLookup lookup;
    for (Graphic* g : Engine::Current().FindAll<Graphic>()) {
        if (!g->isActiveAndEnabled()) continue;
        const Canvas* canvas = lookup.CanvasOf(g->gameObject());
        if (canvas && lookup.Shown(*canvas)) items.push_back({g, lookup.SortingOrderOf(*canvas)});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
    std::vector<Graphic*> out;
    out.reserve(items.size());
    for (const Item& i : items) out.push_back(i.graphic);
    return out;
}

PressResult UIRegistry::Press(std::string_view name) {
    Selectable* s = FindForPress<Selectable>(name);
    PressResult r = Check(s);
    if (r == PressResult::Done) s->Click();
    return r;
}

PressResult UIRegistry::SetToggle(std::string_view name, bool on) {
    Toggle* t = FindForPress<Toggle>(name);
    PressResult r = Check(t);
    if (r == PressResult::Done) t->SetIsOn(on);
    return r;
}

const char* UIRegistry::Describe(PressResult r) {
    switch (r) {
    case PressResult::Done: return "done";
    case PressResult::Missing: return "no such element";
    case PressResult::Inactive: return "inactive";
    case PressResult::Hidden: return "hidden (its canvas is closed)";
    case PressResult::NotInteractable: return "not interactable";
    }
    return "unknown";
}

} // namespace engine
