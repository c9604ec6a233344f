#pragma once
// What stands where the upgrade panel was once a map is finished (every upgrade at its maximum)
// and the panel has slid away: a card that says the board is complete, and on the last map that
// there is no map after it, instead of an empty band. Sits on the card's holder, which stays
// active while the card shows and hides.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine
class UI_UpgradePanel;

namespace content {

class BoardCompleteLook : public engine::Component {
public:
    // --- authored ---
    engine::Ref<UI_UpgradePanel> upgradePanel;
    engine::Ref<engine::GameObject> card;
    engine::Ref<engine::Text> text;

    void Update() override;

    static const char* TextFor(bool lastMap);

private:
    int shownFor_ = -1; // the map the text was written for
};

} // namespace content
