/*
 * Runs the game from launch to its end. The constructor opens the log and the store, publishes raw
 * pointers to the services, builds the engine, hooks the per-frame service work into it and loads
 * the first scene. Frame advances the engine, then handles a pending import, else a pending
 * restart, else a timed backup. An orderly end passes through EndInOrder before TearDown, while
 * Crash reaches TearDown without the final commits. After TearDown the parts are empty, and ended_
 * turns further calls of Frame, SetFocus, CommitWrites, Quit and Crash into no-ops.
 */
#include "app/game/GameApp.h"

#include "content/GameScenes.h"
#include "content/PhysicsLayers.h"
#include "core/RemoteData.h"
#include "frame/Strings.h"
#include "platform/services/CountingAudio.h"
#include "platform/services/CountingHaptics.h"
#include "platform/services/DebugConsole.h"
#include "platform/core/Engine.h"
#include "platform/services/EventLog.h"
#include "platform/services/EventLogAppAnalytics.h"
#include "platform/services/EventLogAttribution.h"
#include "platform/services/EventLogGameAnalytics.h"
#include "platform/services/EventLogSocialSdk.h"
#include "platform/core/Input.h"
#include "platform/services/JsonRemoteConfig.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/Prefs.h"
#include "platform/core/Random.h"
#include "platform/services/RecordingReviewService.h"
#include "platform/store/SaveImport.h"
#include "platform/core/Services.h"
#include "platform/store/SqlitePrefsBackend.h"
#include "platform/core/StaticResets.h"
#include "platform/store/StoreBackups.h"
#include "platform/core/Time.h"
#include "platform/tweens/TweenService.h"

#include <system_error>

namespace app {

// Declared in the order they are made. TearDown first unloads the scenes (every component goes,
// with its hooks, while all services stand), then ends the rest in reverse order.
struct GameApp::Parts {
    // Shared, because the analytics, attribution, social and review services are each constructed
    // with it.
    std::shared_ptr<engine::EventLog> eventLog;
    std::unique_ptr<engine::EventLogGameAnalytics> gameAnalytics;
    std::unique_ptr<engine::EventLogAppAnalytics> appAnalytics;
    std::unique_ptr<engine::EventLogAttribution> attribution;
    std::unique_ptr<engine::EventLogSocialSdk> social;
    std::unique_ptr<engine::Prefs> prefs;
    std::unique_ptr<engine::StoreBackups> backups;
    std::unique_ptr<engine::JsonRemoteConfig> remoteConfig;
    std::unique_ptr<engine::HouseAdService> ads;
    std::unique_ptr<engine::CountingHaptics> haptics;
    std::unique_ptr<engine::CountingAudio> audio;
    std::unique_ptr<engine::RecordingReviewService> review;
    std::unique_ptr<engine::DebugConsole> debugConsole;
    std::unique_ptr<engine::Random> random;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::TweenService> tweens;
    std::unique_ptr<engine::PhysicsWorld> physics;
    engine::Subscription input;
    // These callbacks capture raw pointers to the services above, so TearDown clears them before
    // any service is destroyed.
    std::vector<engine::Subscription> hooks;
};

// The order matters: ApplyLanguage reads the store, and HookFrame needs both the services and the
// engine. The boot scene comes last, when everything its components may look up is in place.
GameApp::GameApp(const GameAppSettings& settings) : settings_(settings), parts_(std::make_unique<Parts>()) {
    // A previous run in this process may have left class-level state behind (tests, restarts).
    ResetClassState();
    CreateServices();
    PublishServices();
    ApplyLanguage();
    CreateWorld();
    HookFrame();
    StartBootScene();
}

// Runs at both ends of a run, from the constructor and from TearDown, so neither a new run nor
// code after an ended one sees old static values.
void GameApp::ResetClassState() {
    engine::StaticResets::RunAll();
    engine::Time::ResetStatics();
    engine::Input::ResetStatics();
    RemoteData::ResetStatics();
}

GameApp::~GameApp() {
    if (!ended_) Quit();
}

// The log is made before the services that write to it, and the store is opened, emptied if asked
// and shown to storeOpened before PublishServices lets the game reach it.
void GameApp::CreateServices() {
    Parts& p = *parts_;
    p.eventLog = std::make_shared<engine::EventLog>(engine::EventLog::DefaultPath(settings_.dataFolder),
                                                   settings_.eventLogLimitBytes);
    p.eventLog->SetGameTimeProvider([] { return engine::Time::time(); });
    p.gameAnalytics = std::make_unique<engine::EventLogGameAnalytics>(p.eventLog);
    p.appAnalytics = std::make_unique<engine::EventLogAppAnalytics>(p.eventLog);
    p.attribution = std::make_unique<engine::EventLogAttribution>(p.eventLog);
    p.social = std::make_unique<engine::EventLogSocialSdk>(p.eventLog);
    p.prefs = std::make_unique<engine::Prefs>(engine::SqlitePrefsBackend::OpenInFolder(settings_.dataFolder));
    // Committed at once, so the old entries are gone from the store even if this run crashes
    // before its first ordinary commit.
    if (settings_.freshStore) {
        p.prefs->DeleteAll();
        p.prefs->Commit(engine::CommitMode::Durable);
    }
    if (settings_.storeOpened) settings_.storeOpened(*p.prefs);
    p.backups = std::make_unique<engine::StoreBackups>(
        engine::StoreBackups::FolderFor(settings_.dataFolder / engine::SqlitePrefsBackend::kFileName),
        settings_.backupsKept);

    p.remoteConfig = std::make_unique<engine::JsonRemoteConfig>();
    std::filesystem::path remoteFile = settings_.remoteConfigFile.value_or(settings_.dataFolder / kRemoteConfigFileName);
    std::error_code ec;
    // A file named in the settings is loaded without looking for it first; the default file in the
    // data folder is optional and skipped when absent. With ec, a failed lookup counts as absent
    // instead of throwing.
    if (settings_.remoteConfigFile || std::filesystem::exists(remoteFile, ec)) p.remoteConfig->LoadFile(remoteFile);
    // Set after the file is loaded, so these override its values.
    for (const auto& [key, value] : settings_.remoteValues) p.remoteConfig->SetValue(key, value);

    p.ads = std::make_unique<engine::HouseAdService>(settings_.adMode, settings_.adPolicy);
    p.haptics = std::make_unique<engine::CountingHaptics>();
    p.audio = std::make_unique<engine::CountingAudio>();
    p.review = std::make_unique<engine::RecordingReviewService>(p.eventLog);
    p.review->SetRequestOutcome(settings_.reviewRequestOutcome);
    p.review->SetLaunchOutcome(settings_.reviewLaunchOutcome);
    p.debugConsole = std::make_unique<engine::DebugConsole>();
    p.random = std::make_unique<engine::Random>(settings_.seed);
    // The game's static random calls draw from the shared generator: same seed, same run.
    engine::Random::Shared().SetSeed(settings_.seed);
}

// Services holds plain pointers and owns nothing. Those taken from parts_ must be cleared before
// the parts are destroyed, which TearDown does; the clock and the clipboard belong to the front
// end, and this object itself is the save host.
void GameApp::PublishServices() {
    using engine::Services;
    Parts& p = *parts_;
    Services::prefs = p.prefs.get();
    Services::clock = settings_.clock;
    Services::random = p.random.get();
    Services::remoteConfig = p.remoteConfig.get();
    Services::ads = p.ads.get();
    Services::gameAnalytics = p.gameAnalytics.get();
    Services::appAnalytics = p.appAnalytics.get();
    Services::attribution = p.attribution.get();
    Services::social = p.social.get();
    Services::haptics = p.haptics.get();
    Services::audio = p.audio.get();
    Services::review = p.review.get();
    Services::debugConsole = p.debugConsole.get();
    Services::clipboard = settings_.clipboard;
    Services::saveHost = this;
}

// Tweens and physics are constructed on the engine, so it is made first and TearDown ends it after
// them. The collision layers are applied before StartBootScene can create any bodies.
void GameApp::CreateWorld() {
    Parts& p = *parts_;
    p.engine = std::make_unique<engine::Engine>();
    p.tweens = std::make_unique<engine::TweenService>(*p.engine);
    p.physics = std::make_unique<engine::PhysicsWorld>(*p.engine);
    content::PhysicsLayers::Apply(*p.physics);
    if (settings_.input) p.input = engine::Input::Attach(*p.engine, *settings_.input);
    p.engine->scenes().SetBuildList(content::GameScenes());
}

void GameApp::HookFrame() {
    using engine::FramePhase;
    Parts& p = *parts_;
    // Ad results reach the game after the Updates, as the SDK's callbacks would; ads play on
    // while the game is paused, so they run on unscaled time.
    p.hooks.push_back(p.engine->AddPhaseHook(FramePhase::AfterUpdate, [ads = p.ads.get()] {
        ads->Update(engine::Time::unscaledDeltaTime());
    }));
    // Without this hook, writes wait for CommitWrites, a loss of focus or an orderly end, and a
    // crash drops them.
    if (settings_.commitEachFrame)
        p.hooks.push_back(p.engine->AddPhaseHook(FramePhase::Flush, [prefs = p.prefs.get()] { prefs->Commit(); }));
    p.hooks.push_back(p.engine->AddPhaseHook(FramePhase::Flush, [log = p.eventLog.get()] { log->Flush(); }));
}

void GameApp::StartBootScene() {
    engine::SceneManager& scenes = parts_->engine->scenes();
    if (scenes.sceneCountInBuildSettings() == 0) {
        engine::Log::Warning("no scenes in the build list: the game has nothing to show");
        return;
    }
    scenes.LoadSceneNow(0);
}

// Import and restart wait until the engine's frame has returned, because both destroy the engine.
// If both are pending the import wins, and it requests a restart anyway.
void GameApp::Frame(float unscaledDt) {
    if (ended_) return;
    parts_->engine->Frame(unscaledDt);
    if (pendingImport_) FinishWithImport();
    else if (pendingRestart_) FinishForRestart();
    else BackupWhenDue(unscaledDt);
}

// After the frame: its writes are committed, so the backup holds the game as it stands.
void GameApp::BackupWhenDue(float unscaledDt) {
    if (settings_.backupEverySeconds <= 0) return;
    playSinceBackup_ += unscaledDt;
    if (playSinceBackup_ < settings_.backupEverySeconds) return;
    // Counts afresh from zero and drops any excess: with a period of 600, a frame that brings the
    // count to 600.5 makes a backup and the next one is due 600 seconds later.
    playSinceBackup_ = 0;
    parts_->backups->MakeTimed(parts_->prefs->Backend());
}

void GameApp::CommitWrites() {
    if (!ended_) parts_->prefs->Commit();
}

void GameApp::SetFocus(bool focused) {
    if (ended_) return;
    parts_->engine->SendApplicationFocus(focused);
    // The game hears of the loss of focus first, so whatever it saves in response is part of this
    // commit.
    if (!focused) parts_->prefs->Commit(engine::CommitMode::Durable);
}

// Only keeps the entries; the work happens in FinishWithImport after the frame. A second call
// before then replaces the first.
void GameApp::ImportAtEndOfFrame(engine::PrefEntries entries) { pendingImport_ = std::move(entries); }

void GameApp::RestartAtEndOfFrame() { pendingRestart_ = true; }

// The flag is raised after Quit, so a front end that sees it finds the store already committed and
// released.
void GameApp::FinishForRestart() {
    pendingRestart_ = false;
    Quit();
    restartRequested_ = true;
}

// The stored choice, else the system's locale; the choice is stored only once the player makes it.
void GameApp::ApplyLanguage() {
    using Mirel::UI::Strings;
    const engine::Prefs& prefs = *parts_->prefs;
    // Worked out even when a choice is stored, as the fallback for an unknown value and for the
    // warning that names it.
    std::string language = Strings::LanguageOfSystem();
    if (prefs.HasKey(Strings::kLanguageKey)) {
        const std::string stored = prefs.GetString(Strings::kLanguageKey);
        if (stored == Strings::kChinese || stored == Strings::kEnglish) language = stored;
        else
            engine::Log::Warning(std::string("prefs: \"") + Strings::kLanguageKey + "\" holds \"" + stored +
                                 "\", not zh or en; the system's language (" + language + ") is used");
    }
    Strings::SetLanguage(language);
}

// Brings the game to rest but keeps the parts, since Quit and FinishWithImport still need the
// store and the backups afterwards. Focus loss and quit are sent while the scenes are loaded, so
// their handlers can still save, and the first commit secures those writes before unloading
// begins.
void GameApp::EndInOrder() {
    Parts& p = *parts_;
    p.engine->SendApplicationFocus(false);
    p.engine->SendApplicationQuit();
    p.prefs->Commit(engine::CommitMode::Durable);
    p.engine->Shutdown();
    // Disable and destroy hooks of the unloaded scenes may still have written something.
    if (p.prefs->HasPendingWrites()) p.prefs->Commit(engine::CommitMode::Durable);
    p.eventLog->Flush();
}

// The backup sits between the two steps: after EndInOrder has made the last commit, and before
// TearDown destroys the store it reads.
void GameApp::Quit() {
    if (ended_) return;
    EndInOrder();
    parts_->backups->MakeUnlessUnchanged(parts_->prefs->Backend());
    TearDown();
}

// The game being replaced quits as at any orderly end, so everything it holds is in the backup
// the import makes before it writes.
void GameApp::FinishWithImport() {
    const engine::PrefEntries entries = std::move(*pendingImport_);
    // Moving the entries out leaves the optional engaged, so it is emptied explicitly.
    pendingImport_.reset();
    EndInOrder();
    const auto result = engine::ImportSave(*parts_->prefs, *parts_->backups, entries);
    if (result.backup)
        engine::Log::Info("Imported a save of " + std::to_string(entries.size()) + " entries; the game it replaced is kept as " +
                          result.backup->string());
    else if (result.imported())
        engine::Log::Info("Imported a save of " + std::to_string(entries.size()) + " entries into an empty store");
    else
        engine::Log::Error("The save was not imported: " + result.error + "; the game is unchanged");
    // Kept in the GameApp rather than in the parts, so the front end can still read it after
    // TearDown. A failed import requests a restart too, because the old run has ended either way.
    finishedImport_ = result.imported() ? ImportOutcome::Imported : ImportOutcome::Failed;
    TearDown();
    restartRequested_ = true;
}

// Skips EndInOrder and the backup, so components get no focus or quit message from here, and a
// pending import or restart is never carried out.
void GameApp::Crash() {
    if (ended_) return;
    Parts& p = *parts_;
    // Nothing the teardown writes may reach the store: the hooks go first, and the store is
    // destroyed without a commit, which drops whatever the frame had queued.
    p.hooks.clear();
    p.prefs->Abandon();
    TearDown();
}

// Ends every kind of run. The hooks and the input go before the engine they are attached to, and
// Shutdown unloads the scenes while physics, tweens and services still exist. For an orderly end
// this is the second Shutdown, after the one in EndInOrder.
void GameApp::TearDown() {
    Parts& p = *parts_;
    // A dependency check still running completes into the game: let it finish while the game
    // is still there.
    p.appAnalytics->WaitForDependencyChecks();
    p.hooks.clear();
    p.input.Reset();
    p.engine->Shutdown();
    p.physics.reset();
    p.tweens.reset();
    p.engine.reset();
    // Clears the published pointers while their targets still exist; the services themselves are
    // destroyed when parts_ is replaced below.
    engine::Services::Reset();
    ResetClassState();
    // An empty set instead of null: the old parts die here in reverse order of declaration, so the
    // event log goes after the services built on it. The reference p is dangling from this point.
    parts_ = std::make_unique<Parts>();
    ended_ = true;
}

// These accessors require a run that has not ended: after TearDown the pointers they dereference
// are null.
engine::Engine& GameApp::Engine() { return *parts_->engine; }
engine::Prefs& GameApp::Prefs() { return *parts_->prefs; }
engine::HouseAdService& GameApp::Ads() { return *parts_->ads; }
engine::CountingHaptics& GameApp::Haptics() { return *parts_->haptics; }
engine::CountingAudio& GameApp::Audio() { return *parts_->audio; }
engine::DebugConsole& GameApp::DebugConsole() { return *parts_->debugConsole; }
engine::RecordingReviewService& GameApp::Review() { return *parts_->review; }
engine::EventLog& GameApp::EventLog() { return *parts_->eventLog; }

} // namespace app
