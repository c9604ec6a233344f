#include "board/StraightPasta.h"

#include "platform/MeshRenderer.h"

void StraightPasta::Awake() {
    Pasta::Awake();
    _renderer = GetComponent<engine::MeshRenderer>();
}

void StraightPasta::MovePasta() {
    Pasta::MovePasta();
    MoveOut();
}
