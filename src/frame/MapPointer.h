#pragma once
// An icon of one map in a row of maps: locked, unlocked and current, or unlocked and elsewhere.
// Its operations serve events bound in the scene; no game code calls them.

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class MapPointer : public engine::Component {
public:
    engine::Color activeColor = engine::Color::White();
    engine::Color inactiveColor = {0.5f, 0.5f, 0.5f, 1};
    engine::Sprite lockedMapSprite;
    engine::Sprite unlockedMapSprite;

    void Awake() override;
    void SetSpriteColorActive();
    void SetSpriteColorInactive();
    void SetSpriteLocked();

private:
    void Show(const engine::Sprite& sprite, engine::Color colour);

    engine::Ref<engine::Image> image;
};
