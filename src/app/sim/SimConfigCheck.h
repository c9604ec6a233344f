#pragma once
// The check a configuration passes before any run plays on it: the remote-configuration file
// (and, in a sweep, every variant's values served over it) goes through `config check`'s own
// reader, so that a syntax error, an unknown key or a refused value stops the sim instead of
// letting the game drop it and play the built-in values unseen.

#include "app/sim/SimSweep.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace app {

class SimConfigCheck {
public:
    // Prints every finding to err, each line starting with command ("extruder sim"); false when
    // one is an error (or the file cannot be read).
    static bool Passes(const std::optional<std::string>& file, const std::vector<SweepVariant>& variants,
                       const std::string& command, std::ostream& err);
};

} // namespace app
