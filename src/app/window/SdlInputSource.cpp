// SDL2 platform layer of the pointer: implements engine::IInputSource over SDL's mouse and
// touch-finger events.
#include "app/window/SdlInputSource.h"

namespace app {

using engine::PointerEvent;
using engine::PointerEventType;
using engine::Vector2;

void SdlInputSource::SetViewport(const Viewport& viewport, int windowW, int windowH, int drawableW, int drawableH) {
    viewport_ = viewport;
    windowW_ = windowW > 0 ? windowW : 1;
    windowH_ = windowH > 0 ? windowH : 1;
    drawableW_ = drawableW > 0 ? drawableW : 1;
    drawableH_ = drawableH > 0 ? drawableH : 1;
}

Vector2 SdlInputSource::FromWindowPoint(float x, float y) const {
    const float px = x * static_cast<float>(drawableW_) / static_cast<float>(windowW_);
    const float pyDown = y * static_cast<float>(drawableH_) / static_cast<float>(windowH_);
    const float pyUp = static_cast<float>(drawableH_) - pyDown;
    return {px - static_cast<float>(viewport_.x), pyUp - static_cast<float>(viewport_.y)};
}

void SdlInputSource::Push(PointerEventType type, int pointer, Vector2 at) {
    pending_.push_back(PointerEvent{type, pointer, at});
}

void SdlInputSource::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        Push(PointerEventType::Move, PointerEvent::kMouse,
             FromWindowPoint(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        HandleMouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN);
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleFinger(event.tfinger);
        return;
    default:
        return;
    }
}

void SdlInputSource::HandleMouseButton(const SDL_MouseButtonEvent& e, bool down) {
    if (e.which == SDL_TOUCH_MOUSEID || e.button != SDL_BUTTON_LEFT) return;
    const Vector2 at = FromWindowPoint(static_cast<float>(e.x), static_cast<float>(e.y));
    if (down) {
        if (pressesBlocked_ || mouseHeld_) return;
        mouseHeld_ = true;
        Push(PointerEventType::Down, PointerEvent::kMouse, at);
    } else if (mouseHeld_) {
        mouseHeld_ = false;
        Push(PointerEventType::Up, PointerEvent::kMouse, at);
    }
}

int SdlInputSource::FingerNumber(SDL_FingerID id, bool allocate) {
    auto it = fingers_.find(id);
    if (it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    int n = 0;
    while (fingerPositions_.count(n)) ++n;
    fingers_[id] = n;
    return n;
}

void SdlInputSource::HandleFinger(const SDL_TouchFingerEvent& e) {
    // Finger positions are fractions of the window.
    const Vector2 at = FromWindowPoint(e.x * static_cast<float>(windowW_), e.y * static_cast<float>(windowH_));
    const bool down = e.type == SDL_FINGERDOWN;
    if (down && pressesBlocked_) return;
    const int n = FingerNumber(e.fingerId, down);
    if (n < 0) return; // a finger that went down while presses were blocked
    if (down) {
        fingerPositions_[n] = at;
        Push(PointerEventType::Down, n, at);
    } else if (e.type == SDL_FINGERMOTION) {
        fingerPositions_[n] = at;
        Push(PointerEventType::Move, n, at);
    } else {
        fingers_.erase(e.fingerId);
        fingerPositions_.erase(n);
        Push(PointerEventType::Up, n, at);
    }
}

void SdlInputSource::CancelAll() {
    if (mouseHeld_) {
        mouseHeld_ = false;
        pending_.push_back(PointerEvent{PointerEventType::Cancel, PointerEvent::kMouse, {}});
    }
    for (const auto& [n, at] : fingerPositions_) Push(PointerEventType::Cancel, n, at);
    fingers_.clear();
    fingerPositions_.clear();
}

void SdlInputSource::Poll(float, std::vector<PointerEvent>& out) {
    out.insert(out.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

} // namespace app
