#include "app/window/WindowLossWatch.h"

#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <atomic>

#if defined(EXTRUDER_WINDOW_HAS_X11)
#include <X11/Xlib.h>
#endif

namespace app {
namespace {

std::atomic<bool> lost{false};

#if defined(EXTRUDER_WINDOW_HAS_X11)
unsigned long watchedWindow = 0;
XErrorHandler previous = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
    const bool gone = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (gone && error->resourceid == watchedWindow) {
        if (!lost.exchange(true)) engine::Log::Warning("the window was destroyed from outside; quitting in order");
        return 0;
    }
    return previous ? previous(display, error) : 0;
}
#endif

} // namespace

WindowLossWatch::WindowLossWatch() {
    lost = false;
#if defined(EXTRUDER_WINDOW_HAS_X11)
    watchedWindow = 0;
    previous = XSetErrorHandler(&OnXError);
    installed_ = true;
#endif
}

void WindowLossWatch::Watch(SDL_Window* window) {
#if defined(EXTRUDER_WINDOW_HAS_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) watchedWindow = info.info.x11.window;
#else
    (void)window;
#endif
}

WindowLossWatch::~WindowLossWatch() {
#if defined(EXTRUDER_WINDOW_HAS_X11)
    if (installed_) XSetErrorHandler(previous);
#endif
}

bool WindowLossWatch::Lost() { return lost; }

} // namespace app
