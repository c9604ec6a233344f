#pragma once
// The desktop front end: one window showing one run of the game (GameApp) — the 3D board from
// the main camera, the interface over it, the debug console in debug mode — with the pointer
// from SDL. Interactive runs step the game by the real time between frames on the system clock;
// the screenshot mode steps it at a fixed 1/60 s on a device clock that moves with the frames,
// starts play with one tap over the board, and writes a PNG after the set time.
//
// Closing the window ends the run in order (focus loss, quit hooks, store committed, backup), as
// do the end of the screenshot mode and the window being destroyed from outside.

#include "platform/services/IAudio.h"
#include "app/game/GameApp.h"
#include "app/window/BoardFraming.h"
#include "app/window/FrontEndHooks.h"
#include "app/window/TapRipples.h"
#include "app/window/Viewport.h"
#include "app/window/WindowOptions.h"

#include <filesystem>
#include <memory>

namespace engine {
class FakeClock;
class IClock;
class ScriptedInputSource;
} // namespace engine

namespace app {

class ControllerRumble;
class DebugConsoleOverlay;
class ImGuiLayer;
class LayoutPrinter;
class SceneRenderer;
class SdlClipboard;
class SdlInputSource;
class UiDrawer;
class UiFonts;
class Window;
class WindowLossWatch;

class WindowFrontEnd {
public:
    static constexpr float kFixedStep = 1.0f / 60.0f;
    // Real frames longer than this (a stall, a dragged window) are played as this long, so the
    // game never takes one huge step.
    static constexpr float kMaxFrameStep = 0.1f;

    // Opens the window and starts the game; throws std::runtime_error when the window cannot be
    // made (no display, no OpenGL 3.3).
    WindowFrontEnd(const WindowOptions& options, std::filesystem::path dataFolder, FrontEndHooks hooks = {});
    ~WindowFrontEnd();
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    // Plays until the window is closed, or runs the screenshot mode; returns the exit code.
    int Run();

    // One interactive frame: events, a game step of the real time since the last one, drawing
    // and presenting. False once the window was asked to close. For a loop owned by someone
    // else (the browser's page); Run() loops over it.
    bool InteractiveFrame();
    // Plays `frames` game frames of kFixedStep at once, drawing nothing (a scripted stretch of
    // play, as the headless runner's frames).
    void PlayFixedSteps(int frames);
    GameApp& game() { return *game_; }

private:
    int RunInteractive();
    int RunScreenshot();
    // False once the window was asked to close.
    bool PumpEvents(bool interactive);
    // After each game frame: trails follow the step and the board view is fitted again.
    void AfterGameFrame(float dt);
    // The screenshot and benchmark modes play at a fixed step on a clock of their own.
    bool fixedSteps() const { return options_.screenshotFile.has_value() || options_.benchFrames > 0; }
    int RunBench();
    engine::Vector2 StartTapPoint() const;
    void UpdateLayout();
    void Draw();
    void StartGame(engine::ISaveHost::ImportOutcome afterImport = engine::ISaveHost::ImportOutcome::None);
    // After an imported save ended the run: a new run on the new store.
    void RestartIfAsked();

    WindowOptions options_;
    FrontEndHooks hooks_;
    std::uint64_t lastCounter_ = 0;
    std::filesystem::path dataFolder_;
    // Declared before the window so that it outlives it: destroying a window the X server has
    // already lost raises one more error to catch.
    std::unique_ptr<WindowLossWatch> lossWatch_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<ImGuiLayer> imgui_;
    std::unique_ptr<UiFonts> fonts_;
    std::unique_ptr<UiDrawer> uiDrawer_;
    std::unique_ptr<DebugConsoleOverlay> console_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<SdlInputSource> pointer_;
    std::unique_ptr<ControllerRumble> rumble_;
    std::unique_ptr<engine::IAudio> audio_; // the desktop's; none when the hooks bring one
    std::unique_ptr<SdlClipboard> clipboard_;
    std::unique_ptr<engine::ScriptedInputSource> scriptedPointer_;
    std::unique_ptr<engine::IClock> systemClock_;
    std::unique_ptr<engine::FakeClock> fakeClock_;
    std::unique_ptr<GameApp> game_;
    std::unique_ptr<LayoutPrinter> layoutPrinter_;
    Viewport viewport_;
    BoardFraming framing_;
    TapRipples ripples_;
    int drawableW_ = 1, drawableH_ = 1, windowW_ = 1, windowH_ = 1;
};

} // namespace app
