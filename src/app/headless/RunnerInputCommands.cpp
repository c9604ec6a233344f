// The runner's pointer and interface commands: taps and drags through the scripted input
// source, presses and toggles on the interface's named elements.
#include "app/headless/HeadlessRunner.h"

namespace app {

void HeadlessRunner::Tap(const Args&) { throw CommandError("the pointer is not built yet"); }
void HeadlessRunner::Drag(const Args&) { throw CommandError("the pointer is not built yet"); }
void HeadlessRunner::Press(const Args&) { throw CommandError("the interface is not built yet"); }
void HeadlessRunner::Toggle(const Args&) { throw CommandError("the interface is not built yet"); }

} // namespace app
