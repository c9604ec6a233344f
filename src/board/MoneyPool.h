#pragma once
// The pool component of the board's money pop-ups: one pool per template, shared by every
// MoneyPool component and kept for the whole run; a new pool starts with 50 idle instances.

#include "board/KeyedPooler.h"
#include "board/MoneyEffect.h"

namespace engine {
class Camera;
}

class MoneyPool : public KeyedPooler<MoneyPool, MoneyEffect, 50> {
public:
    // The pool for template `moneyEffect`, made (and filled) the first time it is asked for.
    std::shared_ptr<PoolType> GetPool(const std::shared_ptr<const engine::Template>& moneyEffect);

    // The main camera every pop-up turns to face when first used, looked up once and again only
    // after that camera has gone: a busy board starts pop-ups by the hundred, and each lookup
    // walks every loaded scene.
    engine::Camera* MainCamera();

private:
    engine::Ref<engine::Camera> mainCamera;
};
