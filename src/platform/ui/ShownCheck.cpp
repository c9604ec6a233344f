/*
 * Reuses the last canvas walk while the element and both version counters still match the stored
 * ones.
 */
#include "platform/ui/ShownCheck.h"

#include "platform/ui/Canvas.h"
#include "platform/core/InterfaceVersion.h"

namespace engine {

bool ShownCheck::IsShown(const Component& element) {
    // Returns before the stored result is touched, so switching the element itself off and on does
    // not spoil it.
    if (!element.isActiveAndEnabled()) return false;
    if (&element != element_ || structureVersion_ != GameObject::StructureVersion() ||
        interfaceVersion_ != InterfaceVersion::Current()) {
        const Canvas* canvas = Canvas::FindCanvasOf(element.gameObject());
        canvasesShown_ = !canvas || canvas->isShown();
        element_ = &element;
        structureVersion_ = GameObject::StructureVersion();
        interfaceVersion_ = InterfaceVersion::Current();
    }
    return canvasesShown_;
}

} // namespace engine
