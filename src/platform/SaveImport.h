#pragma once
// Puts an imported save in the place of the current one: the store as it stands is backed up
// first (so the game being replaced can always be had back from "backups/"), then every entry is
// replaced by the imported ones in one durable transaction. Used by `extruder save import` and
// by the game's settings panel (at the end of the run it replaces).

#include "platform/IPrefsBackend.h"

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class Prefs;
class StoreBackups;

struct SaveImportResult {
    std::optional<std::filesystem::path> backup; // the copy of the game replaced; none on failure
    std::string error;                           // why nothing was replaced
};

// Nothing is replaced when the backup cannot be made or the store refuses the transaction.
SaveImportResult ImportSave(Prefs& prefs, StoreBackups& backups, const PrefEntries& entries);

} // namespace engine
