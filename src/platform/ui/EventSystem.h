#pragma once
// The interface's event system: finds what lies under a screen point and turns pointer presses
// into clicks. One lives in the main scene (on an object named "EventSystem"); the most recently
// enabled one is current().
//
// Ray cast: every shown graphic with raycastTarget, under a canvas, whose screen rectangle holds the point, topmost
// first (higher canvas order first; within one order, later in the hierarchy first).
//
// Clicks: each frame, right after Input has taken the frame's pointer events, the current event
// system walks them in order. A pointer that goes down over a control (the nearest Button or
// Toggle at or above the topmost hit) and comes up over the same control clicks it; anything
// else (up elsewhere, cancel, the control gone) clicks nothing. Clicks thus run in the input
// phase, before the frame's Updates, for the mouse, touches and the runner's taps alike.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

#include <vector>

namespace engine {

class Graphic;
class Selectable;
struct PointerEvent;

struct PointerEventData {
    Vector2 position; // screen pixels
};

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    int sortingOrder = 0;
    int depth = 0; // place in the draw order (UIRegistry::DrawOrder), higher is nearer the top
    Vector2 screenPosition;
};

class EventSystem : public Component {
public:
    static EventSystem* current();
    ~EventSystem() override;

    void OnEnable() override;
    void OnDisable() override;

    // Fills `results` (cleared first) with the hits under the record's position, topmost first.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // Whether the current pointer (mouse, or the first touch) is over any hit-able element.
    bool IsPointerOverGameObject() const;

    // Whether a pointer is down on `control` and not yet released (drawn pressed).
    bool IsHeldDown(const Selectable* control) const;
    // The control a press at this point would reach, or null.
    Selectable* ControlAt(Vector2 screenPoint) const;
    // Handles one frame's pointer events (called from the input phase; public for tests).
    void ProcessPointerEvents(const std::vector<PointerEvent>& events);

    // A press that came up over the control it went down on while that control could not be
    // pressed (an upgrade the player cannot afford): the game answers it with a sound.
    Event<Selectable&> onRefusedPress;

private:
    static inline std::vector<EventSystem*> enabled_; // in enabling order; the last is current
    Subscription inputHook_;
    struct Press {
        int pointerId;
        Ref<Selectable> control;
    };
    // The controls pressed and not yet released, one per pointer (a short list, kept between
    // presses so that a tap allocates nothing).
    std::vector<Press> pressed_;
    std::vector<Press>::iterator PressOf(int pointerId);
};

} // namespace engine
