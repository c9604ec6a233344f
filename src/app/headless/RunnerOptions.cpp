#include "app/headless/RunnerOptions.h"

#include "app/game/CliOptionReader.h"
#include "app/game/EventLogOption.h"
#include "app/game/ScriptLine.h"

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
    else if (name == "--clock") {
        o.clockStart = ParseIsoLocal(value);
        if (!o.clockStart) {
            error = "--clock needs a local time like 2026-12-23T10:30:00, not \"" + value + "\"";
            return false;
        }
    }
    else if (IsBackupOption(name)) return ParseBackupOption(name, value, o.backups, error);
    else if (IsEventLogOption(name)) return ParseEventLogOption(value, o.eventLogLimit, error);
    if (value.empty()) {
        error = name + " needs a value";
        return false;
    }
    return true;
}

} // namespace

std::optional<RunnerOptions> RunnerOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    RunnerOptions o;
    bool headless = false; // the front-end switch, accepted and ignored here
    CliOptionReader reader;
    reader.Flag("--headless", headless);
    reader.Flag("--strict", o.strict);
    reader.Flag("--fresh", o.fresh);
    for (const char* name : {"--script", "--data", "--remote-config", "--step", "--seed", "--clock", "--backup-every",
                             "--backups-kept", "--event-log-limit"})
        reader.Option(name, [&o, name = std::string(name)](const std::string& value, std::string& why) {
            return TakeValue(name, o, value, why);
        });
    if (reader.AsksForHelp(args)) {
        o.help = true;
        return o;
    }
    if (!reader.Parse(args, error)) return std::nullopt;
    return o;
}

const char* RunnerOptions::Usage() {
    return "usage: extruder --headless [--script FILE] [--step SECONDS] [--strict] [--data DIR] [--fresh]\n"
           "                          [--remote-config FILE] [--seed N] [--clock ISO-8601] [--backup-every DURATION]\n"
           "                          [--backups-kept N] [--event-log-limit SIZE]\n"
           "Reads one command a line from FILE or standard input; '#' starts a comment.\n"
           "Exit codes: 0 done, 1 --strict stopped at a bad line, 2 could not run (a bad option, a file that\n"
           "cannot be read, broken content, an unusable data folder).\n";
}

} // namespace app
