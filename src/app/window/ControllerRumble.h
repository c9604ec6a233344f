#pragma once
// The window's haptics: the first game controller plugged in rumbles for each haptic the game
// plays (CountingHaptics hands them over through its rumble hook; the vibration switch already
// stops them before they get here). Without a controller, or when SDL has no controller
// support here, haptics are only counted. Opens SDL's controller subsystem for its lifetime.

#include "platform/services/IHaptics.h"

#include <SDL.h>

#include <cstdint>

namespace app {

class ControllerRumble {
public:
    ControllerRumble();
    ~ControllerRumble();
    ControllerRumble(const ControllerRumble&) = delete;
    ControllerRumble& operator=(const ControllerRumble&) = delete;

    // Controllers coming and going.
    void Handle(const SDL_Event& event);
    void Rumble(engine::HapticKind kind, float strength, std::uint32_t milliseconds);

private:
    void OpenFirst();

    bool available_ = false;
    SDL_GameController* controller_ = nullptr;
};

} // namespace app
