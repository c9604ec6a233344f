// SDL2 game-controller rumble behind the game's haptics.
#include "app/window/ControllerRumble.h"

#include <algorithm>

namespace app {

ControllerRumble::ControllerRumble() {
    available_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (available_) OpenFirst();
}

ControllerRumble::~ControllerRumble() {
    if (controller_) SDL_GameControllerClose(controller_);
    if (available_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void ControllerRumble::OpenFirst() {
    for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i)
        if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
}

void ControllerRumble::Handle(const SDL_Event& event) {
    if (!available_) return;
    if (event.type == SDL_CONTROLLERDEVICEADDED && !controller_) OpenFirst();
    if (event.type == SDL_CONTROLLERDEVICEREMOVED && controller_ &&
        event.cdevice.which == SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_))) {
        SDL_GameControllerClose(controller_);
        controller_ = nullptr;
        OpenFirst();
    }
}

void ControllerRumble::Rumble(engine::HapticKind kind, float strength, std::uint32_t milliseconds) {
    if (!controller_) return;
    const auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF);
    // The light tap on the high-frequency motor only; the success pattern on both.
    const Uint16 low = kind == engine::HapticKind::Success ? level : 0;
    SDL_GameControllerRumble(controller_, low, level, milliseconds);
}

} // namespace app
