#pragma once
// The rolling backups of the preference store: complete copies in "backups/" beside the store,
// named prefs-<UTC time>.sqlite (prefs-20261224T093000.250Z.sqlite), newest kept. A copy is
// written under a hidden temporary name and renamed only once it is whole and on the disk, so a
// kill during a backup leaves at most a temporary file, which the next backup removes; a name
// of the final form always holds a whole copy. Owned by whoever backs up (the game app, the
// save import); frame thread only.

#include "platform/store/IPrefsBackend.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class StoreBackups {
public:
    static constexpr const char* kFolderName = "backups";
    static constexpr int kDefaultKept = 5;

    using Clock = std::chrono::system_clock;
    struct Backup {
        std::filesystem::path file;
        Clock::time_point made;
    };

    // folder is the backups folder itself (FolderFor); kept is at least 1.
    explicit StoreBackups(std::filesystem::path folder, int kept = kDefaultKept);
    // The backups folder of a store file: "backups" beside it.
    static std::filesystem::path FolderFor(const std::filesystem::path& storeFile);

    // Copies the committed store into a new backup, then removes the oldest beyond `kept` and
    // any temporary left by a killed backup. Nothing, with the failure logged, when the copy
    // cannot be made; the older backups are then left as they are.
    std::optional<std::filesystem::path> Make(IPrefsBackend& store);
    // As Make, for the timed backups during play, which need no name back: once the folder's
    // names have been seen it allocates nothing, so the frame that backs up allocates nothing.
    bool MakeTimed(IPrefsBackend& store);
    // As Make, but when the newest backup already holds every entry the store holds, and
    // nothing else, no copy is made and that backup is named: a quit straight after a timed
    // backup, or a start that wrote nothing, adds no copy and waits on no disk. An empty store
    // with no backup yet is not copied either (nothing is named).
    std::optional<std::filesystem::path> MakeUnlessUnchanged(IPrefsBackend& store);
    // Whole backups, newest first.
    std::vector<Backup> List() const;
    // The newest backup that opens and passes the integrity check; damaged ones are logged and
    // passed over (and left in place).
    std::optional<Backup> NewestGood() const;

    // Opens the file read-only and checks it is a sound store: PRAGMA integrity_check says ok
    // and the table of entries is there.
    static bool Check(const std::filesystem::path& file, std::string& error);
    // "3 minutes", "2 hours", "5 days": how old a backup is, for log lines.
    static std::string DescribeAge(Clock::duration age);

private:
    enum class Names { Backups, Temporaries };
    // The names of the folder's whole backups (newest first) or of its temporaries, in names_;
    // returns how many.
    std::size_t ReadNames(Names which) const;
    // path_ := the folder's path followed by `name`.
    const char* PathOf(std::string_view name) const;
    // final_ := the path of a new backup made at `now`.
    void NewName(Clock::time_point now);
    void RemoveStaleTemporaries() const;
    void Prune() const;
    // Whether `file` holds exactly `entries` (in any order); false when it cannot be read.
    static bool Holds(const std::filesystem::path& file, PrefEntries entries);

    std::filesystem::path folder_;
    std::string folderPrefix_; // the folder's path with its separator, "" for the current folder
    int kept_;
    // Buffers kept between backups, so their strings keep their room.
    mutable std::vector<std::string> names_;
    mutable std::string path_;
    std::string final_, temporary_, error_;
};

} // namespace engine
