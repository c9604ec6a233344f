/*
 * Looks up the layout component and asks Canvas about visibility afresh on each call.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

bool Graphic::isShown() const { return Canvas::IsElementShown(*this); }

} // namespace engine
