#pragma once
// The panel that holds the three upgrade buttons. When the next map is bought (the level-over
// event) it slides to its closed position; nothing in the game opens it again, so it stays
// closed for the rest of that map.

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Tween.h"

namespace engine {
class RectTransform;
}

class UI_UpgradePanel : public engine::Component {
public:
    // --- authored ---
    float tweenDuration = 0.5f;
    engine::Vector2 closedPosition = {0.0f, -600.0f};

    void CloseUpgradePanel();
    void OpenUpgradePanel();
    // Open from the start, closed from the moment it starts sliding away.
    bool IsOpen() const { return open; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SlideTo(engine::Vector2 position);

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Subscription levelOverSubscription;
    engine::Tween slide;
    bool open = true;
};
