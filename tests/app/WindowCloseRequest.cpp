#include "WindowCloseRequest.h"

#ifdef EXTRUDER_TESTS_HAVE_X11
#include <X11/Xlib.h>

bool SendCloseRequest(const std::string& display, unsigned long window) {
    Display* x = XOpenDisplay(display.c_str());
    if (!x) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(x, window, False, NoEventMask, &event) != 0;
    XSync(x, False);
    XCloseDisplay(x);
    return sent;
}

bool CanSendCloseRequest() { return true; }
#else
bool SendCloseRequest(const std::string&, unsigned long) { return false; }
bool CanSendCloseRequest() { return false; }
#endif
