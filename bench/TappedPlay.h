#pragma once
// The timed part of the headless play benchmarks: a fresh store shaped by `setup` (runner lines,
// untimed), then `seconds` of play with a tap a second (the tap's two frames, then the frames to
// the end of the second) at `framesPerSecond` (the default step: 60), then the final state
// printed to standard error so a run can be checked against another.
//
// The missions board opens by itself about a minute into a start, over the board, and an offer
// may open later: a tap there boosts nothing. Before each tap, untimed, whatever panel covers the
// tap spot is closed, and a run in which the runner reports a tap off the board (or any error)
// stops, so the figures are always those of taps that reach the board.

#include "app/game/GameStateWriter.h"
#include "app/headless/HeadlessRunner.h"
#include "platform/ui/EventSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/ui/UIRegistry.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

inline void ExecuteOrAbort(app::HeadlessRunner& runner, const std::string& line) {
    if (!runner.Execute(app::SplitScriptLine(line, 0))) std::abort();
}

// The topmost interface element over the spot where a bare `tap` lands, or null.
inline const engine::GameObject* BoardCover() {
    const engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return nullptr;
    static std::vector<engine::RaycastResult> hits; // keeps its room: asked before every tap
    events->RaycastAll(engine::PointerEventData{engine::Input::ReferenceToScreen(app::HeadlessRunner::kDefaultTapSpot)},
                       hits);
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

// The button that puts a panel away: "<panel>.Close" but for those that end in a choice.
inline std::string CloseButtonOf(const std::string& panel) {
    if (panel == "Offline") return "Offline.GetOnly";
    if (panel == "WinPanel") return "WinPanel.Next";
    if (panel == "LosePanel") return "LosePanel.Retry";
    return panel + ".Close";
}

// Closes the open panels, as the state lists them, when something covers the tap spot; stops the
// run when that leaves the spot covered.
inline void UncoverBoard(app::HeadlessRunner& runner) {
    if (!BoardCover()) return;
    app::StateJson state;
    app::WritePanelsState(*runner.App(), state);
    app::WriteOffersState(*runner.App(), state);
    for (const auto& [panel, open] : state["panels"].items()) {
        const std::string close = CloseButtonOf(panel);
        if (open.get<bool>() && engine::UIRegistry::FindButton(close)) ExecuteOrAbort(runner, "press " + close);
    }
    if (const engine::GameObject* cover = BoardCover()) {
        std::cerr << "\"" << cover->name() << "\" covers the board, and no open panel's close button takes it away\n";
        std::abort();
    }
}

// What the runner wrote to standard error must be nothing: a tap that landed on a panel, or an
// error, makes the measured play something else.
inline void AbortOnRunnerMessages(const std::ostringstream& err) {
    if (err.str().empty()) return;
    std::cerr << "the runner reported: " << err.str();
    std::abort();
}

inline void TimeTappedPlay(benchmark::State& state, std::initializer_list<const char*> setup, long seconds,
                           long framesPerSecond = 60) {
    const std::string restOfSecond = "frames " + std::to_string(framesPerSecond - 2);
    std::string pattern = (std::filesystem::temp_directory_path() / "extruder-bench-XXXXXX").string();
    const std::filesystem::path dir = mkdtemp(pattern.data());
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    std::string lastState;
    for (auto _ : state) {
        state.PauseTiming();
        app::RunnerOptions options;
        options.fresh = true;
        options.step = 1.0 / static_cast<double>(framesPerSecond);
        std::ostringstream out, err;
        app::HeadlessRunner runner(options, dir, out, err);
        for (const char* line : setup) ExecuteOrAbort(runner, line);
        state.ResumeTiming();

        for (long i = 0; i < seconds; ++i) {
            state.PauseTiming();
            UncoverBoard(runner);
            state.ResumeTiming();
            ExecuteOrAbort(runner, "tap"); // two frames
            ExecuteOrAbort(runner, restOfSecond);
        }

        state.PauseTiming();
        AbortOnRunnerMessages(err);
        ExecuteOrAbort(runner, "state");
        lastState = out.str();
        state.ResumeTiming();
    }
    state.counters["game_seconds"] = static_cast<double>(seconds);
    std::cerr << "state after " << seconds << " s at " << framesPerSecond << " frames a second: " << lastState.substr(0, 400) << "...\n";
    std::filesystem::remove_all(dir);
}
