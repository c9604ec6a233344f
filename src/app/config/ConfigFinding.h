#pragma once
// One thing `extruder config check` found in a remote configuration: an error when the game would
// drop the key (it keeps its built-in value), a warning when the game takes the value but a
// tuner most likely did not mean it.

#include <cstddef>
#include <string>

namespace app {

enum class FindingSeverity { Error, Warning };

struct ConfigFinding {
    FindingSeverity severity;
    std::string key; // empty for the file as a whole
    std::string message;
    // Where in the file: the key the game reads (its last occurrence), an earlier occurrence
    // for a repeated key, or the fault in text that is not JSON. 0 when not known.
    std::size_t line = 0;
    std::size_t column = 0;
};

} // namespace app
