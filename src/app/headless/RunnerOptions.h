#pragma once
// The headless runner's command line: --script FILE (else standard input), --step SECONDS,
// --strict, --data DIR, --fresh, --remote-config FILE, --seed N, and the backup settings
// (--backup-every DURATION, --backups-kept N), --clock ISO-8601 (the device clock
// at the start, local time; else the system time), --event-log-limit SIZE. "--headless" itself is the
// front-end switch and is accepted and ignored here. Options take "--name VALUE" or
// "--name=VALUE" (read with CLI11, see CliOptionReader).

#include "app/game/BackupOptions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct RunnerOptions {
    static constexpr double kDefaultStep = 1.0 / 60.0;

    std::optional<std::string> scriptFile;
    double step = kDefaultStep;
    bool strict = false;
    std::string dataFolder; // empty: the default data folder
    bool fresh = false;
    std::optional<std::string> remoteConfigFile;
    std::uint64_t seed = 0;
    // Seconds since 1970-01-01 of the local civil time the device clock starts at.
    std::optional<std::int64_t> clockStart;
    BackupOptions backups;
    std::uintmax_t eventLogLimit = 10u * 1024u * 1024u; // --event-log-limit
    bool help = false; // --help or -h: print Usage() and run nothing

    // Nothing, with a message in error, for an unknown option, a missing value or a bad number.
    static std::optional<RunnerOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};

} // namespace app
