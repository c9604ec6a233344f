#pragma once
// A panel the player answers before going on with the board: the missions board, the boost
// offers, the offline earnings, the settings, the win panel and the ad screens. While one is open
// no other panel opens by itself (PanelQueue holds it back), and the back key (Esc, a phone's back
// button) presses the close or decline button of the top-most open one, exactly as a click on it
// would. The scene builder adds one beside each panel; it counts itself while its object lives.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Button;
class Canvas;
} // namespace engine

class ModalPanel : public engine::Component {
public:
    // Authored. The panel is open while `canvas` is shown; without one, while its object is active.
    engine::Ref<engine::Canvas> canvas;
    // What the back key presses; a panel without one swallows the key.
    engine::Ref<engine::Button> closeButton;

    bool IsOpen() const;
    // The order the panel is drawn in: the higher, the nearer the player.
    int DrawOrder() const;

    void Awake() override;
    void OnDestroy() override;

    static bool AnyOpen();
    // The open panel drawn on top (of equal orders, the one built last), or null.
    static ModalPanel* TopOpen();
    // Presses the top-most open panel's close button; false when there was none to press.
    static bool PressBack();
    static void ResetStatics();
};
