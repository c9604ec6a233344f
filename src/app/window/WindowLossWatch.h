#pragma once
// Notices the window being destroyed from outside (`xdotool windowclose`, a crashed window
// manager) instead of asked to close. Xlib's default answer to the errors that follow is to end
// the process at once, losing the frame's writes and the quit's backup; while a watch stands the
// errors about our own window are noted instead, and Lost() tells the loop to quit in order.
// Errors about anything else still go to the handler that was there before. Made before SDL
// starts its video: SDL keeps the handler it finds and puts it back when it quits, so the errors
// of destroying the lost window at the end come here too. Without Xlib (a build without its
// headers, or a display that is not X11) nothing is watched.

struct SDL_Window;

namespace app {

class WindowLossWatch {
public:
    WindowLossWatch();
    ~WindowLossWatch();
    WindowLossWatch(const WindowLossWatch&) = delete;
    WindowLossWatch& operator=(const WindowLossWatch&) = delete;

    // From now on errors about this window mean it is lost.
    void Watch(SDL_Window* window);
    // True once the X server reported our window gone.
    static bool Lost();

private:
    bool installed_ = false;
};

} // namespace app
