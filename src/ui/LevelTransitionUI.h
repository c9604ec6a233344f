#pragma once
// The win and lose panels, shown on the game-state events: the win panel each time the next map
// is bought, the lose panel on a failure (which nothing in the game raises). The code only shows
// them; closing them is up to what the scene authors on their buttons.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace Mirel::UI {

class LevelTransitionUI : public engine::Component {
public:
    // --- authored ---
    engine::Ref<engine::GameObject> winPanel;
    engine::Ref<engine::GameObject> losePanel;
    // Either may be absent.
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> retryButton;
    // Authored text; the code never writes it.
    engine::Ref<engine::Text> multiplierText;

    // The buttons' listeners go on here, so the authored references are set before the object
    // first becomes active (as a scene build does).
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The win panel is on screen (the upgrade panel waits for it to close).
    bool IsWinShown() const;

private:
    void NextLevel();
    void Retry();
    void ShowWinUI();
    void ShowLoseUI();

    engine::Subscription successSubscription;
    engine::Subscription failSubscription;
};

} // namespace Mirel::UI
