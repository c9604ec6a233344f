// The wallet among the long-lived managers, and its balance label at the top of the interface
// ("Balance"), which the front ends and the runner find by that name.
#include "content/MainSceneParts.h"
#include "economy/CoinManager.h"
#include "economy/CoinTween.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {

void BuildWallet(MainSceneRoots& roots) {
    roots.managers.CreateChild("CoinManager").AddComponent<CoinManager>();

    engine::GameObject& balance = roots.canvas.CreateChild("Balance");
    auto& rect = balance.AddComponent<engine::RectTransform>();
    rect.SetBox({0.5f, 1.0f}, {520, 120}, {0, -170});
    auto& text = balance.AddComponent<engine::Text>("0.00");
    text.fontSize = 72;
    text.raycastTarget = false; // a tap on the balance is a tap on the board
    text.outline = 0.06f;       // readable over the pieces flying behind it
    auto& label = balance.AddComponent<CoinTween>();
    label.coinText = &text;
    label.targetPos = &rect;
}

} // namespace content
