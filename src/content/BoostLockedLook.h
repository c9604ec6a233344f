#pragma once
// What a boost shows before it is unlocked: a greyed card with the boost's picture and the cap
// count at which it opens ("6 caps"), standing where the boost's buttons will be. It shows until
// the boost is unlocked. Sits on the boost's holder beside its row.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine
class RewardedBehaviours;

namespace content {

class BoostLockedLook : public engine::Component {
public:
    // Authored.
    engine::Ref<RewardedBehaviours> boost;
    engine::Ref<engine::GameObject> look;
    engine::Ref<engine::Text> caption;
    // The boost's few words, shown over the locked card or the buttons, not over an empty slot.
    engine::Ref<engine::GameObject> row;
    engine::Ref<engine::GameObject> effectWords;

    void Start() override;
    void Update() override;
};

} // namespace content
