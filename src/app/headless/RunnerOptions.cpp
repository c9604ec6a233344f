#include "app/headless/RunnerOptions.h"

#include "app/headless/OptionValue.h"
#include "app/headless/ScriptLine.h"

#include <cmath>
#include <string_view>

namespace app {
namespace {

// A step beyond this is no longer a frame: physics and timers would jump over whole events.
constexpr double kMaxStep = 1.0;

bool ParseStep(const std::string& text, RunnerOptions& o, std::string& error) {
    auto v = ParseNumber(text);
    if (!v || *v <= 0 || *v > kMaxStep) {
        error = "--step needs seconds above 0 and at most 1, not \"" + text + "\"";
        return false;
    }
    o.step = *v;
    return true;
}

bool ParseSeed(const std::string& text, RunnerOptions& o, std::string& error) {
    auto v = ParseInteger(text);
    if (!v || *v < 0) {
        error = "--seed needs a whole number of 0 or more, not \"" + text + "\"";
        return false;
    }
    o.seed = static_cast<std::uint64_t>(*v);
    return true;
}

bool TakeValue(const std::string& name, RunnerOptions& o, const std::string& value, std::string& error) {
    if (name == "--script") o.scriptFile = value;
    else if (name == "--data") o.dataFolder = value;
    else if (name == "--remote-config") o.remoteConfigFile = value;
    else if (name == "--step") return ParseStep(value, o, error);
    else if (name == "--seed") return ParseSeed(value, o, error);
    else if (IsBackupOption(name)) return ParseBackupOption(name, value, o.backups, error);
    if (value.empty()) {
        error = name + " needs a value";
        return false;
    }
    return true;
}

bool TakesValue(std::string_view name) {
    return name == "--script" || name == "--data" || name == "--remote-config" || name == "--step" ||
           name == "--seed" || IsBackupOption(name);
}

} // namespace

std::optional<RunnerOptions> RunnerOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    RunnerOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const std::size_t eq = a.find('=');
        const std::string name = a.substr(0, eq);
        if (name == "--headless" && eq == std::string::npos) continue;
        if (name == "--strict" && eq == std::string::npos) o.strict = true;
        else if (name == "--fresh" && eq == std::string::npos) o.fresh = true;
        else if (TakesValue(name)) {
            std::string value;
            if (!OptionValue(args, i, eq, name, value, error)) return std::nullopt;
            if (!TakeValue(name, o, value, error)) return std::nullopt;
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    return o;
}

const char* RunnerOptions::Usage() {
    return "usage: extruder --headless [--script FILE] [--step SECONDS] [--strict] [--data DIR] [--fresh]\n"
           "                          [--remote-config FILE] [--seed N] [--backup-every DURATION] [--backups-kept N]\n"
           "Reads one command a line from FILE or standard input; '#' starts a comment.\n";
}

} // namespace app
