#include "app/sim/SimConfigCheck.h"

#include "app/config/ConfigCheck.h"

#include <algorithm>
#include <fstream>
#include <ostream>
#include <sstream>

namespace app {
namespace {

// A swept value as the configuration file would hold it: a number or true/false as such,
// anything else as a text.
nlohmann::json Served(const std::string& value) {
    const auto parsed = nlohmann::json::parse(value, nullptr, false);
    return parsed.is_discarded() || parsed.is_structured() ? nlohmann::json(value) : parsed;
}

// Prints the findings (only those of keys in `only`, when given); the number of errors printed.
int Print(const ConfigCheck::Result& result, const std::string& where, const std::vector<std::string>* only,
          const std::string& command, std::ostream& err) {
    int errors = 0;
    for (const ConfigFinding& f : result.findings) {
        if (only && std::find(only->begin(), only->end(), f.key) == only->end()) continue;
        const bool error = f.severity == FindingSeverity::Error;
        errors += error;
        err << command << ": " << where << ": " << (error ? "error" : "warning") << ": "
            << (f.key.empty() ? "" : "\"" + f.key + "\": ") << f.message << '\n';
    }
    return errors;
}

} // namespace

bool SimConfigCheck::Passes(const std::optional<std::string>& file, const std::vector<SweepVariant>& variants,
                            const std::string& command, std::ostream& err) {
    nlohmann::json base = nlohmann::json::object();
    int errors = 0;
    if (file) {
        std::ifstream in(*file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in) {
            err << command << ": cannot read " << *file << '\n';
            return false;
        }
        errors += Print(ConfigCheck::CheckText(text.str(), *file), *file, nullptr, command, err);
        if (errors > 0) {
            err << command << ": " << *file << " has errors the game would drop or misread; nothing was played\n";
            return false;
        }
        base = nlohmann::json::parse(text.str(), nullptr, false);
    }
    for (const SweepVariant& variant : variants) {
        if (variant.empty()) continue;
        nlohmann::json served = base;
        std::vector<std::string> keys;
        for (const auto& [key, value] : variant) {
            served[key] = Served(value);
            keys.push_back(key);
        }
        errors += Print(ConfigCheck::CheckDocument(served), SimSweep::Name(variant), &keys, command, err);
    }
    if (errors > 0) err << command << ": the grid holds values the game would refuse; nothing was played\n";
    return errors == 0;
}

} // namespace app
