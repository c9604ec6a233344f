/*
 * Decides at two moments whether a panel may open: in Open, when the request arrives, and in
 * Update, for requests that had to wait. Both go through IsClear, which weighs this frame's input,
 * the open ModalPanels and the time of the last press. The queue is class-level, while the
 * instance pointer only tells Open whether a component exists to drain it.
 */
#include "frame/PanelQueue.h"

#include "frame/ModalPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Time.h"
#include "platform/ui/UIRegistry.h"

#include <algorithm>
#include <exception>

namespace {
const bool registered = engine::StaticResets::Add(&PanelQueue::ResetStatics);

bool Alive(const engine::Ref<engine::Component>& owner) {
    const engine::Component* c = owner.Get();
    return c && c->gameObject().activeInHierarchy();
}
} // namespace

void PanelQueue::ResetStatics() {
    instance = nullptr;
    waiting.clear();
    asked = 0;
    // Far enough in the past that the quiet time has already run out before the first press.
    lastPress = -1e300;
}

const char* PanelQueue::Name(Kind kind) {
    switch (kind) {
    case Kind::Offline: return "offline";
    case Kind::FirstTime: return "first_time";
    case Kind::Missions: return "missions";
    case Kind::Popup: return "popup";
    case Kind::Review: return "review";
    }
    return "?";
}

void PanelQueue::Awake() { instance = this; }

void PanelQueue::OnDestroy() {
    // A newer queue may have taken over in Awake; its pointer must survive this one's destruction.
    if (instance == this) instance = nullptr;
}

bool PanelQueue::PressedThisFrame() {
    if (engine::Input::GetBackDown()) return true;
    const auto& events = engine::Input::frameEvents();
    // Plain pointer movement is not a press and does not restart the quiet time.
    return std::any_of(events.begin(), events.end(),
                       [](const engine::PointerEvent& e) { return e.type != engine::PointerEventType::Move; });
}

bool PanelQueue::IsClear() {
    if (PressedThisFrame() || ModalPanel::AnyOpen()) return false;
    const double last = std::max(lastPress, engine::UIRegistry::LastPressTime());
    // After a press at 10.0 the way is still blocked at 10.4 and clear from 10.5.
    return engine::Time::unscaledTime() - last >= kQuietAfterPress;
}

void PanelQueue::Open(Kind kind, engine::Ref<engine::Component> owner, std::function<void()> open) {
    // The list must be empty too, or a new request could overtake those already waiting.
    if (!instance || (waiting.empty() && IsClear())) {
        open();
        return;
    }
    waiting.push_back({kind, asked++, std::move(owner), std::move(open)});
    // Stable, so requests of one kind keep their order of arrival: Popup, Review, then Missions
    // becomes Missions, Popup, Review.
    std::stable_sort(waiting.begin(), waiting.end(), [](const Opening& a, const Opening& b) { return a.kind < b.kind; });
}

bool PanelQueue::IsWaiting(Kind kind) {
    return std::any_of(waiting.begin(), waiting.end(), [kind](const Opening& o) { return o.kind == kind; });
}

std::vector<PanelQueue::Kind> PanelQueue::Waiting() {
    std::vector<Kind> kinds;
    for (const Opening& o : waiting) kinds.push_back(o.kind);
    return kinds;
}

void PanelQueue::Update() {
    if (engine::Input::GetBackDown()) ModalPanel::PressBack();
    if (PressedThisFrame()) lastPress = engine::Time::unscaledTime();
    // Dropped before the opening step, so no callback runs for an owner that is gone or inactive.
    std::erase_if(waiting, [](const Opening& o) { return !Alive(o.owner); });
    if (!waiting.empty() && IsClear()) OpenNext();
}

// One a frame: the panel it opens holds the rest back until it closes. An opening that turns
// out to show nothing (its reason has passed) lets the next one go in the same frame.
void PanelQueue::OpenNext() {
    while (!waiting.empty() && IsClear()) {
        Opening next = std::move(waiting.front());
        // Taken off the list before it runs, since the callback may itself call Open and change
        // the list; a failed opening is therefore not retried.
        waiting.erase(waiting.begin());
        try {
            next.open();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("panels: opening the ") + Name(next.kind) + " panel failed: " + e.what());
        }
    }
}
