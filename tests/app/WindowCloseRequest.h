#pragma once
// What a window manager sends when the player closes a window: a WM_PROTOCOLS client message
// carrying WM_DELETE_WINDOW. Xvfb has no window manager (and xdotool's windowclose destroys the
// window instead), so the tests send it themselves. Xlib stays inside WindowCloseRequest.cpp (its
// macros clash with GoogleTest); without Xlib's headers nothing can be sent.

#include <string>

// True when the request reached the X server of `display` (":N").
bool SendCloseRequest(const std::string& display, unsigned long window);
bool CanSendCloseRequest();
