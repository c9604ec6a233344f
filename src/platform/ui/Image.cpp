/*
 * Limits the fill amount, replacing not-a-number before Clamp01 sees it.
 */
#include "platform/ui/Image.h"

#include <cmath>

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : Clamp01(amount); }

} // namespace engine
