#pragma once
// Puts an imported save in the place of the current one: the store as it stands is backed up
// first (so the game being replaced can always be had back from "backups/"), then every entry is
// replaced by the imported ones in one durable transaction. Used by `extruder save import` and
// by the game's settings panel (at the end of the run it replaces).

#include "platform/store/IPrefsBackend.h"

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class Prefs;
class StoreBackups;

struct SaveImportResult {
    // The copy of the game replaced; none on failure, or when the store held nothing to keep.
    std::optional<std::filesystem::path> backup;
    std::string error; // why nothing was replaced; empty when the save was imported
    bool imported() const { return error.empty(); }
};

// Nothing is replaced when the backup cannot be made or the store refuses the transaction. An
// empty store (a data folder no game has played in) is no game to keep: no backup is made, so
// none of the kept backups is pushed out by an empty one.
SaveImportResult ImportSave(Prefs& prefs, StoreBackups& backups, const PrefEntries& entries);

} // namespace engine
