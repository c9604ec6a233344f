#pragma once
// The pool component of the board's golden pieces: one pool per template, shared by every
// GoldenPool component and kept for the whole run; a new pool starts with 150 idle instances.

#include "board/KeyedPooler.h"
#include "board/Pasta.h"

class GoldenPool : public KeyedPooler<GoldenPool, Pasta, 150> {
public:
    // The pool for template `pastaType`, made (and filled) the first time it is asked for.
    std::shared_ptr<PoolType> GetPoolType(const std::shared_ptr<const engine::Template>& pastaType);
};
