#pragma once
// The panel that holds the three upgrade buttons, in the main scene. When the next map is bought
// (the level-over event) it slides to its closed position. At three moments it looks at the map
// on screen again: when a map has loaded (at start and after every switch) and when the win
// panel is closed, and every frame after. Then it opens on a map that is not finished and closes
// on a finished one, a map whose three upgrades are all at their maximum (nothing is left to buy
// there); while the next map's purchase holds it closed (until the switch) and while the win panel
// is up it stays closed.

#include "frame/ICustomStartUser.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tweens/Tween.h"

#include <vector>

namespace engine {
class RectTransform;
}
namespace Mirel::UI {
class LevelTransitionUI;
}

class UI_Purchasable;

class UI_UpgradePanel : public engine::Component, public ICustomStartUser {
public:
    // --- authored ---
    float tweenDuration = 0.5f;
    engine::Vector2 closedPosition = {0.0f, -600.0f};

    void CloseUpgradePanel();
    void OpenUpgradePanel();
    // Open from the start, closed from the moment it starts sliding away.
    bool IsOpen() const { return open; }
    // The map on screen is finished: its three upgrades are all at their maximum.
    bool EveryUpgradeAtMax() const;
    // Whether the map on screen wants the panel now (see the class comment).
    bool ShouldBeOpen() const;
    // Opens or closes the panel as ShouldBeOpen says.
    void FollowMap();

    // A map was loaded (first load or switch): the level-over hold ends, the panel follows it.
    void CustomStart() override;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // Follows the map on screen (see ShouldBeOpen).
    void Update() override;
    void OnDestroy() override;

private:
    void FindNeighbours();
    void SlideTo(engine::Vector2 position);

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<Mirel::UI::LevelTransitionUI> levelTransition;
    std::vector<engine::Ref<UI_Purchasable>> buttons; // the three upgrades below the panel
    engine::Subscription levelOverSubscription;
    engine::Tween slide;
    bool open = true;
    // Set by the level-over event until the next map is loaded, so the map being left does not
    // take the panel back while the switch starts.
    bool heldByLevelOver = false;
};
