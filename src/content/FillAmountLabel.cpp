#include "content/FillAmountLabel.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstdio>

#include <cstring>

namespace content {

std::string FillAmountLabel::Format(float fill) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(fill));
    return buffer;
}

void FillAmountLabel::LateUpdate() {
    const engine::Image* image = source.Get();
    engine::Text* text = label.Get();
    if (!image || !text) return;
    const float fill = image->fillAmount();
    if (shownText_.empty() || std::memcmp(&fill, &shownFill_, sizeof fill) != 0) {
        shownText_ = format ? format(fill) : Format(fill);
        shownFill_ = fill;
    }
    if (!text->Says(shownText_)) text->text = shownText_; // also when someone else wrote it
}

} // namespace content
