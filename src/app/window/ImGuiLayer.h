#pragma once
// Dear ImGui for the window: the context with its SDL2 platform backend and OpenGL 3 renderer
// backend. Created after the window and its GL context, destroyed before them. The interface
// and the debug console draw between BeginFrame() and Render().

#include <SDL.h>

namespace app {

class Window;

class ImGuiLayer {
public:
    explicit ImGuiLayer(Window& window);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    void ProcessEvent(const SDL_Event& event);
    // Whether the pointer is over one of ImGui's own windows (the console), as of the last frame.
    bool WantsMouse() const;
    bool WantsKeyboard() const;
    void BeginFrame();
    void Render();
};

} // namespace app
