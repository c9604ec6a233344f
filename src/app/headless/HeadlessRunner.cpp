#include "app/headless/HeadlessRunner.h"

#include "services/LastSeenMax.h"
#include "frame/Strings.h"
#include "platform/core/DateTime.h"
#include "platform/core/Engine.h"
#include "platform/services/FileClipboard.h"
#include "platform/core/IsoUtcText.h"
#include "platform/core/NearestName.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/Prefs.h"
#include "platform/core/ScriptedInputSource.h"
#include "platform/services/SystemClock.h"
#include "platform/tweens/TweenService.h"

#include <chrono>
#include <cmath>
#include <istream>
#include <ostream>

namespace app {
namespace {

// A script asking for more frames than this at once is almost surely a typo (a day at 60 fps is
// about 5 million frames).
constexpr long long kMaxFrames = 1'000'000'000;

engine::FakeClock DeviceClockAtSystemTime() {
    engine::SystemClock system;
    engine::FakeClock clock;
    clock.Set(system.UtcNow());
    clock.SetUtcOffset(system.UtcOffset());
    return clock;
}

// A fixed start makes runs repeat exactly whatever the day they run on (the daily missions and
// the offline earnings read the device clock).
engine::FakeClock DeviceClockAt(std::int64_t localSeconds) {
    engine::FakeClock clock;
    clock.Set(engine::DateTime(engine::DateTime::kUnixEpochTicks + localSeconds * engine::DateTime::kTicksPerSecond,
                               engine::DateKind::Local));
    return clock;
}

// Further ahead than any run leaves it, the store's latest time is no run's but a stored value
// to be judged as one (a hostile store's year 9999).
constexpr auto kMaxCatchUp = std::chrono::hours(24 * 30);

// A run plays faster than the wall clock, so the run before may have left the store's latest
// time seen ahead of the system time: the device clock goes on from there, as a phone's clock
// would have, instead of standing "before the latest time the game has seen".
void CatchUpWithStore(engine::FakeClock& clock, const engine::Prefs& prefs) {
    if (!prefs.HasKey(LastSeenMax::lastSeenMaxKey)) return;
    const auto latest = engine::ParseIsoUtc(prefs.GetString(LastSeenMax::lastSeenMaxKey));
    const engine::DateTime now = clock.UtcNow();
    if (latest && *latest > now && *latest <= now + std::chrono::duration_cast<engine::Ticks>(kMaxCatchUp))
        clock.Set(engine::DateTime(latest->TicksCount(), engine::DateKind::Utc));
}

// "; did you mean advance?" for a command named nearly so; nothing when none is near.
std::string NearestCommand(const std::string& typed, const std::vector<std::string>& names) {
    const std::string nearest = engine::NearestName::Likely(typed, names);
    return nearest.empty() ? "" : "; did you mean " + nearest + "?";
}

} // namespace

std::string HeadlessRunner::NearestCommand(const std::string& typed) {
    std::vector<std::string> names;
    for (const Command& c : Commands()) names.emplace_back(c.name);
    return app::NearestCommand(typed, names);
}

std::string HeadlessRunner::CommandList() {
    std::string text = "Script commands, one a line ('#' starts a comment):\n";
    for (const Command& c : Commands()) text += std::string("  ") + c.usage + "\n";
    return text;
}

const std::vector<HeadlessRunner::Command>& HeadlessRunner::Commands() {
    static const std::vector<Command> commands = {
        {"advance", &HeadlessRunner::Advance, 1, 1, "advance SECONDS"},
        {"frames", &HeadlessRunner::Frames, 1, 1, "frames N"},
        {"tap", &HeadlessRunner::Tap, 0, 2, "tap [X Y]"},
        {"drag", &HeadlessRunner::Drag, 5, 5, "drag X1 Y1 X2 Y2 SECONDS"},
        {"press", &HeadlessRunner::Press, 1, 1, "press NAME"},
        {"toggle", &HeadlessRunner::Toggle, 2, 2, "toggle NAME on|off"},
        {"slider", &HeadlessRunner::Slider, 2, 2, "slider NAME VALUE"},
        {"back", &HeadlessRunner::Back, 0, 0, "back"},
        {"ads", &HeadlessRunner::AdsCommand, 2, 3,
         "ads rewarded watch|skip|fail|unavailable [DURATION], ads interstitial ready|unready, or ads screens on|off"},
        {"review", &HeadlessRunner::ReviewCommand, 2, 2, "review request|launch ok|fail"},
        {"clock", &HeadlessRunner::ClockCommand, 1, 1, "clock +DURATION, clock -DURATION or clock ISO-8601"},
        {"remote", &HeadlessRunner::Remote, 2, SIZE_MAX, "remote KEY VALUE"},
        {"pref", &HeadlessRunner::Pref, 3, SIZE_MAX, "pref KEY int|float|string VALUE"},
        {"debug", &HeadlessRunner::DebugCommand, 2, 2, "debug NAME VALUE"},
        {"restart", &HeadlessRunner::Restart, 0, 1, "restart [AWAY]"},
        {"language", &HeadlessRunner::LanguageCommand, 1, 1, "language zh|en"},
        {"crash", &HeadlessRunner::CrashCommand, 0, 0, "crash"},
        {"state", &HeadlessRunner::PrintState, 0, 0, "state"},
        {"prefs", &HeadlessRunner::PrintPrefs, 0, 0, "prefs"},
        {"quit", &HeadlessRunner::QuitCommand, 0, 0, "quit"},
    };
    return commands;
}

HeadlessRunner::HeadlessRunner(const RunnerOptions& options, std::filesystem::path dataFolder, std::ostream& out,
                               std::ostream& err)
    : options_(options), dataFolder_(std::move(dataFolder)), out_(out), err_(err),
      clock_(options.clockStart ? DeviceClockAt(*options.clockStart) : DeviceClockAtSystemTime()),
      clipboard_(std::make_unique<engine::FileClipboard>(dataFolder_ / engine::FileClipboard::kFileName)) {
    StartGame(options_.fresh);
}

HeadlessRunner::~HeadlessRunner() {
    if (app_) app_->Quit();
    app_.reset();
}

void HeadlessRunner::StartGame(bool fresh, engine::ISaveHost::ImportOutcome afterImport) {
    GameAppSettings settings;
    settings.afterImport = afterImport;
    settings.dataFolder = dataFolder_;
    if (options_.remoteConfigFile) settings.remoteConfigFile = *options_.remoteConfigFile;
    settings.remoteValues = remoteValues_;
    // Each start of a run draws its own numbers, and the same script draws the same ones.
    settings.seed = options_.seed + static_cast<std::uint64_t>(starts_++);
    settings.freshStore = fresh;
    settings.clock = &clock_;
    settings.commitEachFrame = false;
    settings.adMode = adMode_;
    settings.adPolicy = adPolicy_;
    settings.reviewRequestOutcome = reviewRequestOutcome_;
    settings.reviewLaunchOutcome = reviewLaunchOutcome_;
    pointer_ = std::make_unique<engine::ScriptedInputSource>();
    settings.input = pointer_.get();
    rewardedSeen_ = 0;
    settings.clipboard = clipboard_.get();
    settings.backupEverySeconds = options_.backups.everySeconds;
    settings.backupsKept = options_.backups.kept;
    settings.eventLogLimitBytes = options_.eventLogLimit;
    // Only the first start: after it the clock runs on with the frames (and a script's `clock`
    // moves it back on purpose).
    if (starts_ == 1 && !options_.clockStart)
        settings.storeOpened = [this](const engine::Prefs& prefs) { CatchUpWithStore(clock_, prefs); };
    app_ = std::make_unique<GameApp>(settings);
    // Nothing is drawn here: how a falling piece turns, and the way of a look-only tween to its
    // end, are never read.
    engine::PhysicsWorld::Current().turnsUnseen = true;
    engine::TweenService::Current().drawsNothing = true;
    tapAt_.reset();
    tapHook_ = app_->Engine().AddPhaseHook(engine::FramePhase::Input, [this] { WarnIfTapCovered(); });
}

GameApp& HeadlessRunner::Game() {
    if (!app_) throw CommandError("the game has quit");
    return *app_;
}

int HeadlessRunner::Run(std::istream& script) {
    std::string text;
    int number = 0;
    bool stoppedByError = false;
    while (std::getline(script, text)) {
        const int before = errors_;
        if (!Execute(SplitScriptLine(text, ++number))) {
            stoppedByError = errors_ > before;
            break;
        }
    }
    if (app_) {
        app_->Quit();
        app_.reset();
    }
    return stoppedByError ? 1 : 0;
}

bool HeadlessRunner::Execute(const ScriptLine& line) {
    if (line.command.empty()) return true;
    if (!app_) {
        Report(line, "the game has quit; nothing after quit runs");
        return false;
    }
    const auto& commands = Commands();
    auto it = std::find_if(commands.begin(), commands.end(), [&](const Command& c) { return line.command == c.name; });
    if (it == commands.end()) {
        Report(line, "unknown command" + NearestCommand(line.command));
        return !options_.strict;
    }
    if (line.args.size() < it->minArgs || line.args.size() > it->maxArgs) {
        Report(line, std::string("wrong number of arguments; usage: ") + it->usage);
        return !options_.strict;
    }
    bool goOn = true;
    line_ = &line;
    try {
        (this->*(it->handler))(line.args);
    } catch (const CommandError& e) {
        Report(line, e.what());
        goOn = !options_.strict;
    } catch (const std::exception& e) {
        Report(line, std::string("the game failed: ") + e.what());
        goOn = !options_.strict;
    }
    // The frames of a command commit together: a crash only ever comes between commands.
    try {
        if (app_) app_->CommitWrites();
    } catch (const std::exception& e) {
        Report(line, std::string("the store failed: ") + e.what());
        goOn = goOn && !options_.strict;
    }
    line_ = nullptr;
    return goOn && app_ != nullptr;
}

void HeadlessRunner::Report(const ScriptLine& line, const std::string& message) {
    ++errors_;
    err_ << "line " << line.number << " (" << line.text << "): " << message << '\n';
    err_.flush();
}

void HeadlessRunner::RunFrames(long long count) {
    const float step = static_cast<float>(options_.step);
    const auto stepTicks = std::chrono::duration_cast<engine::Ticks>(std::chrono::duration<double>(options_.step));
    for (long long i = 0; i < count && app_; ++i) {
        // The device clock moves with the game: a frame takes its step of wall time.
        clock_.Advance(stepTicks);
        app_->Frame(step);
        WatchAdInBackground();
        // An imported save ended the run: the game starts again on it, as after `restart`.
        if (app_->RestartRequested()) {
            const auto outcome = app_->FinishedImport();
            app_.reset();
            StartGame(false, outcome);
        }
    }
}

// A rewarded advertisement takes the player's device time while the game sits in the
// background, as on a phone: the game loses focus, no frame runs, the clock moves on.
void HeadlessRunner::WatchAdInBackground() {
    if (!app_ || rewardedAdSeconds_ <= 0) return;
    const int shown = app_->Ads().RewardedShownCount();
    if (shown <= rewardedSeen_) return;
    rewardedSeen_ = shown;
    app_->SetFocus(false);
    clock_.Advance(std::chrono::duration_cast<engine::Ticks>(std::chrono::duration<double>(rewardedAdSeconds_)));
    app_->SetFocus(true);
}

void HeadlessRunner::Advance(const Args& args) {
    auto seconds = ParseDuration(args[0]);
    if (!seconds) throw CommandError("SECONDS must be a duration of 0 or more (45, 1.5, 90s, 3h30m), not \"" + args[0] + "\"");
    const double frames = std::ceil(*seconds / options_.step - 1e-9);
    if (frames > static_cast<double>(kMaxFrames)) throw CommandError("that is more than a billion frames");
    Game();
    RunFrames(static_cast<long long>(frames));
}

void HeadlessRunner::Frames(const Args& args) {
    auto n = ParseInteger(args[0]);
    if (!n || *n < 0 || *n > kMaxFrames) throw CommandError("N must be a whole number from 0 to a billion, not \"" + args[0] + "\"");
    Game();
    RunFrames(*n);
}

void HeadlessRunner::ClockCommand(const Args& args) {
    const std::string& a = args[0];
    if (a.starts_with('+') || a.starts_with('-')) {
        auto seconds = ParseDuration(std::string_view(a).substr(1));
        if (!seconds) throw CommandError("DURATION must look like 90s, 59m, 3h30m or 2d, not \"" + a + "\"");
        const double signedSeconds = a.front() == '-' ? -*seconds : *seconds;
        clock_.Advance(std::chrono::duration_cast<engine::Ticks>(std::chrono::duration<double>(signedSeconds)));
        return;
    }
    auto local = ParseIsoLocal(a);
    if (!local) throw CommandError("expected +DURATION, -DURATION or a local time like 2026-12-23T10:30:00, not \"" + a + "\"");
    clock_.Set(engine::DateTime(engine::DateTime::kUnixEpochTicks + *local * engine::DateTime::kTicksPerSecond,
                                engine::DateKind::Local));
}

void HeadlessRunner::Restart(const Args& args) {
    std::optional<double> away;
    if (!args.empty()) {
        away = ParseDuration(args[0]);
        if (!away) throw CommandError("AWAY must be a duration like 90s, 8h or 2d, not \"" + args[0] + "\"");
    }
    Game().Quit();
    app_.reset();
    // The player is away: the device clock moves on with the game closed.
    if (away) clock_.Advance(std::chrono::duration_cast<engine::Ticks>(std::chrono::duration<double>(*away)));
    StartGame(false);
}

// As the settings panel's language button: the choice is stored, and a change starts the game
// again in order, since every label is built in the language.
void HeadlessRunner::LanguageCommand(const Args& args) {
    using Mirel::UI::Strings;
    const std::string& code = args[0];
    if (code != Strings::kChinese && code != Strings::kEnglish)
        throw CommandError("the language must be zh or en, not \"" + code + "\"");
    GameApp& game = Game();
    game.Prefs().SetString(Strings::kLanguageKey, code);
    if (code == Strings::Language()) return;
    game.Quit();
    app_.reset();
    StartGame(false);
}

void HeadlessRunner::CrashCommand(const Args&) {
    Game().Crash();
    app_.reset();
    StartGame(false);
}

void HeadlessRunner::QuitCommand(const Args&) {
    Game().Quit();
    app_.reset();
}

} // namespace app
