#include "board/GoldenPool.h"

#include "platform/core/StaticResets.h"

std::shared_ptr<GoldenPool::PoolType> GoldenPool::GetPoolType(const std::shared_ptr<const engine::Template>& pastaType) {
    return GetOrMake(pastaType);
}

namespace {
const bool registered = engine::StaticResets::Add(&GoldenPool::ResetStatics);
}
