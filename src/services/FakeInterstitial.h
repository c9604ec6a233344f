#pragma once
// The stand-in interstitial screen: a full-screen panel with a close button.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace engine {
class GameObject;
}

class FakeInterstitial : public engine::Component {
public:
    static inline FakeInterstitial* instance = nullptr;
    static inline engine::Event<> onFakeInterClosed;
    static void ResetStatics();

    engine::Ref<engine::GameObject> parent;

    void ActivateFakeInterstitialScreen();
    // Raises onFakeInterClosed, then hides the screen.
    void Close();
    bool IsOpen() const;

    void Awake() override;
    void OnDestroy() override;
};
