#pragma once
// The stand-in banner: two pictures along the bottom edge, shown once the ad service has loaded
// its banner.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class GameObject;
}

class UIBannerManager : public engine::Component {
public:
    static inline UIBannerManager* instance = nullptr;
    static void ResetStatics() { instance = nullptr; }

    engine::Ref<engine::GameObject> bannerImage1;
    engine::Ref<engine::GameObject> bannerImage2;

    void ActivateBannerImages();
    void CloseBannerImages();
    bool IsShowing() const;

    void Awake() override;
    void OnDestroy() override;
};
