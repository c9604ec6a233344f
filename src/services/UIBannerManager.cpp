#include "services/UIBannerManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/StaticResets.h"

namespace {
const bool registered = engine::StaticResets::Add(&UIBannerManager::ResetStatics);

void Show(engine::Ref<engine::GameObject>& image, bool on) {
    if (image) image->SetActive(on);
}
} // namespace

void UIBannerManager::Awake() { instance = this; }

void UIBannerManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void UIBannerManager::ActivateBannerImages() {
    Show(bannerImage1, true);
    Show(bannerImage2, true);
}

void UIBannerManager::CloseBannerImages() {
    Show(bannerImage1, false);
    Show(bannerImage2, false);
}

bool UIBannerManager::IsShowing() const { return bannerImage1 && bannerImage1->activeSelf(); }
