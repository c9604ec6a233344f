// The main scene's service components: the debug console switch, the version record, the game
// clock and the review prompt among the managers, the app-analytics
// controller on a root object of its own (it moves that object out of the scene to survive scene
// loads, so it must not take the managers with it), and the vibration switch on the interface.
#include "content/MainSceneParts.h"
#include "content/RefusedPressSound.h"
#include "services/DateManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/ui/Toggle.h"
#include "services/ControllerAppAnalytics.h"
#include "services/DebugConsoleManager.h"
#include "services/RateUs.h"
#include "services/TimeScaleManager.h"
#include "services/UpdateChecker.h"
#include "ui/UI_HapticController.h"

namespace content {

namespace {
void BuildVibrationSwitch(engine::GameObject& canvas) {
    engine::GameObject& go = canvas.CreateChild("Vibration");
    go.AddComponent<engine::RectTransform>().SetBox({1.0f, 1.0f}, {140, 140}, {-100, -260});
    go.AddComponent<engine::Image>();
    go.AddComponent<engine::Toggle>(true);
    // Set while the scene is built, so the switch wakes with its icons.
    auto& haptic = go.AddComponent<UI_HapticController>();
    haptic.vibrationOnImage = "vibration_on";
    haptic.vibrationOffImage = "vibration_off";
}
} // namespace

void BuildServices(MainSceneRoots& roots) {
    roots.managers.CreateChild("DebugConsoleManager").AddComponent<DebugConsoleManager>();
    roots.managers.CreateChild("UpdateChecker").AddComponent<UpdateChecker>();
    roots.managers.CreateChild("TimeScaleManager").AddComponent<TimeScaleManager>();
    roots.managers.CreateChild("DateManager").AddComponent<DateManager>();
    roots.managers.CreateChild("RateUs").AddComponent<RateUs>();
    roots.scene.CreateObject("AppAnalytics").AddComponent<ControllerAppAnalytics>();
    BuildVibrationSwitch(roots.canvas);
    roots.managers.CreateChild("RefusedPressSound").AddComponent<RefusedPressSound>();
}

} // namespace content
