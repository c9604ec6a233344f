#include "board/MoneyPool.h"

#include "platform/StaticResets.h"

std::shared_ptr<MoneyPool::PoolType> MoneyPool::GetPool(const std::shared_ptr<const engine::Template>& moneyEffect) {
    return GetOrMake(moneyEffect);
}

namespace {
const bool registered = engine::StaticResets::Add(&MoneyPool::ResetStatics);
}
