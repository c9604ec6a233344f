/*
 * Turns each frame's pointer events into clicks by storing, for each pointer id, the control it
 * went down on and comparing that with the control under the release. Hit tests walk
 * DrawOrderCache's bottom-first list from its end, so the topmost graphic is met first. Every
 * enabled system subscribes to the frame input, but only the one at the back of the shared list
 * acts on it.
 */
#include "platform/ui/EventSystem.h"

#include "platform/ui/DrawOrderCache.h"
#include "platform/ui/Graphic.h"
#include "platform/core/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

#include <algorithm>

namespace engine {

EventSystem* EventSystem::current() { return enabled_.empty() ? nullptr : enabled_.back(); }

// Normally OnDisable has already taken it off the list; this covers a removal without hooks.
EventSystem::~EventSystem() { std::erase(enabled_, this); }

void EventSystem::OnEnable() {
    // Erased before it is added, so a repeated enable moves this system to the back instead of
    // listing it twice.
    std::erase(enabled_, this);
    enabled_.push_back(this);
    inputHook_ = Input::onFrameInput().Subscribe([this] {
        if (current() == this) ProcessPointerEvents(Input::frameEvents());
    });
}

void EventSystem::OnDisable() {
    inputHook_.Reset();
    // A press begun before the system was disabled must not turn into a click after it is enabled
    // again.
    pressed_.clear();
    std::erase(enabled_, this);
}

namespace {

bool Hits(const DrawnGraphic& d, Vector2 screenPoint) {
    return d.graphic->raycastTarget && d.rect && d.rect->screenRect().Contains(screenPoint);
}

// The topmost graphic under the point, or null: the first hit of RaycastAll.
Graphic* TopmostHit(Vector2 screenPoint) {
    const std::vector<DrawnGraphic>& drawn = DrawOrderCache::Shown();
    RectTransform::LayoutPass pass; // the elements share their panels
    // The test comes before the decrement because the index is unsigned: three graphics are
    // visited as 2, 1, 0, and an empty list runs no pass.
    for (std::size_t i = drawn.size(); i-- > 0;)
        if (Hits(drawn[i], screenPoint)) return drawn[i].graphic;
    return nullptr;
}

} // namespace

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    results.clear();
    const std::vector<DrawnGraphic>& drawn = DrawOrderCache::Shown();
    RectTransform::LayoutPass pass; // the elements share their panels
    for (std::size_t i = drawn.size(); i-- > 0;) {
        Graphic* g = drawn[i].graphic;
        if (Hits(drawn[i], data.position))
            results.push_back({&g->gameObject(), g, drawn[i].sortingOrder, static_cast<int>(i), data.position});
    }
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<RaycastResult> results;
    RaycastAll(PointerEventData{screenPoint}, results);
    return results;
}

bool EventSystem::IsPointerOverGameObject() const {
    Vector3 p = Input::mousePosition();
    return TopmostHit(Vector2{p.x, p.y}) != nullptr;
}

Selectable* EventSystem::ControlAt(Vector2 screenPoint) const {
    const Graphic* top = TopmostHit(screenPoint);
    if (!top) return nullptr;
    // The topmost hit decides: a panel over a button takes the press even if it has no control.
    for (const GameObject* go = &top->gameObject(); go; go = go->parent())
        if (auto* s = go->GetComponent<Selectable>()) return s;
    return nullptr;
}

std::vector<EventSystem::Press>::iterator EventSystem::PressOf(int pointerId) {
    return std::find_if(pressed_.begin(), pressed_.end(), [pointerId](const Press& p) { return p.pointerId == pointerId; });
}

void EventSystem::ProcessPointerEvents(const std::vector<PointerEvent>& events) {
    for (const PointerEvent& e : events) {
        switch (e.type) {
        case PointerEventType::Down: {
            Selectable* control = ControlAt(e.position);
            // A second Down from the same pointer replaces its entry, which keeps one entry per
            // pointer id. A press over no control is stored too, with an empty reference.
            if (auto it = PressOf(e.pointerId); it != pressed_.end()) it->control = control;
            else pressed_.push_back({e.pointerId, control});
            break;
        }
        case PointerEventType::Up: {
            auto it = PressOf(e.pointerId);
            // No entry means the press was cancelled or never seen by this system, so the release
            // does nothing.
            if (it == pressed_.end()) break;
            // Taken out of the list before the click, since listeners may disable this system and
            // clear pressed_, which would leave the iterator dangling.
            Ref<Selectable> target = std::move(it->control);
            pressed_.erase(it);
            if (!target || ControlAt(e.position) != target.Get()) break;
            // Interactability is read at release, so a control switched off while held gets the
            // refused event instead of a click.
            if (target->IsInteractable()) target->ClickAt(e.position);
            else onRefusedPress.Invoke(*target.Get());
            break;
        }
        case PointerEventType::Cancel:
            if (auto it = PressOf(e.pointerId); it != pressed_.end()) pressed_.erase(it);
            break;
        case PointerEventType::Move:
            break;
        }
        // A click may have disabled this event system; the rest of the frame's events are not ours.
        if (!isActiveAndEnabled()) return;
    }
}

bool EventSystem::IsHeldDown(const Selectable* control) const {
    // Presses over no control hold an empty reference, which a null argument could otherwise
    // match.
    if (!control) return false;
    for (const Press& p : pressed_)
        if (p.control.Get() == control) return true;
    return false;
}

} // namespace engine
