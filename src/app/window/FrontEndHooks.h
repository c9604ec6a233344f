#pragma once
// What a front end built on the window's (the browser's) puts in place of the desktop's own
// pieces: its clipboard, where the game's haptics go, where the layout printout is written and
// what plays the game's sound. Each left empty keeps the desktop's: SDL's clipboard, the game
// controller's rumble, standard output (with --print-layout), SDL_mixer (none in the browser).

#include "platform/services/IHaptics.h"

#include <cstdint>
#include <functional>
#include <iosfwd>

namespace engine {
class IAudio;
class IClipboard;
} // namespace engine

namespace app {

struct FrontEndHooks {
    // Not owned; must outlive the front end.
    engine::IClipboard* clipboard = nullptr;
    std::function<void(engine::HapticKind kind, float strength, std::uint32_t milliseconds)> haptics;
    // Not owned; the layout is printed there whenever it changes.
    std::ostream* layout = nullptr;
    // Not owned; must outlive the front end.
    engine::IAudio* audio = nullptr;
};

} // namespace app
