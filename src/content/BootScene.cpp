// The boot scene: one object with the boot step, which prepares the services and then replaces
// this scene with the main scene.
#include "content/GameScenes.h"
#include "services/Transition.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace content {

void BuildBootScene(engine::Scene& scene) { scene.CreateObject("Boot").AddComponent<Transition>(); }

} // namespace content
