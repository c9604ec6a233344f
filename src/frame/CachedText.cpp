#include "frame/CachedText.h"

#include "frame/Strings.h"

namespace Mirel::UI {

const std::string &CachedText::Get() {
    if (const std::uint64_t now = Strings::Version(); now != version_) {
        Strings::TextInto(key_, text_);
        version_ = now;
    }
    return text_;
}

void CachedText::SetKey(std::string_view key) {
    if (key == key_)
        return;
    key_ = key;
    version_ = 0;
}

} // namespace Mirel::UI
