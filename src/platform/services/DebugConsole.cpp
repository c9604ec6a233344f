/*
 * Keeps the registered option sets and a queue of changed property names. Registering a set
 * subscribes to its changes, and TakeChanges empties the queue. Text edits go to the set that has
 * the property.
 */
#include "platform/services/DebugConsole.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace engine {

void DebugConsole::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    Log::Info("Debug console initialised");
}

void DebugConsole::RegisterOptions(std::shared_ptr<DebugPropertySet> options) {
    if (!options) {
        Log::Warning("Debug console: asked to register no options object; ignored");
        return;
    }
    // Checked before subscribing, or a repeated set would queue each change twice.
    if (std::find(options_.begin(), options_.end(), options) != options_.end()) return;
    subscriptions_.push_back(
        options->PropertyChanged.Subscribe([this](DebugPropertySet&, std::string_view name) { changes_.emplace_back(name); }));
    options_.push_back(std::move(options));
}

// When two sets share a name, the one registered first gets the edit.
bool DebugConsole::SetFromText(std::string_view name, std::string_view text, std::string& error) {
    for (const auto& set : options_)
        if (set->Find(name)) return set->SetFromText(name, text, error);
    error = "no debug option named \"" + std::string(name) + "\"";
    return false;
}

std::vector<std::string> DebugConsole::TakeChanges() {
    std::vector<std::string> taken;
    taken.swap(changes_);
    return taken;
}

} // namespace engine
