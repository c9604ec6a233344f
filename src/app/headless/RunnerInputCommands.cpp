// The runner's pointer and interface commands. Taps and drags go through the scripted pointer,
// so the event system sees them as a finger would; presses and toggles reach the named element in
// the input phase of the frame they run in, where the event system's own clicks run, so their
// effects (and store writes) belong to that frame.
#include "app/headless/HeadlessRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/NearestName.h"
#include "platform/core/ScriptedInputSource.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIRegistry.h"

#include <charconv>
#include <ostream>

namespace app {
namespace {

// A drag of more than an hour is a typo, and its frames would not end.
constexpr double kMaxDragSeconds = 3600;

float Coordinate(const std::string& text, const char* what) {
    auto v = ParseNumber(text);
    if (!v) throw CommandError(std::string(what) + " must be a number in reference units, not \"" + text + "\"");
    return static_cast<float>(*v);
}

// A finger is on the screen: the reference area, 1080 x 1920 from the lower-left corner.
engine::Vector2 ReferencePoint(const std::string& x, const std::string& y) {
    const engine::Vector2 p{Coordinate(x, "X"), Coordinate(y, "Y")};
    if (p.x < 0 || p.x > 1080 || p.y < 0 || p.y > 1920)
        throw CommandError("the point (" + x + ", " + y + ") is off the screen (0..1080, 0..1920)");
    return engine::Input::ReferenceToScreen(p);
}

// "; did you mean Upgrade.Count?" when a button or toggle of the game (shown or not) is
// named nearly so; nothing when none is near.
std::string NearestControl(const std::string& name) {
    std::vector<std::string> names;
    for (const engine::Selectable* control : engine::UIRegistry::Controls(true))
        names.push_back(control->gameObject().name());
    // The first frames load the game's scenes: nothing is there to press yet.
    if (names.empty()) return "; the game has no buttons yet (it loads in its first frames: advance a little first)";
    const std::string nearest = engine::NearestName::Likely(name, names);
    return nearest.empty() || nearest == name ? "" : "; did you mean " + nearest + "?";
}

} // namespace

void HeadlessRunner::RunUntilPointerIdle() {
    // A tap is two frames and a drag its length plus one; the cap only guards against a source
    // that never settles.
    const long long cap = static_cast<long long>(kMaxDragSeconds / options_.step) + 10;
    for (long long i = 0; i < cap && app_ && !Pointer().idle(); ++i) RunFrames(1);
}

void HeadlessRunner::Tap(const Args& args) {
    if (args.size() == 1) throw CommandError("give both X and Y, or neither for a spot over the board");
    const engine::Vector2 at = args.empty() ? engine::Input::ReferenceToScreen(kDefaultTapSpot)
                                            : ReferencePoint(args[0], args[1]);
    Pointer().Tap(at);
    tapAt_ = at;
    tapArgs_ = &args;
    RunUntilPointerIdle();
    tapAt_.reset();
}

// A tap is meant for the board, and one that lands on a panel boosts nothing: the state alone
// would not tell a script's author why the knife stays slow. The check runs where the event
// system meets the pointer going down, so it sees the interface the tap meets (the loading
// cover of the first frames included).
void HeadlessRunner::WarnIfTapCovered() {
    if (!tapAt_) return;
    const engine::Vector2 at = *tapAt_;
    tapAt_.reset();
    const engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return;
    events->RaycastAll(engine::PointerEventData{at}, tapHits_);
    if (tapHits_.empty() || !tapHits_.front().gameObject) return;
    const std::string& element = tapHits_.front().gameObject->name();
    if (tapCovers_.contains(element)) return;
    tapCovers_.insert(element);
    if (line_) err_ << "line " << line_->number << " (" << line_->text << "): ";
    err_ << "tap at ";
    if (tapArgs_ && tapArgs_->size() == 2) err_ << (*tapArgs_)[0] << ' ' << (*tapArgs_)[1];
    else err_ << kDefaultTapSpot.x << ' ' << kDefaultTapSpot.y;
    err_ << " landed on \"" << element << "\" (an interface element), not on the board\n";
    err_.flush();
}

void HeadlessRunner::Drag(const Args& args) {
    const engine::Vector2 from = ReferencePoint(args[0], args[1]);
    const engine::Vector2 to = ReferencePoint(args[2], args[3]);
    auto seconds = ParseDuration(args[4]);
    if (!seconds || *seconds > kMaxDragSeconds)
        throw CommandError("SECONDS must be a duration from 0 to an hour, not \"" + args[4] + "\"");
    Pointer().Drag(from, to, static_cast<float>(*seconds));
    RunUntilPointerIdle();
}

void HeadlessRunner::Press(const Args& args) {
    const std::string name = args[0];
    RunFrameWithInput(name, [name] { return engine::UIRegistry::Press(name); });
}

void HeadlessRunner::Toggle(const Args& args) {
    auto on = ParseOnOff(args[1]);
    if (!on) throw CommandError("the value must be on or off, not \"" + args[1] + "\"");
    const std::string name = args[0];
    RunFrameWithInput(name, [name, value = *on] { return engine::UIRegistry::SetToggle(name, value); });
}

void HeadlessRunner::Slider(const Args& args) {
    float value = 0;
    const std::string& text = args[1];
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !(value >= 0.0f && value <= 1.0f))
        throw CommandError("the value must be a number from 0 to 1, not \"" + text + "\"");
    const std::string name = args[0];
    RunFrameWithInput(name, [name, value] { return engine::UIRegistry::SetSlider(name, value); });
}

void HeadlessRunner::RunFrameWithInput(const std::string& name, std::function<engine::PressResult()> act) {
    engine::PressResult result = engine::PressResult::Missing;
    {
        engine::Subscription hook = Game().Engine().AddPhaseHook(engine::FramePhase::Input, [&] { result = act(); });
        RunFrames(1);
    }
    if (result == engine::PressResult::Missing)
        throw CommandError("\"" + name + "\": " + engine::UIRegistry::Describe(result) + NearestControl(name));
    if (result != engine::PressResult::Done)
        throw CommandError("\"" + name + "\": " + engine::UIRegistry::Describe(result));
}

engine::ScriptedInputSource& HeadlessRunner::Pointer() {
    if (!pointer_) throw CommandError("the game has quit");
    return *pointer_;
}

} // namespace app
