// The interface's answers to big moments: the coins a payout sends to the balance ("Feel.Coins"
// on the "Feel" canvas, over the panels and under the ad screens), the confetti of a new map
// ("Feel.Confetti" on "Feel.Celebration", over the board and under the panels, so it never hides
// the new map card's button), and the balance's count-up on the "Balance" label. Nothing here
// catches the pointer.
#include "content/BalanceCountUp.h"
#include "content/FlyingSprites.h"
#include "content/MainSceneParts.h"
#include "content/PayoutFeel.h"
#include "content/UiBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {

namespace {
constexpr int kFeelOrder = 90;        // over the panels (up to 65), under the ad screens (100)
constexpr int kCelebrationOrder = 35; // over the HUD, the start screen and the banner (30), under the panels (40 and up)

engine::GameObject* FindChild(engine::GameObject& parent, const std::string& name) {
    for (const auto& child : parent.children())
        if (child->name() == name) return child.get();
    return nullptr;
}

FlyingSprites& MakeSprites(engine::GameObject& canvas, const std::string& name, int count, const char* sprite) {
    engine::GameObject& holder = canvas.CreateChild(name);
    holder.AddComponent<engine::RectTransform>().StretchToParent();
    auto& sprites = holder.AddComponent<FlyingSprites>();
    sprites.MakePieces(count, sprite);
    return sprites;
}
} // namespace

void BuildFeel(MainSceneRoots& roots) {
    engine::GameObject& canvas = MakeCanvas(roots.canvas, "Feel", kFeelOrder);
    auto& feel = canvas.AddComponent<PayoutFeel>();
    feel.coins = &MakeSprites(canvas, "Feel.Coins", PayoutFeel::kCoins * 2, "badge");
    engine::GameObject& celebration = MakeCanvas(roots.canvas, "Feel.Celebration", kCelebrationOrder);
    feel.confetti = &MakeSprites(celebration, "Feel.Confetti", PayoutFeel::kConfetti, "");
    if (engine::GameObject* balance = FindChild(roots.canvas, "Balance")) {
        feel.balance = balance->GetComponent<engine::RectTransform>();
        auto& countUp = balance->AddComponent<BalanceCountUp>();
        countUp.label = balance->GetComponent<engine::Text>();
        feel.countUp = &countUp;
    }
}

} // namespace content
