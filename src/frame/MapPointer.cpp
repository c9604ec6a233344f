#include "frame/MapPointer.h"

void MapPointer::Awake() { image = GetComponent<engine::Image>(); }

void MapPointer::SetSpriteColorActive() { Show(unlockedMapSprite, activeColor); }
void MapPointer::SetSpriteColorInactive() { Show(unlockedMapSprite, inactiveColor); }
void MapPointer::SetSpriteLocked() { Show(lockedMapSprite, activeColor); }

void MapPointer::Show(const engine::Sprite& sprite, engine::Color colour) {
    if (!image) return;
    image->sprite = sprite;
    image->color = colour;
}
