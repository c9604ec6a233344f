// The runner's `debug NAME VALUE`: what a tester types on the debug console's command line
// ("TestMode true", "IsAdsOn false", "CurrentDate 3"), through the same console, so the option
// checks its value as the console would. The options exist in every run; what they change in
// play may depend on debug mode (IsAdsOn only counts while the console is initialised).
#include "app/headless/HeadlessRunner.h"
#include "platform/services/DebugConsole.h"

namespace app {

void HeadlessRunner::DebugCommand(const Args& args) {
    std::string error;
    if (!Game().DebugConsole().SetFromText(args[0], args[1], error)) throw CommandError(error);
}

} // namespace app
