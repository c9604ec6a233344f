// The main scene: the managers that live for the whole run, the main camera and the interface.
// Maps are loaded beside it by AdditiveSceneController.
#include "content/GameScenes.h"
#include "content/MainSceneParts.h"
#include "frame/AdditiveSceneController.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace content {

namespace {
MainSceneRoots BuildSkeleton(engine::Scene& scene) {
    engine::GameObject& camera = scene.CreateObject("Main Camera");
    engine::GameObject& managers = scene.CreateObject("Managers");
    managers.AddComponent<AdditiveSceneController>();
    engine::GameObject& canvas = scene.CreateObject("Interface");
    return {scene, managers, camera, canvas};
}
} // namespace

void BuildMainScene(engine::Scene& scene) {
    MainSceneRoots roots = BuildSkeleton(scene);
    // One call per part, declared in MainSceneParts.h.
    BuildPointer(roots);
    BuildMapTransition(roots);
    BuildLoadingBar(roots);
    BuildServices(roots);
    BuildAdScreens(roots);
}

} // namespace content
