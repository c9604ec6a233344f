#pragma once
// The pointer of the desktop window: SDL mouse and finger events turned into the engine's
// PointerEvents. The window loop hands it every SDL event (Handle) and, whenever the window
// changes, where the game is shown (SetViewport); Input polls it once per frame.
//
// Positions become viewport pixels from the lower-left corner, y up: SDL counts window points
// from the top, so y is flipped, HiDPI points are scaled to pixels, and the letterbox offset is
// taken off. The left mouse button is the mouse pointer; fingers get the lowest free number
// (0 first, a lifted finger's number is reused); the mouse events SDL makes up from touches are
// dropped so a touch is not seen twice. Losing focus cancels whatever is held.

#include "app/window/Viewport.h"
#include "platform/core/IInputSource.h"

#include <SDL.h>

#include <map>
#include <vector>

namespace app {

class SdlInputSource : public engine::IInputSource {
public:
    // `windowW` x `windowH` is the window in SDL's points, `drawableW` x `drawableH` in pixels.
    void SetViewport(const Viewport& viewport, int windowW, int windowH, int drawableW, int drawableH);
    // While set (the pointer is over the debug console), presses do not reach the game.
    void SetPressesBlocked(bool blocked) { pressesBlocked_ = blocked; }

    void Handle(const SDL_Event& event);
    void CancelAll();

    void Poll(float unscaledDt, std::vector<engine::PointerEvent>& out) override;
    engine::ScreenSize screenSize() const override { return {viewport_.width, viewport_.height}; }

private:
    void HandleMouseButton(const SDL_MouseButtonEvent& e, bool down);
    void HandleFinger(const SDL_TouchFingerEvent& e);
    engine::Vector2 FromWindowPoint(float x, float y) const;
    int FingerNumber(SDL_FingerID id, bool allocate);
    void Push(engine::PointerEventType type, int pointer, engine::Vector2 at);

    Viewport viewport_;
    int windowW_ = 1, windowH_ = 1, drawableW_ = 1, drawableH_ = 1;
    bool pressesBlocked_ = false;
    bool mouseHeld_ = false;
    std::map<SDL_FingerID, int> fingers_;
    std::map<int, engine::Vector2> fingerPositions_;
    std::vector<engine::PointerEvent> pending_;
};

} // namespace app
