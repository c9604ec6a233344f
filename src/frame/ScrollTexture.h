#pragma once
// Scrolls a renderer's main texture at a constant speed once the game has started. The offset is
// worked out from the game time, so it never drifts. A texture enabled after the start (on a map
// loaded by a later switch) scrolls at once: the start it waits for has already happened.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

#include <functional>

namespace engine {
class MeshRenderer;
}

namespace Mirel::Movement {

class ScrollTexture : public engine::Component {
public:
    float scrollX = 0.5f;
    float scrollY = 0.5f;
    // Authored; the scroll goes to the renderer's own material, so the map's others stay still.
    engine::Ref<engine::MeshRenderer> rend;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool IsScrolling() const { return static_cast<bool>(scroleTextureAction); }

private:
    void ScrollTextureFlag();
    void SetupScrollTexture();

    float offsetX = 0;
    float offsetY = 0;
    std::function<void()> scroleTextureAction;
    engine::Subscription levelStartListener;
};

} // namespace Mirel::Movement
