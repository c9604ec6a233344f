#include "app/game/BackupOptions.h"

#include "app/game/ScriptLine.h"

namespace app {
namespace {
constexpr int kMaxKept = 1000;
} // namespace

bool IsBackupOption(std::string_view name) { return name == "--backup-every" || name == "--backups-kept"; }

bool ParseBackupOption(const std::string& name, const std::string& value, BackupOptions& o, std::string& error) {
    if (name == "--backup-every") {
        auto seconds = ParseDuration(value);
        if (!seconds) {
            error = "--backup-every needs a duration of 0 or more (600, 90s, 10m), not \"" + value + "\"";
            return false;
        }
        o.everySeconds = *seconds;
        return true;
    }
    auto n = ParseInteger(value);
    if (!n || *n < 1 || *n > kMaxKept) {
        error = "--backups-kept needs a whole number from 1 to " + std::to_string(kMaxKept) + ", not \"" + value + "\"";
        return false;
    }
    o.kept = static_cast<int>(*n);
    return true;
}

} // namespace app
