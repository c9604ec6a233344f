// The main scene: the managers that live for the whole run, the main camera and the interface.
// Maps are loaded beside it by AdditiveSceneController.
#include "frame/PanelQueue.h"
#include "content/GameScenes.h"
#include "content/MainSceneParts.h"
#include "frame/AdditiveSceneController.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace content {

namespace {
MainSceneRoots BuildSkeleton(engine::Scene& scene) {
    // The camera comes first: the scene controller finds its brain when it is created.
    engine::GameObject& camera = scene.CreateObject("Main Camera");
    camera.AddComponent<engine::Camera>();
    camera.AddComponent<engine::CameraBrain>();
    engine::GameObject& managers = scene.CreateObject("Managers");
    managers.AddComponent<AdditiveSceneController>();
    scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    scene.CreateObject("PanelQueue").AddComponent<PanelQueue>();
    engine::GameObject& canvas = scene.CreateObject("Interface");
    canvas.AddComponent<engine::Canvas>();
    return {scene, managers, camera, canvas};
}
} // namespace

void BuildMainScene(engine::Scene& scene) {
    MainSceneRoots roots = BuildSkeleton(scene);
    // One call per part, declared in MainSceneParts.h; later parts draw over earlier ones.
    BuildPointer(roots);
    BuildMapTransition(roots);
    BuildLoadingBar(roots);
    BuildWallet(roots);
    BuildHud(roots);
    BuildStartScreens(roots);
    BuildServices(roots);
    BuildAdScreens(roots);
    BuildUpgradePanel(roots);
    BuildNextMap(roots);
    BuildBoosts(roots);
    BuildOffline(roots);
    BuildSettings(roots);
    BuildSky(roots);
    BuildOffers(roots);
    BuildMissions(roots);
    BuildFeel(roots);
    // Last: it places what every part above has built.
    BuildScreenLayout(roots);
}

} // namespace content
