#pragma once
// The two backup settings both front ends take: --backup-every DURATION (seconds of play between
// backups of the store, like 600, 90s or 10m; 0: only at quit) and --backups-kept N (1 to 1000).

#include <string>
#include <string_view>

namespace app {

struct BackupOptions {
    double everySeconds = 600;
    int kept = 5;
};

bool IsBackupOption(std::string_view name);
// False, with the reason in error, for a bad value.
bool ParseBackupOption(const std::string& name, const std::string& value, BackupOptions& o, std::string& error);

} // namespace app
