#pragma once
// The headless front end: the game with no window, stepped at a fixed frame time and driven by a
// script of one command a line (the table in Commands(), HeadlessRunner.cpp; the handlers are in
// that file, RunnerInputCommands.cpp and RunnerDeviceCommands.cpp). It plays the device around
// the game: the clock (which moves with every frame and with `clock`), the remote values served
// at the next start, the house-ad policy, and the store in the data folder, which `restart` and
// `crash` hand to the next start. `state` and `prefs` print one JSON line each to `out`; errors
// go to `err` as "line N (command): what is wrong" and the run goes on unless --strict.

#include "app/game/GameApp.h"
#include "app/headless/RunnerOptions.h"
#include "app/game/ScriptLine.h"
#include "platform/core/Event.h"
#include "platform/ui/EventSystem.h"
#include "platform/services/FakeClock.h"
#include "platform/core/Math.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
class FileClipboard;
class ScriptedInputSource;
enum class PressResult;
} // namespace engine

namespace app {

// What a command throws when its line cannot be carried out; the runner reports it with the line.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class HeadlessRunner {
public:
    // Where a bare `tap` lands, in reference units from the lower-left corner (y up): the middle
    // of the board, clear of the panels above and below it.
    static constexpr engine::Vector2 kDefaultTapSpot{540, 1000};

    // Starts the game at once (on an emptied store with --fresh).
    HeadlessRunner(const RunnerOptions& options, std::filesystem::path dataFolder, std::ostream& out,
                   std::ostream& err);
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    // Every line until `quit`, the end of the script, or the first error under --strict; the game
    // is then quit in order. Returns the exit code: 0, or 1 when --strict stopped at an error.
    int Run(std::istream& script);
    // One line; false when the run must stop.
    bool Execute(const ScriptLine& line);

    int ErrorCount() const { return errors_; }
    // The script's commands with their arguments, one a line, for --help.
    static std::string CommandList();
    // Null once the game has quit.
    GameApp* App() { return app_.get(); }
    engine::FakeClock& Clock() { return clock_; }

private:
    using Args = std::vector<std::string>;
    using Handler = void (HeadlessRunner::*)(const Args&);
    struct Command {
        const char* name;
        Handler handler;
        std::size_t minArgs;
        std::size_t maxArgs;
        const char* usage;
    };
    static const std::vector<Command>& Commands();
    // "; did you mean NAME?" for a mistyped command, or nothing.
    static std::string NearestCommand(const std::string& typed);

    void Report(const ScriptLine& line, const std::string& message);
    // One line on `err` when the tap going down now lands on an interface element, once per
    // element per run; not an error. Runs in the input phase of the tap's first frame.
    void WarnIfTapCovered();
    GameApp& Game();
    void StartGame(bool fresh, engine::ISaveHost::ImportOutcome afterImport = engine::ISaveHost::ImportOutcome::None);
    void RunFrames(long long count);
    void RunUntilPointerIdle();
    void WatchAdInBackground();
    // Runs one frame in whose input phase `act` reaches the element `name`; an error unless done.
    void RunFrameWithInput(const std::string& name, std::function<engine::PressResult()> act);
    engine::ScriptedInputSource& Pointer();

    // Time.
    void Advance(const Args& args);
    void Frames(const Args& args);
    void ClockCommand(const Args& args);
    // Input (RunnerInputCommands.cpp).
    void Tap(const Args& args);
    void Drag(const Args& args);
    void Press(const Args& args);
    void Toggle(const Args& args);
    void Slider(const Args& args);
    // The back key, as Esc or a phone's back button (RunnerBackCommand.cpp).
    void Back(const Args& args);
    // Device and store (RunnerDeviceCommands.cpp).
    void AdsCommand(const Args& args);
    void ReviewCommand(const Args& args);
    void Remote(const Args& args);
    void Pref(const Args& args);
    void PrintPrefs(const Args& args);
    void PrintState(const Args& args);
    // A debug-console option set as a tester types it (RunnerDebugCommand.cpp).
    void DebugCommand(const Args& args);
    // Life of the app.
    void Restart(const Args& args);
    void LanguageCommand(const Args& args);
    void CrashCommand(const Args& args);
    void QuitCommand(const Args& args);

    RunnerOptions options_;
    std::filesystem::path dataFolder_;
    std::ostream& out_;
    std::ostream& err_;
    engine::FakeClock clock_;
    engine::AdPolicy adPolicy_;
    // `ads screens on`: the ad screens open and wait for `press Ad.Watch` and the like.
    engine::AdScreenMode adMode_ = engine::AdScreenMode::Automatic;
    engine::ReviewError reviewRequestOutcome_ = engine::ReviewError::None;
    engine::ReviewError reviewLaunchOutcome_ = engine::ReviewError::None;
    std::vector<std::pair<std::string, std::string>> remoteValues_;
    int starts_ = 0;
    // `ads rewarded watch DURATION`: device seconds each rewarded advertisement takes.
    double rewardedAdSeconds_ = 0;
    int rewardedSeen_ = 0;
    // The virtual phone's finger, new for every start (a restart lifts it).
    std::unique_ptr<engine::ScriptedInputSource> pointer_;
    // The settings panel's clipboard: clipboard.txt in the data folder.
    std::unique_ptr<engine::FileClipboard> clipboard_;
    std::unique_ptr<GameApp> app_;
    int errors_ = 0;
    // The line being run, for the lines that are not errors.
    const ScriptLine* line_ = nullptr;
    // The elements a tap has landed on in this run (restarts included), each reported once; the
    // hit list keeps its room, so a tap over the board allocates nothing.
    std::set<std::string> tapCovers_;
    std::vector<engine::RaycastResult> tapHits_;
    // The tap whose pointer goes down in the next frame (screen pixels, and the command's X Y).
    std::optional<engine::Vector2> tapAt_;
    const Args* tapArgs_ = nullptr;
    engine::Subscription tapHook_;
};

} // namespace app
