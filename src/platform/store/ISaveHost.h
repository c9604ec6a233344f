#pragma once
// What the game asks of the app that runs it to replace the saved game with an imported one.
// The app does it between runs: it ends the run in order at the end of the frame, backs the
// store up, replaces every entry, and the front end starts the game again on the new store.

#include "platform/store/IPrefsBackend.h"

namespace engine {

class ISaveHost {
public:
    virtual ~ISaveHost() = default;

    // Entries checked already (SaveText::Decode). Takes effect once the current frame is over.
    virtual void ImportAtEndOfFrame(PrefEntries entries) = 0;
    enum class ImportOutcome { None, Imported, Failed };
    // Whether this run is the one the app started after an import, and how the import went, so
    // the game can tell the player.
    virtual ImportOutcome StartedAfterImport() const { return ImportOutcome::None; }
    // The run ends in order at the end of the frame and starts again on the same store (a change
    // of the interface's language, which every label is built in).
    virtual void RestartAtEndOfFrame() {}
};

} // namespace engine
