#pragma once
// The pointer as the game reads it, once per frame: whether primary button went down, is held or
// went up in this frame, where the pointer is, and the touches with their phases. Input takes the
// frame's events from an IInputSource in the engine's input phase (Attach), so every reader in a
// frame sees the same values.
//
// Each pointer makes at most one transition (down or up) per frame: a press that goes down and up
// between two frames is seen going down in one frame and up in the next, so no tap is lost and
// "down this frame" and "up this frame" are never true together for one pointer.
// Mouse button 0 follows the mouse or the primary touch (finger 0); other buttons are never down.
// Positions are screen pixels from the lower-left corner, y up; reference positions are in units
// of the 1080 x 1920 canvas at the default width/height match.

#include "platform/core/Event.h"
#include "platform/core/IInputSource.h"
#include "platform/core/Math.h"
#include "platform/core/Screen.h"

#include <vector>

namespace engine {

class Engine;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition; // since the previous frame
    float deltaTime = 0;   // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // The last position of the mouse or primary touch (kept after release), z 0.
    static Vector3 mousePosition();
    static Vector2 mousePositionReference();

    // Touches down this frame, plus those that ended or were cancelled in it, in touching order.
    static int touchCount();
    // An index outside 0..touchCount()-1 gives a cancelled touch with fingerId -1.
    static Touch GetTouch(int index);

    // The back key (Esc on a desktop, a phone's back button): QueueBack() may be called at any time
    // between frames; GetBackDown() is true for the one frame that follows it.
    static void QueueBack();
    static bool GetBackDown();

    static int screenWidth() { return Screen::width(); }
    static int screenHeight() { return Screen::height(); }
    static Vector2 ScreenToReference(Vector2 screenPixels);
    static Vector2 ReferenceToScreen(Vector2 reference);
    // The same for a given screen (a script placing a tap before the first frame has run).
    static Vector2 ScreenToReference(Vector2 screenPixels, ScreenSize screen);
    static Vector2 ReferenceToScreen(Vector2 reference, ScreenSize screen);

    // Polls `source` at the input phase of every frame until the subscription goes away.
    [[nodiscard]] static Subscription Attach(Engine& engine, IInputSource& source);
    // One frame of input: the events since the previous frame, the screen size and the frame's
    // real time. Attach calls it; tests may call it directly.
    static void Feed(const std::vector<PointerEvent>& events, ScreenSize screen, float unscaledDt);
    // The events applied in the current frame, in order (transitions carried over included).
    static const std::vector<PointerEvent>& frameEvents();
    // Raised at the end of every Feed (the event system turns presses into clicks here).
    static Event<>& onFrameInput();

    static void ResetStatics();
};

} // namespace engine
