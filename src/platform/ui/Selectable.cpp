/*
 * Runs a control's listeners behind a catch-all, so an exception ends in the error log and the
 * code that raised the event carries on.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/Log.h"

#include <exception>
#include <string>

namespace engine {

void Selectable::RunListeners(std::string_view what, const std::function<void()>& invoke) {
    try {
        invoke();
    } catch (const std::exception& ex) {
        Log::Error("\"" + name() + "\" " + std::string(what) + " listener failed: " + ex.what());
    } catch (...) {
        Log::Error("\"" + name() + "\" " + std::string(what) + " listener failed: unknown exception");
    }
}

} // namespace engine
