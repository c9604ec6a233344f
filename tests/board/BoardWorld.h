#pragma once
// A whole board in a test: the store, a fake clock and counting haptics as the run's services,
// an engine with the tween service and the physics world, a main scene with the wallet and
// the pool components' home, and one map scene with its camera manager and the board built
// from the shipped content (or from content a test changed). Frames run with Step().

#include "board/Knife.h"
#include "board/Pasta.h"
#include "board/PastaCap.h"
#include "board/PastaManager.h"
#include "content/BoardAssets.h"
#include "content/BoardBuilder.h"
#include "economy/CoinManager.h"
#include "content/GameScenes.h"
#include "frame/CameraManager.h"
#include "platform/render/VirtualCamera.h"
#include "frame/GameManager.h"
#include "frame/SceneController.h"
#include "platform/services/CountingHaptics.h"
#include "platform/core/Engine.h"
#include "platform/services/FakeClock.h"
#include "platform/store/MemoryPrefsBackend.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/Prefs.h"
#include "platform/core/Services.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Time.h"
#include "platform/tweens/TweenService.h"

#include <functional>
#include <memory>

struct BoardWorld {
    engine::Prefs prefs{std::make_unique<engine::MemoryPrefsBackend>()};
    engine::FakeClock clock;
    engine::CountingHaptics haptics;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::TweenService> tweens;
    std::unique_ptr<engine::PhysicsWorld> physics;
    engine::Scene* mainScene = nullptr;
    engine::Scene* mapScene = nullptr;
    CoinManager* wallet = nullptr;
    CameraManager* cameras = nullptr;
    PastaManager* board = nullptr;
    int mapIndex = 0;

    // `before` runs on the store before anything is made (saved levels, knives...).
    explicit BoardWorld(int map = 0, std::function<void(engine::Prefs&)> before = {}) : mapIndex(map) {
        engine::StaticResets::RunAll();
        engine::Services::Reset();
        engine::Services::prefs = &prefs;
        engine::Services::clock = &clock;
        engine::Services::haptics = &haptics;
        engine::Time::ResetStatics();
        if (before) before(prefs);
        Mirel::Managers::SceneController::currentLevelIndex = map;
        Make();
    }
    ~BoardWorld() {
        // The scenes go first: their components still reach the tweens and the physics world.
        engine.reset();
        physics.reset();
        tweens.reset();
        engine::Services::Reset();
        engine::StaticResets::RunAll();
    }

    void Make() {
        engine = std::make_unique<engine::Engine>();
        tweens = std::make_unique<engine::TweenService>(*engine);
        tweens->Reserve(5000, 100);
        physics = std::make_unique<engine::PhysicsWorld>(*engine);
        engine->scenes().SetBuildList({{"Scenes/Main", [this](engine::Scene& s) {
                                            wallet = &s.CreateObject("CoinManager").AddComponent<CoinManager>();
                                        }},
                                       {"Scenes/AltMap1", [this](engine::Scene& s) {
                                            // The map scene as the game builds it: cameras, then board.
                                            content::BuildMapScene(mapIndex, content::MapLayout::LoadOrBuiltIn(), s);
                                        }}});
        mainScene = engine->scenes().LoadSceneNow(0);
        mapScene = engine->scenes().LoadSceneNow(1, engine::LoadSceneMode::Additive);
        board = engine->FindFirst<PastaManager>();
        cameras = engine->FindFirst<CameraManager>();
    }

    void Step(float dt = 1.0f / 60.0f, int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Frame(dt);
    }
    // Runs frames of `dt` until `seconds` of game time have passed.
    void Run(float seconds, float dt = 1.0f / 60.0f) {
        int frames = static_cast<int>(seconds / dt + 0.5f);
        Step(dt, frames);
    }
    void StartGame() { Mirel::Managers::GameManager::GameStart(); }

    // The camera of the board's ring `index` is the one the brain blends to.
    bool RingCameraLive(int index) const {
        return cameras && engine::VirtualCamera::Highest() == cameras->cameraList[static_cast<std::size_t>(index)].Get();
    }
    // The pieces handed out (the idle ones are inactive).
    std::vector<Pasta*> PiecesOut() const { return engine->FindAll<Pasta>(); }
};
