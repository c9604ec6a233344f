#include "platform/store/SaveImport.h"

#include "platform/store/Prefs.h"
#include "platform/store/StoreBackups.h"

namespace engine {

SaveImportResult ImportSave(Prefs& prefs, StoreBackups& backups, const PrefEntries& entries) {
    SaveImportResult result;
    // Whatever is still queued belongs to the game being replaced: into the backup with it.
    if (prefs.HasPendingWrites() && !prefs.Commit(CommitMode::Durable)) {
        result.error = "the current game could not be saved first (see the log)";
        return result;
    }
    const bool nothingToKeep = prefs.Backend().LoadAll().empty();
    if (!nothingToKeep) result.backup = backups.Make(prefs.Backend());
    if (!nothingToKeep && !result.backup) {
        result.error = "the current game could not be backed up first (see the log)";
        return result;
    }
    prefs.DeleteAll();
    for (const auto& [key, value] : entries) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) prefs.SetInt(key, *i);
        else if (const auto* f = std::get_if<float>(&value)) prefs.SetFloat(key, *f);
        else prefs.SetString(key, std::get<std::string>(value));
    }
    if (!prefs.Commit(CommitMode::Durable)) {
        // The store kept its old contents; the in-memory table must say so too.
        prefs.Abandon();
        result.error = "the store did not take the imported entries (see the log)";
        result.backup.reset();
    }
    return result;
}

} // namespace engine
