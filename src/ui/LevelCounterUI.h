#pragma once
// The map number in the HUD ("关卡 1", "Map 1" on the first map). Written at every custom start, which
// runs again after each map switch, so the counter follows the map on screen.

#include "frame/ICustomStartUser.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <string>

namespace engine {
class Text;
} // namespace engine

namespace Mirel::UI {

class LevelCounterUI : public engine::Component, public ICustomStartUser {
public:
    // The label (authored).
    engine::Ref<engine::Text> currentLevelText;

    // The label's text for a 0-based map index.
    static std::string CounterText(int mapIndex);

    void OnEnable() override;
    void OnDisable() override;
    void CustomStart() override;
};

} // namespace Mirel::UI
