#include "platform/services/CountingHaptics.h"

namespace engine {

void CountingHaptics::Play(HapticKind kind) {
    if (!enabled_) return;
    ++played_[static_cast<int>(kind)];
    if (!rumble_) return;
    // A cut is a short tick; a purchase a longer, firmer buzz.
    if (kind == HapticKind::Light)
        rumble_(kind, 0.25f, 30);
    else
        rumble_(kind, 0.7f, 150);
}

} // namespace engine
