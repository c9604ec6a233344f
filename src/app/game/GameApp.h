#pragma once
// One run of the game, from launch to quit or crash, shared by both front ends. It creates the
// platform services (store, event log and the services writing to it, house ads, haptics, sound,
// review, debug console, random, remote configuration), fills engine::Services, makes the engine
// with the tween service, physics and the interface's event system, hooks the per-frame service
// work into the frame, and loads the boot scene. The front end drives it with Frame() and ends
// it with Quit() (orderly) or Crash() (as if the process died).
//
// What outlives one run belongs to the front end and is passed in: the data folder, the device
// clock, the remote values on offer and the ad policy. One GameApp exists at a time (the engine
// is a single current instance): end the old run before starting the next.

#include "platform/services/HouseAdService.h"
#include "platform/services/IReviewService.h"
#include "platform/store/ISaveHost.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class CountingAudio;
class CountingHaptics;
class DebugConsole;
class Engine;
class EventLog;
class EventLogAppAnalytics;
class EventLogAttribution;
class EventLogGameAnalytics;
class EventLogSocialSdk;
class IClipboard;
class IClock;
class IInputSource;
class JsonRemoteConfig;
class Prefs;
class Random;
class RecordingReviewService;
class StoreBackups;
} // namespace engine

namespace app {

struct GameAppSettings {
    // Holds prefs.sqlite and events.jsonl; must exist.
    std::filesystem::path dataFolder;
    // The remote-configuration file; when absent, "remote-config.json" in the data folder if
    // there is one, else nothing (built-in defaults).
    std::optional<std::filesystem::path> remoteConfigFile;
    // Served over the file's values, in order (a later value for a key wins).
    std::vector<std::pair<std::string, std::string>> remoteValues;
    std::uint64_t seed = 0;
    // Empties the store before the game reads it (a first launch on this device).
    bool freshStore = false;
    // The device clock; not owned, must outlive the run.
    engine::IClock* clock = nullptr;
    // Where the pointer comes from (SDL events, or the runner's script); not owned, must outlive
    // the run. None: no pointer input.
    engine::IInputSource* input = nullptr;
    // The window commits the store's writes at the end of every frame; the runner, whose crash
    // only ever comes between its commands, commits them at the end of each command instead.
    bool commitEachFrame = true;
    engine::AdScreenMode adMode = engine::AdScreenMode::Automatic;
    engine::AdPolicy adPolicy;
    // Where the settings panel copies the save text to and pastes it from; not owned. None: the
    // panel says there is no clipboard.
    engine::IClipboard* clipboard = nullptr;
    // A backup of the store into backups/ after this many seconds of play (0: only at quit),
    // and at every orderly quit; the newest backupsKept stay.
    double backupEverySeconds = 600;
    int backupsKept = 5;
    // events.jsonl moves to events.1.jsonl at this size (0: never).
    std::uintmax_t eventLogLimitBytes = 10u * 1024u * 1024u;
    // How the review service answers its requests and launches (the runner's `review` command).
    engine::ReviewError reviewRequestOutcome = engine::ReviewError::None;
    engine::ReviewError reviewLaunchOutcome = engine::ReviewError::None;
    // The run the front end starts after an import (RestartRequested): how it went, which the
    // game tells the player.
    engine::ISaveHost::ImportOutcome afterImport = engine::ISaveHost::ImportOutcome::None;
    // Called once the store is open (and emptied for freshStore), before anything of the game
    // reads it or the clock: the runner sets its device clock from what the store has seen.
    std::function<void(const engine::Prefs&)> storeOpened;
};

class GameApp final : public engine::ISaveHost {
public:
    static constexpr const char* kRemoteConfigFileName = "remote-config.json";

    explicit GameApp(const GameAppSettings& settings);
    // A run not ended by then is quit in order.
    ~GameApp() override;
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // One frame of unscaled seconds. Does nothing once the run has ended.
    void Frame(float unscaledDt);
    // Focus changes as the window (or a script) reports them; losing focus commits durably.
    void SetFocus(bool focused);
    // Hands the writes queued since the last commit to the store (see commitEachFrame).
    void CommitWrites();
    // Orderly end: focus loss and quit hooks, durable commit, scenes unloaded with their hooks,
    // class-level state reset.
    void Quit();
    // Ends at once as a killed process would: no quit hooks and no commit of the frame's writes.
    void Crash();
    bool Ended() const { return ended_; }
    // The run ended itself to put an imported save in place (the settings panel): the front end
    // starts a new run on the same data folder.
    bool RestartRequested() const { return restartRequested_; }
    // engine::ISaveHost: at the end of the frame the run quits in order, the store is backed up
    // and replaced by the entries, and RestartRequested() turns true.
    void ImportAtEndOfFrame(engine::PrefEntries entries) override;
    ImportOutcome StartedAfterImport() const override { return settings_.afterImport; }
    // engine::ISaveHost: at the end of the frame the run quits in order and RestartRequested()
    // turns true (FinishedImport() stays None).
    void RestartAtEndOfFrame() override;
    // How the import that ended this run went (None while RestartRequested() is false).
    ImportOutcome FinishedImport() const { return finishedImport_; }

    engine::Engine& Engine();
    engine::Prefs& Prefs();
    engine::HouseAdService& Ads();
    engine::CountingHaptics& Haptics();
    // Counts the sounds the game plays; the window hands them on to its mixer.
    engine::CountingAudio& Audio();
    engine::DebugConsole& DebugConsole();
    engine::RecordingReviewService& Review();
    engine::EventLog& EventLog();
    const GameAppSettings& Settings() const { return settings_; }

private:
    struct Parts;

    static void ResetClassState();
    void CreateServices();
    void PublishServices();
    void CreateWorld();
    void HookFrame();
    void StartBootScene();
    void TearDown();
    void EndInOrder();
    void BackupWhenDue(float unscaledDt);
    void FinishWithImport();
    void FinishForRestart();
    void ApplyLanguage();

    GameAppSettings settings_;
    std::unique_ptr<Parts> parts_;
    bool ended_ = false;
    bool restartRequested_ = false;
    bool pendingRestart_ = false;
    double playSinceBackup_ = 0;
    std::optional<engine::PrefEntries> pendingImport_;
    ImportOutcome finishedImport_ = ImportOutcome::None;
};

} // namespace app
