#include "board/MoneyPool.h"

#include "platform/render/Camera.h"
#include "platform/core/StaticResets.h"

std::shared_ptr<MoneyPool::PoolType> MoneyPool::GetPool(const std::shared_ptr<const engine::Template>& moneyEffect) {
    return GetOrMake(moneyEffect);
}

engine::Camera* MoneyPool::MainCamera() {
    if (!mainCamera) mainCamera = engine::Camera::Main();
    return mainCamera.Get();
}

namespace {
const bool registered = engine::StaticResets::Add(&MoneyPool::ResetStatics);
}
