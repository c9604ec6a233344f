/*
 * Finds interface elements by object name in the current engine and works controls by name,
 * without going through pointer events. Press, SetToggle and SetSlider follow one sequence: look
 * the control up, let Check report the first obstacle, and only on Done record the time and act.
 * With no current engine the lookups give null or an empty list, so those three answer Missing.
 */
#include "platform/ui/UIRegistry.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawOrderCache.h"
#include "platform/core/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/core/StaticResets.h"
#include "platform/ui/Text.h"
#include "platform/core/Time.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

#include <limits>
#include <vector>

namespace engine {

namespace {

template <class T> T* FindNamed(std::string_view name, bool includeInactive) {
    if (!Engine::HasCurrent()) return nullptr;
    // When several objects share the name, the first in FindAll's order wins.
    for (T* t : Engine::Current().FindAll<T>(includeInactive))
        if (t->gameObject().name() == name) return t;
    return nullptr;
}

// The active control of that name if there is one, else an inactive one (to say why not).
template <class T> T* FindForPress(std::string_view name) {
    if (T* t = FindNamed<T>(name, false)) return t;
    return FindNamed<T>(name, true);
}

// The order of the tests picks the answer when several apply: a disabled control under a closed
// canvas is Inactive, not Hidden. Null has to come first because the later tests dereference the
// control.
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
    // The cache's list is valid only until its next call, so the pointers are copied into a vector
    // the caller owns.
    const std::vector<DrawnGraphic>& drawn = DrawOrderCache::Shown();
    std::vector<Graphic*> out;
    out.reserve(drawn.size());
    for (const DrawnGraphic& d : drawn) out.push_back(d.graphic);
    return out;
}

namespace {
double& LastPress() {
    // Minus infinity stands for no press yet: the time since the last press then works out as
    // infinite, not as a small number just after the start.
    static double last = -std::numeric_limits<double>::infinity();
    return last;
}
// Initialising this constant is what registers the reset; its value is not read here.
const bool registeredReset = StaticResets::Add(&UIRegistry::ResetStatics);
} // namespace

double UIRegistry::LastPressTime() { return LastPress(); }
void UIRegistry::ResetStatics() { LastPress() = -std::numeric_limits<double>::infinity(); }

PressResult UIRegistry::Press(std::string_view name) {
    Selectable* s = FindForPress<Selectable>(name);
    PressResult r = Check(s);
    if (r == PressResult::Done) {
        // Recorded before the click, so a listener that asks for LastPressTime already gets this
        // press.
        LastPress() = Time::unscaledTime();
        // Click carries no screen point, so a slider pressed this way steps by kPressStep.
        s->Click();
    }
    return r;
}

PressResult UIRegistry::SetToggle(std::string_view name, bool on) {
    Toggle* t = FindForPress<Toggle>(name);
    PressResult r = Check(t);
    if (r == PressResult::Done) {
        LastPress() = Time::unscaledTime();
        // SetIsOn does not look at interactable itself, so Check above is the guard. A toggle
        // already in the wanted state still gives Done and a new press time, but no notification.
        t->SetIsOn(on);
    }
    return r;
}

PressResult UIRegistry::SetSlider(std::string_view name, float value) {
    Slider* slider = FindForPress<Slider>(name);
    PressResult r = Check(slider);
    if (r == PressResult::Done) {
        LastPress() = Time::unscaledTime();
        // SetValue clamps, so asking for 1.5 leaves the slider at 1 and still returns Done.
        slider->SetValue(value);
    }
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
    // Reached only by a value that matches no case above.
    return "unknown";
}

} // namespace engine
