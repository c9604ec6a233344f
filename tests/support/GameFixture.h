#pragma once
// The whole game in one test: the real scene build list in an engine::Engine with its tween
// service, physics and a scripted pointer, an in-memory preference store, an empty remote
// configuration (every value at its default), a fake clock, seeded random numbers and the
// service substitutes writing to a temporary folder. Boot() loads the boot scene and runs frames
// until the first map is up and its hooks have run.
//
//     struct MyTest : GameFixture {};
//     TEST_F(MyTest, Something) {
//         prefs().SetInt("unlockedMapCountKey", 2);   // shape the store before booting
//         Boot();
//         ASSERT_EQ(Press("Transition.Next"), engine::PressResult::Done);
//         RunUntilSwitchEnds();
//     }
//
// Class-level game state is reset before and after each test (engine::StaticResets).

#include "../platform/TempDir.h"
#include "content/GameScenes.h"
#include "core/RemoteData.h"
#include "frame/AdditiveSceneController.h"
#include "platform/services/CountingHaptics.h"
#include "platform/core/Engine.h"
#include "platform/services/EventLog.h"
#include "platform/services/EventLogAttribution.h"
#include "platform/services/EventLogGameAnalytics.h"
#include "platform/services/EventLogSocialSdk.h"
#include "platform/services/FakeClock.h"
#include "platform/services/HouseAdService.h"
#include "platform/core/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/core/ScriptedInputSource.h"
#include "platform/tweens/TweenService.h"
#include "platform/ui/UIRegistry.h"
#include "platform/services/JsonRemoteConfig.h"
#include "platform/store/MemoryPrefsBackend.h"
#include "platform/store/Prefs.h"
#include "platform/core/Random.h"
#include "platform/services/RecordingReviewService.h"
#include "platform/core/Services.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

class GameFixture : public ::testing::Test {
protected:
    static constexpr float Step = 1.0f / 60;

    GameFixture() {
        ResetAll();
        auto backend = std::make_unique<engine::MemoryPrefsBackend>();
        backend_ = backend.get();
        prefs_ = std::make_unique<engine::Prefs>(std::move(backend));
        eventLog_ = std::make_shared<engine::EventLog>(temp_.Path() / "events.jsonl");
        gameAnalytics_ = std::make_unique<engine::EventLogGameAnalytics>(eventLog_);
        attribution_ = std::make_unique<engine::EventLogAttribution>(eventLog_);
        social_ = std::make_unique<engine::EventLogSocialSdk>(eventLog_);
        random_ = std::make_unique<engine::Random>(1);
        engine::Services::prefs = prefs_.get();
        engine::Services::remoteConfig = &remote_;
        engine::Services::clock = &clock_;
        engine::Services::random = random_.get();
        engine::Services::ads = &ads_;
        engine::Services::gameAnalytics = gameAnalytics_.get();
        engine::Services::attribution = attribution_.get();
        engine::Services::social = social_.get();
        engine::Services::haptics = &haptics_;
        engine::Services::review = &review_;
        adsHook_ = engine_.AddPhaseHook(engine::FramePhase::AfterUpdate, [this] { ads_.Update(engine::Time::unscaledDeltaTime()); });
        commitHook_ = engine_.AddPhaseHook(engine::FramePhase::Flush, [this] {
            prefs_->Commit();
            eventLog_->Flush();
        });
        inputHook_ = engine::Input::Attach(engine_, pointer_);
        engine_.scenes().SetBuildList(content::GameScenes());
    }

    ~GameFixture() override {
        engine_.Shutdown();
        adsHook_.Reset();
        inputHook_.Reset();
        commitHook_.Reset();
        engine::Services::Reset();
        ResetAll();
    }

    // Loads the boot scene and runs frames until the first map's custom hooks have run.
    void Boot() {
        engine_.scenes().LoadSceneNow(0);
        for (int i = 0; i < 600 && !Controller(); ++i) Frames(1);
        ASSERT_NE(Controller(), nullptr) << "the main scene never loaded";
        for (int i = 0; i < 600 && !Controller()->CustomUpdatesRunning(); ++i) Frames(1);
        ASSERT_TRUE(Controller()->CustomUpdatesRunning()) << "the first map never finished loading";
    }

    // Ends the run as a player closing the app (quit hooks, durable commit) and boots a new one
    // on the same store, with every class-level state back at its start.
    void Restart() {
        engine_.SendApplicationQuit();
        prefs_->Commit(engine::CommitMode::Durable);
        engine_.Shutdown();
        engine::StaticResets::RunAll();
        RemoteData::ResetStatics();
        Boot();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_.Frame(Step);
    }
    // Runs frames until `seconds` of unscaled time have passed.
    void Advance(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += Step) engine_.Frame(Step);
    }
    void RunUntilSwitchEnds() {
        for (int i = 0; i < 3600 && Controller()->SwitchInProgress(); ++i) Frames(1);
        ASSERT_FALSE(Controller()->SwitchInProgress()) << "the map switch never ended";
    }

    // Presses the control with that object name as a player would (the runner's "press NAME").
    engine::PressResult Press(std::string_view name) { return engine::UIRegistry::Press(name); }
    // Taps at reference coordinates (1080 x 1920, y up): down next frame, up the frame after.
    void Tap(engine::Vector2 reference) { pointer_.Tap(engine::Input::ReferenceToScreen(reference)); }

    AdditiveSceneController* Controller() { return engine_.FindFirst<AdditiveSceneController>(); }
    // The first active object with that name in the loaded scenes (the runner's object names).
    engine::GameObject* FindObject(std::string_view name, bool includeInactive = false) {
        engine::GameObject* found = nullptr;
        auto visit = [&](engine::Scene& s) {
            for (auto& root : s.roots())
                root->Visit([&](engine::GameObject& go) {
                    if (!found && go.name() == name && (includeInactive || go.activeInHierarchy())) found = &go;
                });
        };
        for (int i = 0; i < engine_.scenes().sceneCount(); ++i) visit(*engine_.scenes().GetSceneAt(i));
        visit(engine_.scenes().PersistentScene());
        return found;
    }

    engine::Engine& engine() { return engine_; }
    engine::TweenService& tweens() { return tweens_; }
    engine::ScriptedInputSource& pointer() { return pointer_; }
    engine::Prefs& prefs() { return *prefs_; }
    engine::MemoryPrefsBackend& prefsBackend() { return *backend_; }
    engine::JsonRemoteConfig& remote() { return remote_; }
    engine::FakeClock& clock() { return clock_; }
    engine::HouseAdService& ads() { return ads_; }
    engine::CountingHaptics& haptics() { return haptics_; }
    engine::RecordingReviewService& review() { return review_; }
    const std::filesystem::path& folder() const { return temp_.Path(); }

private:
    static void ResetAll() {
        engine::StaticResets::RunAll();
        RemoteData::ResetStatics();
        engine::Time::ResetStatics();
    }

    TempDir temp_;
    engine::Engine engine_;
    engine::TweenService tweens_{engine_};
    engine::PhysicsWorld physics_{engine_};
    engine::ScriptedInputSource pointer_;
    engine::MemoryPrefsBackend* backend_ = nullptr;
    std::unique_ptr<engine::Prefs> prefs_;
    engine::JsonRemoteConfig remote_;
    engine::FakeClock clock_;
    std::unique_ptr<engine::Random> random_;
    engine::HouseAdService ads_;
    engine::CountingHaptics haptics_;
    engine::RecordingReviewService review_;
    std::shared_ptr<engine::EventLog> eventLog_;
    std::unique_ptr<engine::EventLogGameAnalytics> gameAnalytics_;
    std::unique_ptr<engine::EventLogAttribution> attribution_;
    std::unique_ptr<engine::EventLogSocialSdk> social_;
    engine::Subscription adsHook_;
    engine::Subscription commitHook_;
    engine::Subscription inputHook_;
};
