#include "content/FillAmountLabel.h"

#include "platform/Image.h"
#include "platform/Text.h"

#include <cstdio>

namespace content {

std::string FillAmountLabel::Format(float fill) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(fill));
    return buffer;
}

void FillAmountLabel::LateUpdate() {
    const engine::Image* image = source.Get();
    engine::Text* text = label.Get();
    if (image && text) text->text = Format(image->fillAmount());
}

} // namespace content
