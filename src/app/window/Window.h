#pragma once
// The desktop window: an SDL2 window with an OpenGL 3.3 core context, resizable, portrait by
// default. Owns SDL's video subsystem for its lifetime; one exists at a time. The constructor
// throws std::runtime_error naming what SDL could not do (no display, no GL 3.3).

#include <SDL.h>

namespace app {

struct WindowSettings {
    int width = 540;
    int height = 960;
    bool vsync = true;
    const char* title = "Extruder";
};

class Window {
public:
    explicit Window(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdl() const { return window_; }
    SDL_GLContext glContext() const { return context_; }
    void DrawableSize(int& width, int& height) const;
    void WindowSize(int& width, int& height) const;
    void SwapBuffers();

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

} // namespace app
