// The map-switch buttons at the screen's sides: "Transition.Previous" on the left and
// "Transition.Next" on the right. Each button sits under a holder that carries its
// UI_TransitionButton, since the holder stays enabled while the button hides and shows.
#include "content/MainSceneParts.h"
#include "ui/UI_MapTransition.h"
#include "ui/UI_TransitionButton.h"
#include "platform/ui/Button.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <string>

namespace content {

namespace {
void AddButton(engine::GameObject& parent, SceneTransitionType type, const std::string& name, float anchorX) {
    engine::GameObject& holder = parent.CreateChild(name + ".Holder");
    holder.AddComponent<engine::RectTransform>().StretchToParent();
    engine::GameObject& go = holder.CreateChild(name);
    const float inward = anchorX < 0.5f ? 110.0f : -110.0f;
    go.AddComponent<engine::RectTransform>().SetBox({anchorX, 0.5f}, {160, 160}, {inward, 0});
    go.AddComponent<engine::Image>().sprite = type == SceneTransitionType::Next ? "arrow_right" : "arrow_left";
    auto& button = go.AddComponent<engine::Button>();
    auto& switcher = holder.AddComponent<UI_TransitionButton>();
    switcher.transitionType = type;
    switcher.button = &button;
    // Hidden until the first custom start decides.
    go.SetActive(false);
}
} // namespace

void BuildMapTransition(MainSceneRoots& roots) {
    engine::GameObject& area = roots.canvas.CreateChild("MapTransition");
    area.AddComponent<engine::RectTransform>().StretchToParent();
    area.AddComponent<UI_MapTransition>();
    AddButton(area, SceneTransitionType::Previous, "Transition.Previous", 0.0f);
    AddButton(area, SceneTransitionType::Next, "Transition.Next", 1.0f);
}

} // namespace content
