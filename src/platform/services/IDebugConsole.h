#pragma once
// What the game asks of the in-game debug console: initialise it (debug mode means it has been
// initialised), whether it has been, and register an options object for testers. Options may
// be registered whether or not the console is initialised. Frame thread. Owned by the front
// end; DebugConsoleManager and the options' start-up step call it.

#include "platform/services/DebugPropertySet.h"

#include <memory>

namespace engine {

class IDebugConsole {
public:
    virtual ~IDebugConsole() = default;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void RegisterOptions(std::shared_ptr<DebugPropertySet> options) = 0;
};

} // namespace engine
