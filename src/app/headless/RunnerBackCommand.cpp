// The runner's back key: one frame with the key down, as Esc in the window or a phone's back
// button. It closes the top-most open panel through its close or decline button; with no panel
// open it does nothing, as on the board.
#include "app/headless/HeadlessRunner.h"
#include "platform/core/Input.h"

namespace app {

void HeadlessRunner::Back(const Args&) {
    engine::Input::QueueBack();
    RunFrames(1);
}

} // namespace app
