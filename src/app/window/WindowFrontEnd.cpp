#include "app/window/WindowFrontEnd.h"

#include "app/window/ControllerRumble.h"
#include "app/window/DebugConsoleOverlay.h"
#include "app/window/FrameLimiter.h"
#include "app/window/Gl.h"
#include "app/window/ImGuiLayer.h"
#include "app/window/LayoutPrinter.h"
#ifndef __EMSCRIPTEN__
#include "app/window/MixerAudio.h"
#endif
#include "app/window/SceneRenderer.h"
#include "app/window/Screenshot.h"
#include "app/window/SdlClipboard.h"
#include "app/window/SdlInputSource.h"
#include "app/window/UiDrawer.h"
#include "app/window/UiFonts.h"
#include "app/window/Window.h"
#include "app/window/WindowLossWatch.h"
#include "platform/render/Camera.h"
#include "platform/services/CountingAudio.h"
#include "platform/services/CountingHaptics.h"
#include "platform/services/DebugConsole.h"
#include "platform/core/Engine.h"
#include "platform/services/FakeClock.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/ScriptedInputSource.h"
#include "platform/core/Services.h"
#include "platform/services/SystemClock.h"
#include "platform/core/Time.h"

#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>

namespace app {
namespace {

// Where the screenshot mode's player taps to start when the game names no board area
// (reference units, the same spot the headless runner's bare `tap` uses).
constexpr engine::Vector2 kStartTapSpot{540, 1000};
constexpr double kStartTapTime = 0.5;

} // namespace

WindowFrontEnd::WindowFrontEnd(const WindowOptions& options, std::filesystem::path dataFolder, FrontEndHooks hooks)
    : options_(options), hooks_(std::move(hooks)), dataFolder_(std::move(dataFolder)) {
    const bool screenshot = options_.screenshotFile.has_value() || options_.benchFrames > 0;
    // The screenshot mode never waits for the display: its frames are steps, not real time.
    lossWatch_ = std::make_unique<WindowLossWatch>();
    window_ = std::make_unique<Window>(WindowSettings{options_.width, options_.height, options_.vsync && !screenshot});
    lossWatch_->Watch(window_->sdl());
    imgui_ = std::make_unique<ImGuiLayer>(*window_);
    fonts_ = std::make_unique<UiFonts>();
    fonts_->Load(options_.fontFile);
    uiDrawer_ = std::make_unique<UiDrawer>(*fonts_);
    console_ = std::make_unique<DebugConsoleOverlay>(*fonts_);
    scene_ = std::make_unique<SceneRenderer>();
    pointer_ = std::make_unique<SdlInputSource>();
    rumble_ = std::make_unique<ControllerRumble>();
#ifndef __EMSCRIPTEN__
    // The browser has no SDL_mixer: its page hands in a sound of its own.
    if (!hooks_.audio) audio_ = std::make_unique<MixerAudio>();
#endif
    clipboard_ = std::make_unique<SdlClipboard>();
    if (options_.printLayout) layoutPrinter_ = std::make_unique<LayoutPrinter>(hooks_.layout ? *hooks_.layout : std::cout);
    UpdateLayout();
    StartGame();
}

WindowFrontEnd::~WindowFrontEnd() {
    // The game goes first, in order, while everything it might log to or draw with stands.
    if (game_) game_->Quit();
    game_.reset();
}

void WindowFrontEnd::StartGame(engine::ISaveHost::ImportOutcome afterImport) {
    GameAppSettings settings;
    settings.afterImport = afterImport;
    settings.dataFolder = dataFolder_;
    if (options_.remoteConfigFile) settings.remoteConfigFile = *options_.remoteConfigFile;
    settings.seed = options_.seed;
    settings.freshStore = options_.fresh;
    settings.clipboard = hooks_.clipboard ? hooks_.clipboard : clipboard_.get();
    settings.backupEverySeconds = options_.backups.everySeconds;
    settings.backupsKept = options_.backups.kept;
    settings.eventLogLimitBytes = options_.eventLogLimit;
    // A player is there: the house ads open their screens and wait for a choice.
    settings.adMode = engine::AdScreenMode::Interactive;
    settings.adPolicy.watchCountdownSeconds = options_.adCountdown;
    if (fixedSteps()) {
        // A device clock that moves with the frames makes the screenshot the same on every run.
        engine::SystemClock system;
        fakeClock_ = std::make_unique<engine::FakeClock>();
        fakeClock_->Set(system.UtcNow());
        fakeClock_->SetUtcOffset(system.UtcOffset());
        settings.clock = fakeClock_.get();
    } else {
        systemClock_ = std::make_unique<engine::SystemClock>();
        settings.clock = systemClock_.get();
    }
    if (fixedSteps()) {
        scriptedPointer_ = std::make_unique<engine::ScriptedInputSource>(pointer_->screenSize());
        settings.input = scriptedPointer_.get();
    } else {
        settings.input = pointer_.get();
    }
    game_ = std::make_unique<GameApp>(settings);
    game_->Audio().SetOutput(hooks_.audio ? hooks_.audio : audio_.get());
    if (hooks_.haptics) {
        game_->Haptics().SetRumbleHook(hooks_.haptics);
        return;
    }
    game_->Haptics().SetRumbleHook([rumble = rumble_.get()](engine::HapticKind kind, float strength, std::uint32_t ms) {
        rumble->Rumble(kind, strength, ms);
    });
}

void WindowFrontEnd::RestartIfAsked() {
    if (!game_->RestartRequested()) return;
    const auto outcome = game_->FinishedImport();
    game_.reset();
    // The second run starts as any launch does: no --fresh over the save just imported.
    options_.fresh = false;
    StartGame(outcome);
}

int WindowFrontEnd::Run() {
    if (options_.benchFrames > 0) return RunBench();
    return options_.screenshotFile ? RunScreenshot() : RunInteractive();
}

int WindowFrontEnd::RunInteractive() {
    FrameLimiter limiter(options_.fps);
    while (InteractiveFrame()) limiter.Wait();
    // Shut down: the orderly end of the run (focus loss, quit hooks, commit).
    game_->Quit();
    return 0;
}

bool WindowFrontEnd::InteractiveFrame() {
    if (!PumpEvents(true)) return false;
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (lastCounter_ == 0) lastCounter_ = now;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const float dt = std::min(static_cast<float>(static_cast<double>(now - lastCounter_) / frequency), kMaxFrameStep);
    lastCounter_ = now;
    // Step: the game sees the frame's pointer events in its input phase.
    UpdateLayout();
    game_->Frame(dt);
    RestartIfAsked();
    AfterGameFrame(dt);
    // Draw and present.
    Draw();
    window_->SwapBuffers();
    return true;
}

void WindowFrontEnd::PlayFixedSteps(int frames) {
    const auto step = std::chrono::duration_cast<engine::Ticks>(std::chrono::duration<double>(kFixedStep));
    for (int i = 0; i < frames; ++i) {
        UpdateLayout();
        if (fakeClock_) fakeClock_->Advance(step);
        game_->Frame(kFixedStep);
        RestartIfAsked();
        AfterGameFrame(kFixedStep);
    }
}

int WindowFrontEnd::RunScreenshot() {
    const auto frames = static_cast<long long>(std::ceil(options_.screenshotAfter / kFixedStep - 1e-6));
    const auto tapFrame = static_cast<long long>(std::ceil(kStartTapTime / kFixedStep));
    const auto step = std::chrono::duration_cast<engine::Ticks>(std::chrono::duration<double>(kFixedStep));
    for (long long i = 0; i < frames; ++i) {
        if (!PumpEvents(false)) break;
        UpdateLayout();
        if (i == tapFrame) scriptedPointer_->Tap(StartTapPoint());
        fakeClock_->Advance(step);
        game_->Frame(kFixedStep);
        RestartIfAsked();
        AfterGameFrame(kFixedStep);
    }
    // Two draws: ImGui lays its windows out on the first frame it sees them.
    for (int i = 0; i < 2; ++i) {
        Draw();
        if (i == 0) window_->SwapBuffers();
    }
    std::string error;
    const bool written = Screenshot::WritePng(*options_.screenshotFile, drawableW_, drawableH_, error);
    window_->SwapBuffers();
    game_->Quit();
    if (!written) {
        engine::Log::Error("screenshot: " + error);
        return 1;
    }
    return 0;
}

bool WindowFrontEnd::PumpEvents(bool interactive) {
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) open = false;
        if (!interactive) continue;
        imgui_->ProcessEvent(event);
        if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                pointer_->CancelAll();
                game_->SetFocus(false);
            }
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) game_->SetFocus(true);
        }
        // Esc, and a phone's back button, close the top-most panel.
        if (event.type == SDL_KEYDOWN && !event.key.repeat && !imgui_->WantsKeyboard() &&
            (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
            engine::Input::QueueBack();
        pointer_->Handle(event);
        rumble_->Handle(event);
    }
    pointer_->SetPressesBlocked(imgui_->WantsMouse());
    return open && !WindowLossWatch::Lost();
}

engine::Vector2 WindowFrontEnd::StartTapPoint() const {
    // The middle of the board's area, wherever this shape of window puts it.
    if (const auto& area = framing_.view().area) return area->center();
    return engine::Input::ReferenceToScreen(kStartTapSpot, scriptedPointer_->screenSize());
}

void WindowFrontEnd::AfterGameFrame(float dt) {
    scene_->Record(dt);
    ripples_.Update(dt);
    engine::Camera* camera = engine::Engine::HasCurrent() ? engine::Camera::Main() : nullptr;
    if (camera && camera->isActiveAndEnabled())
        framing_.Update(dt, camera->pose(),
                        {static_cast<float>(viewport_.width), static_cast<float>(viewport_.height)});
}

void WindowFrontEnd::UpdateLayout() {
    window_->DrawableSize(drawableW_, drawableH_);
    window_->WindowSize(windowW_, windowH_);
    viewport_ = Viewport::Full(drawableW_, drawableH_);
    pointer_->SetViewport(viewport_, windowW_, windowH_, drawableW_, drawableH_);
    if (scriptedPointer_) scriptedPointer_->SetScreenSize(pointer_->screenSize());
    // The game turns screen points into rays with the main camera: it must see the real screen.
    if (game_ && !game_->Ended())
        if (engine::Camera* camera = engine::Camera::Main()) {
            camera->pixelWidth = static_cast<float>(viewport_.width);
            camera->pixelHeight = static_cast<float>(viewport_.height);
        }
}

void WindowFrontEnd::Draw() {
    glViewport(0, 0, drawableW_, drawableH_);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    scene_->Draw(viewport_, framing_.view());
    glViewport(0, 0, drawableW_, drawableH_);
    imgui_->BeginFrame();
    const float pointsPerPixel = drawableW_ > 0 ? static_cast<float>(windowW_) / static_cast<float>(drawableW_) : 1.0f;
    uiDrawer_->Draw(viewport_, drawableH_, pointsPerPixel, framing_.view());
    ripples_.Draw(*ImGui::GetForegroundDrawList(), pointsPerPixel, drawableH_);
    console_->Draw(dynamic_cast<engine::DebugConsole*>(engine::Services::debugConsole));
    imgui_->Render();
    if (layoutPrinter_)
        layoutPrinter_->PrintIfChanged(viewport_, drawableW_, drawableH_, windowW_, windowH_, engine::Time::time(),
                                       framing_.view());
}

} // namespace app
