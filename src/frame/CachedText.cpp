/*
 * Compares version stamps on each call and refills one string in place, so a reference returned
 * earlier shows the later text too.
 */
#include "frame/CachedText.h"

#include "frame/Strings.h"

namespace Mirel::UI {

const std::string& CachedText::Get() {
    if (const std::uint64_t now = Strings::Version(); now != version_) {
        Strings::TextInto(key_, text_);
        version_ = now;
    }
    return text_;
}

} // namespace Mirel::UI
