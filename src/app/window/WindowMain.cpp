#include "app/window/WindowMain.h"

#include "app/game/ExitCode.h"
#include "app/game/FrontEndStart.h"
#include "app/window/WindowFrontEnd.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>

namespace app {
namespace {

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// Without a display SDL finds no video device it can use and the game would play on with no
// window at all; a chosen SDL_VIDEODRIVER is the player's own business.
bool HasDisplay() { return Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("SDL_VIDEODRIVER"); }

} // namespace

int WindowMain(int argc, const char* const* argv) {
    // Set up: options, the display, the data folder.
    auto start = StartFrontEnd<WindowOptions>(argc, argv);
    if (!start.options) return start.exitCode;
    const WindowOptions& options = *start.options;
    if (!HasDisplay()) {
        std::cerr << "extruder: no display to open the window on (DISPLAY is not set); "
                     "play without one with --headless\n";
        return exit_code::kCouldNotRun;
    }
    // A window that cannot be made (no OpenGL 3.3) could not run; a stray exception later ends
    // the run with a message instead of an abort.
    std::unique_ptr<WindowFrontEnd> frontEnd;
    try {
        frontEnd = std::make_unique<WindowFrontEnd>(options, start.folder);
    } catch (const std::exception& e) {
        std::cerr << "extruder: " << e.what() << '\n';
        return exit_code::kCouldNotRun;
    }
    try {
        return frontEnd->Run();
    } catch (const std::exception& e) {
        std::cerr << "extruder: " << e.what() << '\n';
        return exit_code::kFailed;
    }
}

} // namespace app
