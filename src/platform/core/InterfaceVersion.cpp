/*
 * Moves the interface counter for any canvas, but for a graphic only under a canvas.
 */
#include "platform/core/InterfaceVersion.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace engine {

void InterfaceVersion::NoteLiveChange(Component& c) {
    if (c.AsCanvas() || (c.AsGraphic() && Canvas::FindCanvasOf(c.gameObject()))) NoteChange();
}

} // namespace engine
