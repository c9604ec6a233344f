#pragma once
// A scripted pointer for the headless runner and tests: a finger (or the mouse) that goes down,
// moves and goes up when told. Calls queue actions that the next polls deliver: PointerDown,
// MoveTo and PointerUp all arrive at the next frame (Input spreads a down and an up over two
// frames); Tap is down in the next frame and up in the one after; Drag goes down at its start,
// moves a step each frame over the given seconds of real time, reaches its end, and goes up in
// the frame after. Queued actions run one after another.

#include "platform/core/IInputSource.h"

#include <cstddef>
#include <vector>

namespace engine {

class ScriptedInputSource : public IInputSource {
public:
    explicit ScriptedInputSource(ScreenSize screen = {}, int pointerId = 0);

    void SetScreenSize(ScreenSize s) { screen_ = s; }
    void PointerDown(Vector2 screenPixels);
    void MoveTo(Vector2 screenPixels);
    void PointerUp();
    void PointerUp(Vector2 screenPixels);
    void Cancel();
    void Tap(Vector2 screenPixels);
    void Drag(Vector2 from, Vector2 to, float seconds);

    // Nothing left to deliver.
    bool idle() const { return next_ == queue_.size(); }
    // Whether the pointer is down after everything delivered so far.
    bool held() const { return held_; }
    Vector2 position() const { return position_; }

    void Poll(float unscaledDt, std::vector<PointerEvent>& out) override;
    ScreenSize screenSize() const override { return screen_; }

private:
    struct Step {
        enum class Kind { Event, FrameBreak, Glide } kind = Kind::Event;
        PointerEvent event;
        Vector2 from, to;
        float seconds = 0, elapsed = 0;
        bool atCurrent = false; // use the pointer's position when delivered
    };
    void Push(PointerEventType type, Vector2 p, bool atCurrent = false);
    void Break();
    void Emit(PointerEvent e, std::vector<PointerEvent>& out);
    void PopFront();

    ScreenSize screen_;
    int pointerId_;
    // Steps from next_ on are still to come; emptied once all are delivered, keeping its room,
    // so the runner's taps allocate nothing (a deque gives back its blocks as it drains).
    std::vector<Step> queue_;
    std::size_t next_ = 0;
    bool held_ = false;
    Vector2 position_;
};

} // namespace engine
