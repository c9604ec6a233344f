#pragma once
// What a front end built on the window's (the browser's) puts in place of the desktop's own
// pieces: its clipboard, where the game's haptics go, and where the layout printout is written.
// Each left empty keeps the desktop's: SDL's clipboard, the game controller's rumble, standard
// output (with --print-layout).

#include "platform/services/IHaptics.h"

#include <cstdint>
#include <functional>
#include <iosfwd>

namespace engine {
class IClipboard;
}

namespace app {

struct FrontEndHooks {
    // Not owned; must outlive the front end.
    engine::IClipboard* clipboard = nullptr;
    std::function<void(engine::HapticKind kind, float strength, std::uint32_t milliseconds)> haptics;
    // Not owned; the layout is printed there whenever it changes.
    std::ostream* layout = nullptr;
};

} // namespace app
