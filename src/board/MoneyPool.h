#pragma once
// The pool component of the board's money pop-ups: one pool per template, shared by every
// MoneyPool component and kept for the whole run; a new pool starts with 50 idle instances.

#include "board/KeyedPooler.h"
#include "board/MoneyEffect.h"

class MoneyPool : public KeyedPooler<MoneyPool, MoneyEffect, 50> {
public:
    // The pool for template `moneyEffect`, made (and filled) the first time it is asked for.
    std::shared_ptr<PoolType> GetPool(const std::shared_ptr<const engine::Template>& moneyEffect);
};
