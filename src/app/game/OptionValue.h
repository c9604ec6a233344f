#pragma once
// The value of a command-line option that takes one, for both front ends: "--name=value", or
// the next argument (advancing i past it). False, with the reason in error, when there is none.

#include <cstddef>
#include <string>
#include <vector>

namespace app {

inline bool OptionValue(const std::vector<std::string>& args, std::size_t& i, std::size_t eq, const std::string& name,
                        std::string& value, std::string& error) {
    const std::string& a = args[i];
    if (eq != std::string::npos) value = a.substr(eq + 1);
    else if (i + 1 < args.size()) value = args[++i];
    else {
        error = name + " needs a value";
        return false;
    }
    return true;
}

} // namespace app
