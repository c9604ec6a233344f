// Pointer input: the drag meter on the managers, and "Pointer", a hand image that follows the
// pointer, hidden in play (shown for recordings).
#include "content/MainSceneParts.h"
#include "frame/FollowMouse.h"
#include "frame/InputManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace content {

void BuildPointer(MainSceneRoots& roots) {
    roots.managers.AddComponent<InputManager>();
    engine::GameObject& pointer = roots.canvas.CreateChild("Pointer");
    pointer.AddComponent<engine::RectTransform>().SetBox({0, 0}, {120, 120});
    auto& image = pointer.AddComponent<engine::Image>();
    image.sprite = "hand";
    image.raycastTarget = false;
    image.SetEnabled(false);
    pointer.AddComponent<FollowMouse>();
}

} // namespace content
