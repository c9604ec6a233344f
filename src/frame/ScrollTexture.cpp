#include "frame/ScrollTexture.h"

#include "frame/GameManager.h"
#include "platform/render/MeshRenderer.h"
#include "platform/core/Time.h"

namespace Mirel::Movement {

void ScrollTexture::OnEnable() {
    levelStartListener = Mirel::Managers::GameManager::onLevelStart.Subscribe([this] { ScrollTextureFlag(); });
    if (Mirel::Managers::GameManager::isGameStarted) ScrollTextureFlag();
}

void ScrollTexture::OnDisable() { levelStartListener.Reset(); }

void ScrollTexture::Update() {
    if (scroleTextureAction) scroleTextureAction();
}

void ScrollTexture::ScrollTextureFlag() { scroleTextureAction = [this] { SetupScrollTexture(); }; }

void ScrollTexture::SetupScrollTexture() {
    const double t = engine::Time::time();
    offsetX = static_cast<float>(t * scrollX);
    offsetY = static_cast<float>(t * scrollY);
    if (rend) rend->material().mainTextureOffset = {offsetX, offsetY};
}

} // namespace Mirel::Movement
