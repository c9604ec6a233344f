#include "frame/InputManager.h"

#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/core/StaticResets.h"

#include <cmath>

namespace {
const bool registered = engine::StaticResets::Add(&InputManager::ResetStatics);
}

void InputManager::Start() { TakeScreenSize(); }

void InputManager::TakeScreenSize() {
    screenRes = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

engine::Vector2 InputManager::PointerPosition() {
    const engine::Vector3 p = engine::Input::mousePosition();
    return {p.x, p.y};
}

void InputManager::Update() {
    using engine::Input;
    if (Input::GetMouseButtonDown(0)) {
        // A window may have been resized since the last drag: measure each drag on its own screen.
        TakeScreenSize();
        current = previous = PointerPosition();
    } else if (Input::GetMouseButton(0)) {
        previous = current;
        current = PointerPosition();
        delta_ = {(current.x - previous.x) / screenRes.x, (current.y - previous.y) / screenRes.y};
        deltaX_ = delta_.x;
        if (threshHold < std::fabs(deltaX_)) onMouseSlideEnough.Invoke(deltaX_);
    } else if (Input::GetMouseButtonUp(0)) {
        onMouseUp.Invoke();
    }
}

void InputManager::ResetStatics() {
    threshHold = 0.01f;
    onMouseUp.Clear();
    onMouseSlideEnough.Clear();
    delta_ = {};
    deltaX_ = 0;
}
