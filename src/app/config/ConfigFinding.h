#pragma once
// One thing `extruder config check` found in a remote configuration: an error when the game would
// drop the key (it keeps its built-in value), a warning when the game takes the value but a
// tuner most likely did not mean it.

#include <string>

namespace app {

enum class FindingSeverity { Error, Warning };

struct ConfigFinding {
    FindingSeverity severity;
    std::string key; // empty for the file as a whole
    std::string message;
};

} // namespace app
