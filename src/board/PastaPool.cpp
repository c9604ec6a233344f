#include "board/PastaPool.h"

#include "platform/core/StaticResets.h"

std::shared_ptr<PastaPool::PoolType> PastaPool::GetPoolType(const std::shared_ptr<const engine::Template>& pastaType) {
    return GetOrMake(pastaType);
}

namespace {
const bool registered = engine::StaticResets::Add(&PastaPool::ResetStatics);
}
