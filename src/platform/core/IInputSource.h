#pragma once
// Where the pointer comes from: the window turns SDL mouse and finger events into PointerEvents,
// the headless runner and tests script them (ScriptedInputSource). Input polls the source once
// per frame in the engine's input phase.
//
// Positions are screen pixels from the lower-left corner, y up (the window flips SDL's top-down y
// and scales its normalised finger positions to pixels). The mouse is pointer kMouse;
// fingers are numbered from 0 in the order they touched (a lifted finger's number is reused),
// and finger 0 is the primary touch that also drives mouse button 0, as on a phone.

#include "platform/core/Math.h"

#include <vector>

namespace engine {

enum class PointerEventType { Down, Move, Up, Cancel };

struct PointerEvent {
    static constexpr int kMouse = -1;
    PointerEventType type = PointerEventType::Move;
    int pointerId = kMouse;
    Vector2 position;
};

struct ScreenSize {
    int width = 1080;
    int height = 1920;
};

class IInputSource {
public:
    virtual ~IInputSource() = default;
    // Appends, in order, what the pointers did since the previous poll; `unscaledDt` is this
    // frame's real time step (scripted drags move by it).
    virtual void Poll(float unscaledDt, std::vector<PointerEvent>& out) = 0;
    virtual ScreenSize screenSize() const = 0;
};

} // namespace engine
