#include "board/StraightPasta.h"

#include "platform/render/MeshRenderer.h"

void StraightPasta::Awake() {
    Pasta::Awake();
    _renderer = GetComponent<engine::MeshRenderer>();
}

void StraightPasta::MovePasta() {
    Pasta::MovePasta();
    MoveOut();
}
