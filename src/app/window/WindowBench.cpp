// The window's frame benchmark (--bench-frames N): the game played at the fixed step on the
// given data folder with a tap a second over the board (a panel over it closed first), every frame stepped, drawn and finished
// on the GPU, then the median and 95th-percentile frame time and the draw calls per frame.
#include "app/window/DrawStats.h"
#include "app/window/Gl.h"
#include "app/window/Window.h"
#include "app/window/WindowFrontEnd.h"
#include "frame/ModalPanel.h"
#include "platform/core/Input.h"
#include "platform/services/FakeClock.h"
#include "platform/core/ScriptedInputSource.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace app {

int WindowFrontEnd::RunBench() {
    const auto step = std::chrono::duration_cast<engine::Ticks>(std::chrono::duration<double>(kFixedStep));
    const int tapEvery = static_cast<int>(1.0 / kFixedStep + 0.5);
    std::vector<double> milliseconds;
    std::vector<int> calls;
    milliseconds.reserve(static_cast<std::size_t>(options_.benchFrames));
    calls.reserve(static_cast<std::size_t>(options_.benchFrames));
    for (int i = 0; i < options_.benchFrames; ++i) {
        if (!PumpEvents(false)) break;
        const std::uint64_t start = SDL_GetPerformanceCounter();
        UpdateLayout();
        // A panel that opened by itself (the missions board after a minute) is closed as a player
        // would, with the back key, so the taps that follow reach the board.
        if (i % tapEvery == tapEvery / 2) {
            if (ModalPanel::AnyOpen()) engine::Input::QueueBack();
            else scriptedPointer_->Tap(StartTapPoint());
        }
        fakeClock_->Advance(step);
        game_->Frame(kFixedStep);
        AfterGameFrame(kFixedStep);
        DrawStats::drawCalls = 0;
        Draw();
        calls.push_back(DrawStats::drawCalls);
        window_->SwapBuffers();
        glFinish();
        const std::uint64_t end = SDL_GetPerformanceCounter();
        milliseconds.push_back(static_cast<double>(end - start) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency()));
    }
    game_->Quit();
    if (milliseconds.empty()) return 1;
    std::vector<double> sorted = milliseconds;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    const double p95 = sorted[std::min(sorted.size() - 1, sorted.size() * 95 / 100)];
    double callSum = 0;
    for (int c : calls) callSum += c;
    std::printf("frames %zu  median %.2f ms  p95 %.2f ms  draw calls per frame %.1f\n", milliseconds.size(), median,
                p95, callSum / static_cast<double>(calls.size()));
    return 0;
}

} // namespace app
