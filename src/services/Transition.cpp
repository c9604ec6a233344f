#include "services/Transition.h"

#include "core/RemoteManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Services.h"
#include "platform/tweens/TweenService.h"
#include "services/AnalyticsManager.h"

using engine::Services;

void Transition::Awake() {
    // The level handlers and the advertiser-tracking flag.
    AnalyticsManager::InitiateThisClass();
    if (Services::remoteConfig)
        RemoteManager::TryLoadRemoteConfig(*Services::remoteConfig);
    else
        engine::Log::Warning("no remote-configuration service: every remote value keeps its default");
}

void Transition::Start() {
    // Room for every tween of steady play, so the game allocates none while it runs. Made at
    // the first frame, not at launch: its two and a half megabytes cost a start that plays no
    // frame (a script that only reads the store) a millisecond and a half.
    if (engine::TweenService::HasCurrent()) engine::TweenService::Current().Reserve(5000, 100);
    auto& scenes = engine::Engine::Current().scenes();
    engine::Scene* active = scenes.GetActiveScene();
    const int boot = active ? active->buildIndex() : gameObject().scene()->buildIndex();
    (void)scenes.LoadSceneAsync(boot + 1, engine::LoadSceneMode::Single);
}
