/*
 * Turns the pointer events of a frame into state that readers can query until the next Feed.
 * Attach hooks a source to the input phase, where each poll goes to Feed. Feed ages the previous
 * frame's state, applies carried events before new ones, holds back whatever would give a pointer
 * a second transition, and then raises the frame event. The query methods only read the shared
 * InputState, so they depend on Feed having run first.
 */
#include "platform/core/Input.h"

#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

struct InputState {
    std::vector<PointerEvent> carried; // transitions held back for the next frame
    std::vector<PointerEvent> applied;
    // Working lists of Feed, kept so that a frame with a press allocates nothing.
    std::vector<PointerEvent> batch;
    std::vector<int> transitioned, deferring; // pointer ids
    std::vector<Touch> touches;
    bool primaryHeld = false, primaryDown = false, primaryUp = false;
    bool backQueued = false, backDown = false;
    Vector2 primaryPosition;
};

InputState& State() {
    static InputState state;
    return state;
}

bool IsPrimary(int pointerId) { return pointerId == PointerEvent::kMouse || pointerId == 0; }

// The mouse and finger 0 share one button. A second Down while it is held, or an Up while it is
// not, moves the position but raises no edge.
void ApplyPrimary(InputState& st, const PointerEvent& e) {
    st.primaryPosition = e.position;
    if (e.type == PointerEventType::Down && !st.primaryHeld) {
        st.primaryHeld = true;
        st.primaryDown = true;
    } else if ((e.type == PointerEventType::Up || e.type == PointerEventType::Cancel) && st.primaryHeld) {
        st.primaryHeld = false;
        st.primaryUp = true;
    }
}

// Finished touches stay listed until the next StartFrame while their finger number may already be
// reused, so they must not match here.
Touch* HeldTouch(InputState& st, int fingerId) {
    for (Touch& t : st.touches)
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
    return nullptr;
}

void ApplyTouch(InputState& st, const PointerEvent& e, float dt) {
    Touch* t = HeldTouch(st, e.pointerId);
    if (e.type == PointerEventType::Down && !t) {
        st.touches.push_back({e.pointerId, e.position, {}, dt, TouchPhase::Began});
        return;
    }
    if (!t) return; // a move or lift of a finger we never saw go down
    // Adds up over the frame: moves from x 10 to 14 and then 20 give 4 + 6 = 10.
    t->deltaPosition = t->deltaPosition + (e.position - t->position);
    t->position = e.position;
    if (e.type == PointerEventType::Up) t->phase = TouchPhase::Ended;
    else if (e.type == PointerEventType::Cancel) t->phase = TouchPhase::Canceled;
    else if (t->phase == TouchPhase::Stationary && !(t->deltaPosition == Vector2{})) t->phase = TouchPhase::Moved;
}

// Touches that ended were readable for one whole frame and are dropped here; the rest start as
// stationary until an event says otherwise.
void StartFrame(InputState& st, float dt) {
    std::erase_if(st.touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : st.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
        t.deltaTime = dt;
    }
    st.primaryDown = st.primaryUp = false;
    st.applied.clear();
}

float DefaultScale(ScreenSize screen) {
    return Canvas::ScaleFactorFor(static_cast<float>(screen.width), static_cast<float>(screen.height), {1080, 1920},
                                  0.5f);
}

ScreenSize CurrentScreen() { return {Screen::width(), Screen::height()}; }

// Kept apart from InputState, so ResetStatics leaves its handlers subscribed.
Event<>& FrameEvent() {
    static Event<> event;
    return event;
}

const bool registered = StaticResets::Add(&Input::ResetStatics);

} // namespace

void Input::Feed(const std::vector<PointerEvent>& events, ScreenSize screen, float unscaledDt) {
    InputState& st = State();
    // Set before the frame event, so handlers convert positions with this frame's size.
    Screen::SetSize(screen.width, screen.height);
    StartFrame(st, unscaledDt);
    // Taking the flag clears it, which limits a queued back press to a single Feed.
    st.backDown = std::exchange(st.backQueued, false);
    if (events.empty() && st.carried.empty()) { // most frames: no finger moved
        FrameEvent().Invoke();
        return;
    }
    std::vector<PointerEvent>& batch = st.batch;
    // Carried events go in front of the new ones, keeping each pointer's order; the swap also
    // reuses both buffers.
    batch.swap(st.carried);
    st.carried.clear();
    batch.insert(batch.end(), events.begin(), events.end());
    st.transitioned.clear();
    st.deferring.clear();
    auto holds = [](const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    // A double tap arriving at once as Down, Up, Down, Up takes four frames: the first Down
    // applies and the other three are carried, then each later Feed releases one more. Moves do
    // not count as transitions, but a move behind a held-back Up waits too, or the pointer would
    // jump ahead of its own release. Other pointers are not delayed.
    for (const PointerEvent& e : batch) {
        bool transition = e.type != PointerEventType::Move;
        if (holds(st.deferring, e.pointerId) || (transition && holds(st.transitioned, e.pointerId))) {
            // Keep this pointer's order: everything after a held-back transition waits with it.
            if (!holds(st.deferring, e.pointerId)) st.deferring.push_back(e.pointerId);
            st.carried.push_back(e);
            continue;
        }
        if (transition && !holds(st.transitioned, e.pointerId)) st.transitioned.push_back(e.pointerId);
        if (IsPrimary(e.pointerId)) ApplyPrimary(st, e);
        // The mouse has a negative id and so never appears among the touches.
        if (e.pointerId >= 0) ApplyTouch(st, e, unscaledDt);
        st.applied.push_back(e);
    }
    batch.clear();
    FrameEvent().Invoke();
}

// The source is captured by reference and must outlive the returned subscription. The event list
// lives in the hook, so its storage is reused from frame to frame.
Subscription Input::Attach(Engine& engine, IInputSource& source) {
    return engine.AddPhaseHook(FramePhase::Input, [&source, events = std::vector<PointerEvent>{}]() mutable {
        events.clear();
        float dt = Time::unscaledDeltaTime();
        source.Poll(dt, events);
        Feed(events, source.screenSize(), dt);
    });
}

void Input::QueueBack() { State().backQueued = true; }
bool Input::GetBackDown() { return State().backDown; }

bool Input::GetMouseButtonDown(int button) { return button == 0 && State().primaryDown; }
bool Input::GetMouseButton(int button) { return button == 0 && State().primaryHeld; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && State().primaryUp; }

Vector3 Input::mousePosition() {
    Vector2 p = State().primaryPosition;
    return {p.x, p.y, 0};
}

Vector2 Input::mousePositionReference() {
    Vector3 p = mousePosition();
    return ScreenToReference({p.x, p.y});
}

int Input::touchCount() { return static_cast<int>(State().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = State().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) return {-1, {}, {}, 0, TouchPhase::Canceled};
    return touches[static_cast<std::size_t>(index)];
}

Vector2 Input::ScreenToReference(Vector2 p) { return ScreenToReference(p, CurrentScreen()); }
Vector2 Input::ReferenceToScreen(Vector2 p) { return ReferenceToScreen(p, CurrentScreen()); }
Vector2 Input::ScreenToReference(Vector2 p, ScreenSize screen) { return p * (1.0f / DefaultScale(screen)); }
Vector2 Input::ReferenceToScreen(Vector2 p, ScreenSize screen) { return p * DefaultScale(screen); }

// Refers to the live list, which the next Feed clears; copy it to keep events longer.
const std::vector<PointerEvent>& Input::frameEvents() { return State().applied; }

Event<>& Input::onFrameInput() { return FrameEvent(); }

void Input::ResetStatics() {
    // Also drops carried transitions and a queued back press, so nothing leaks into the next run.
    State() = InputState{};
    Screen::ResetStatics();
}

} // namespace engine
