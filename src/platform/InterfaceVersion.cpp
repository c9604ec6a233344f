#include "platform/InterfaceVersion.h"

#include "platform/Canvas.h"
#include "platform/Graphic.h"

namespace engine {

void InterfaceVersion::NoteLiveChange(Component& c) {
    if (c.AsCanvas() || (c.AsGraphic() && Canvas::FindCanvasOf(c.gameObject()))) NoteChange();
}

} // namespace engine
