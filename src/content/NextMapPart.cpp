// The next-map offer: a button ("NextMap") with its price ("NextMap.Cost"), on the right above
// the upgrade panel, clear of the board's centre and of the map-switch arrow higher up. The
// button sits under a holder that carries its UI_NextLevel, since the holder stays enabled while
// the button hides and shows. While it can be bought it pulses. Built after the upgrade panel: the offer listens to the cap button.
#include "content/MainSceneParts.h"
#include "content/PulseWhileInteractable.h"
#include "content/UiBuilder.h"
#include "content/UiStyle.h"
#include "ui/UI_NextLevel.h"
#include "platform/ui/Button.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {

namespace {
} // namespace

void BuildNextMap(MainSceneRoots& roots) {
    engine::GameObject& holder = roots.canvas.CreateChild("NextMap.Holder");
    holder.AddComponent<engine::RectTransform>().StretchToParent();

    // Bottom right: x 730-1050, y 575-725 of the 1080 x 1920 reference screen.
    engine::Button& button = MakeButton(holder, "NextMap", {1.0f, 0.0f}, {320, 150}, {-190, 650}, "", UiStyle::kAction);
    engine::GameObject& face = button.gameObject();
    MakeLabel(face, "NextMap.Title", {0.5f, 0.75f}, {300, 60}, {}, "Next map", 44);
    engine::Text& cost = MakeLabel(face, "NextMap.Cost", {0.5f, 0.3f}, {300, 70}, {}, "", 52);
    AddBreathing(face, 1.08f, 0.5f);
    face.AddComponent<PulseWhileInteractable>();
    // Hidden until the first custom start decides.
    face.SetActive(false);

    auto& offer = holder.AddComponent<UI_NextLevel>();
    offer.costText = &cost;
    offer.nextLevelButton = &button;
}

} // namespace content
