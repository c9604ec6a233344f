#include "platform/Graphic.h"

#include "platform/Canvas.h"
#include "platform/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

bool Graphic::isShown() const { return Canvas::IsElementShown(*this); }

} // namespace engine
