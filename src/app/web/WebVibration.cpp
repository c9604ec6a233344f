#include "app/web/WebVibration.h"

#include <emscripten.h>

namespace app {
namespace {

EM_JS(void, ExtruderVibrate, (int first, int gap, int second), {
    Module.extruderVibrations = (Module.extruderVibrations || 0) + 1;
    if (!navigator.vibrate) return;
    navigator.vibrate(second > 0 ? [first, gap, second] : first);
});

} // namespace

void WebVibration::Play(engine::HapticKind kind, float, std::uint32_t milliseconds) {
    const int ms = static_cast<int>(milliseconds > 0 ? milliseconds : 1);
    if (kind == engine::HapticKind::Success)
        ExtruderVibrate(ms, static_cast<int>(kSuccessGapMs), ms);
    else
        ExtruderVibrate(ms, 0, 0);
}

} // namespace app
