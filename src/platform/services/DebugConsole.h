#pragma once
// The debug console we ship, without its drawing: it keeps the registered option sets and
// notes every property change, and the Dear ImGui overlay of the window draws and edits
// Options() while IsInitialized(). Owned by the front end; keeps the option sets alive.

#include "platform/services/IDebugConsole.h"

#include <string>
#include <vector>

namespace engine {

class DebugConsole final : public IDebugConsole {
public:
    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }
    // A set registered twice is kept once.
    void RegisterOptions(std::shared_ptr<DebugPropertySet> options) override;

    const std::vector<std::shared_ptr<DebugPropertySet>>& Options() const { return options_; }
    // Finds a property in any registered set, for the console's command line.
    bool SetFromText(std::string_view name, std::string_view text, std::string& error);
    // Property changes seen since the last TakeChanges(), oldest first; the overlay refreshes
    // its display for them.
    std::vector<std::string> TakeChanges();

private:
    bool initialized_ = false;
    std::vector<std::shared_ptr<DebugPropertySet>> options_;
    std::vector<Subscription> subscriptions_;
    std::vector<std::string> changes_;
};

} // namespace engine
