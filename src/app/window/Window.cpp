// SDL2 platform layer of the window: video subsystem, window and OpenGL 3.3 core context (the
// canvas and a WebGL 2 context in the browser), vsync.
#include "app/window/Window.h"

#include "platform/core/Log.h"

#include <stdexcept>
#include <string>

namespace app {
namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

void RequestCoreContext() {
#if defined(__EMSCRIPTEN__)
    // In the browser: WebGL 2, which SDL offers as OpenGL ES 3.0 on the page's canvas.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

} // namespace

Window::Window(const WindowSettings& s) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) Fail("cannot start SDL's video");
    RequestCoreContext();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(s.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width, s.height, flags);
    if (!window_) {
        SDL_Quit();
        Fail("cannot open a window");
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        SDL_DestroyWindow(window_);
        SDL_Quit();
        Fail("cannot get an OpenGL 3.3 core context");
    }
    SDL_GL_MakeCurrent(window_, context_);
    // Adaptive sync first, then plain vsync; a driver that refuses both simply runs uncapped.
    if (s.vsync && SDL_GL_SetSwapInterval(-1) != 0 && SDL_GL_SetSwapInterval(1) != 0)
        engine::Log::Warning(std::string("vsync is not available: ") + SDL_GetError());
    if (!s.vsync) SDL_GL_SetSwapInterval(0);
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

void Window::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }
void Window::WindowSize(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }
void Window::SwapBuffers() { SDL_GL_SwapWindow(window_); }

} // namespace app
