/*
 * Makes dated copies of the preference store in a folder, thins them out to a fixed number, and
 * finds the newest one fit to restore. A backup is written under a temporary name, renamed to its
 * final name once complete, and only then are older ones pruned. The UTC time in each file name is
 * the only record of a backup's age, and sorting by name gives the order. Paths and names are
 * built in member buffers that the methods share and overwrite, so a result taken from them lasts
 * only until the next call that uses the same buffer.
 */
#include "platform/store/StoreBackups.h"

#include "platform/store/IPrefsBackend.h"
#include "platform/core/Log.h"
#include "platform/store/SqliteStatement.h"

#include <sqlite3.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <cstdio>
#include <ctime>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {
constexpr std::string_view kNamePrefix = "prefs-";
constexpr std::string_view kNameSuffix = ".sqlite";
// Differs from kNamePrefix, so TimeOfName rejects a half-written copy and it is neither listed,
// pruned as a backup nor restored.
constexpr std::string_view kTemporaryPrefix = ".partial-";

// prefs-YYYYMMDDTHHMMSS.mmmZ.sqlite
void AppendStamp(std::string& out, StoreBackups::Clock::time_point t) {
    // Split into whole seconds for the calendar and a rest for the fraction: 1500 ms after the
    // epoch gives 19700101T000001.500Z.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02dT%02d%02d%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms % 1000));
    out += buffer;
}

std::optional<StoreBackups::Clock::time_point> TimeOfName(std::string_view name) {
    if (!name.starts_with(kNamePrefix) || !name.ends_with(kNameSuffix)) return std::nullopt;
    // The prefix and suffix cannot overlap in a name that has both, so this length does not wrap
    // below zero.
    const std::string_view stamp = name.substr(kNamePrefix.size(), name.size() - kNamePrefix.size() - kNameSuffix.size());
    // 8 digits of date, T, 6 of time, a dot, 3 of milliseconds and Z make 20; this also bounds the
    // copy into `text`, which leaves one place for the terminator sscanf needs.
    if (stamp.size() != 20) return std::nullopt;
    char text[21];
    stamp.copy(text, stamp.size());
    text[stamp.size()] = 0;
    std::tm tm{};
    int ms = 0;
    char z = 0;
    if (std::sscanf(text, "%4d%2d%2dT%2d%2d%2d.%3d%c", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour, &tm.tm_min,
                    &tm.tm_sec, &ms, &z) != 8 || z != 'Z')
        return std::nullopt;
    // tm counts years from 1900 and months from 0. timegm reads the fields as UTC, matching
    // gmtime_r in AppendStamp; mktime would shift them by the local zone.
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    const std::time_t seconds = timegm(&tm);
    return StoreBackups::Clock::from_time_t(seconds) + std::chrono::milliseconds(ms);
}

// As a directory entry's is_regular_file: through a link to what it names.
bool IsRegularFile(const dirent& entry, const char* path) {
    if (entry.d_type == DT_REG) return true;
    // Some file systems report DT_UNKNOWN for everything, so that case needs the stat as much as a
    // link does.
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
    struct stat status{};
    return ::stat(path, &status) == 0 && S_ISREG(status.st_mode);
}

bool Exists(const char* path) {
    struct stat status{};
    return ::stat(path, &status) == 0;
}

// The rename of a finished backup must reach the disk with the folder.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // Best effort: the backup is already in place under its final name, so a folder that cannot be
    // opened does not make it fail.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
} // namespace

// At least one backup is kept: with 0, Prune would start at the first name and delete the backup
// just made. The prefix ends in a slash so that paths are made by plain appending.
StoreBackups::StoreBackups(fs::path folder, int kept)
    : folder_(std::move(folder)), folderPrefix_(folder_.string()), kept_(std::max(1, kept)) {
    if (!folderPrefix_.empty() && folderPrefix_.back() != '/') folderPrefix_ += '/';
}

fs::path StoreBackups::FolderFor(const fs::path& storeFile) { return storeFile.parent_path() / kFolderName; }

// The pointer is into `path_` and is overwritten by the next call, so callers use it at once.
const char* StoreBackups::PathOf(std::string_view name) const {
    path_.assign(folderPrefix_);
    path_.append(name);
    return path_.c_str();
}

void StoreBackups::NewName(Clock::time_point now) {
    // Two backups in one millisecond (a quit straight after a timed backup) get the next free
    // millisecond, so names stay unique and in the order they were made.
    for (auto t = now;; t += std::chrono::milliseconds(1)) {
        final_.assign(folderPrefix_);
        final_.append(kNamePrefix);
        AppendStamp(final_, t);
        final_.append(kNameSuffix);
        if (!Exists(final_.c_str())) return;
    }
}

std::optional<fs::path> StoreBackups::Make(IPrefsBackend& store) {
    if (!MakeTimed(store)) return std::nullopt;
    // `final_` still holds the name MakeTimed chose, since pruning builds its paths in `path_`.
    return fs::path(final_);
}

bool StoreBackups::MakeTimed(IPrefsBackend& store) {
    struct stat status{};
    if (::stat(folder_.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        std::error_code ec;
        fs::create_directories(folder_, ec);
        if (ec) {
            Log::Error("Cannot back up the store: cannot create " + folder_.string() + ": " + ec.message());
            return false;
        }
    }
    // Clears what a process killed before its rename left behind. It must run before the new copy
    // is started, as it deletes every file with the temporary prefix.
    RemoveStaleTemporaries();
    NewName(Clock::now());
    const std::string_view finalName = std::string_view(final_).substr(folderPrefix_.size());
    temporary_.assign(folderPrefix_);
    temporary_.append(kTemporaryPrefix);
    temporary_.append(finalName);
    error_.clear();
    if (!store.CopyTo(temporary_.c_str(), error_)) {
        std::remove(temporary_.c_str());
        Log::Error("Cannot back up the store " + store.Describe() + " to " + final_ + ": " + error_);
        return false;
    }
    // Both names are in the same folder, so the rename stays within one file system and the final
    // name appears only with a complete file behind it.
    if (std::rename(temporary_.c_str(), final_.c_str()) != 0) {
        // Read before std::remove, which may change errno.
        const std::string reason = std::generic_category().message(errno);
        std::remove(temporary_.c_str());
        Log::Error("Cannot back up the store: cannot rename " + temporary_ + ": " + reason);
        return false;
    }
    SyncFolder(folder_);
    // Last, so that a failed copy or rename costs no older backup.
    Prune();
    return true;
}

// Returns the backup that holds the current entries, whether found or newly made; nothing means
// there was nothing to keep or that making it failed.
std::optional<fs::path> StoreBackups::MakeUnlessUnchanged(IPrefsBackend& store) {
    const std::vector<Backup> all = List();
    PrefEntries entries = store.LoadAll();
    // An empty store before any backup is a first launch that kept nothing: a copy of it would
    // restore nothing, and would cost the quit its syncs.
    if (all.empty() && entries.empty()) return std::nullopt;
    // List puts the newest first, and only that one is compared: going back to settings held by an
    // older backup still makes a new one.
    if (!all.empty() && Holds(all.front().file, std::move(entries))) return all.front().file;
    return Make(store);
}

// False also when the file cannot be opened or fully read, so that doubt leads to a new backup.
// `entries` is taken by value because it is sorted here.
bool StoreBackups::Holds(const fs::path& file, PrefEntries entries) {
    sqlite3* db = nullptr;
    PrefEntries held;
    bool read = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK;
    if (read) {
        // Declared in this inner block so that it is finalized before sqlite3_close, which refuses
        // to close a connection with live statements.
        SqliteStatement rows;
        read = rows.Prepare(db, "SELECT key, kind, value FROM prefs") == SQLITE_OK;
        int rc = SQLITE_DONE;
        while (read && (rc = rows.Step()) == SQLITE_ROW) {
            std::string key(rows.ColumnText(0));
            // Read as the store reads its own entries, so that equal entries compare equal.
            switch (rows.ColumnInt(1)) {
            case static_cast<int>(PrefKind::Int):
                held.emplace_back(std::move(key), static_cast<std::int32_t>(rows.ColumnInt(2)));
                break;
            case static_cast<int>(PrefKind::Float):
                held.emplace_back(std::move(key), static_cast<float>(rows.ColumnDouble(2)));
                break;
            case static_cast<int>(PrefKind::String): held.emplace_back(std::move(key), std::string(rows.ColumnText(2))); break;
            default: read = false; // an entry the store would not read: not the same store
            }
        }
        // Anything but SQLITE_DONE means the rows ended early, and a partial read must not pass as
        // a match.
        read = read && rc == SQLITE_DONE;
    }
    sqlite3_close(db);
    if (!read || held.size() != entries.size()) return false;
    // Sorted on both sides so that the order in which rows were read does not matter.
    std::sort(held.begin(), held.end());
    std::sort(entries.begin(), entries.end());
    return held == entries;
}

// Puts the names at the front of `names_` and returns how many there are; slots past that count
// may hold names from an earlier call. A folder that cannot be opened counts as empty.
std::size_t StoreBackups::ReadNames(Names which) const {
    std::size_t count = 0;
    DIR* folder = ::opendir(folder_.c_str());
    if (!folder) return 0;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name = entry->d_name;
        // The name is parsed first, so only files named like a backup can cost a stat.
        const bool wanted = which == Names::Temporaries
                                ? name.starts_with(kTemporaryPrefix)
                                : TimeOfName(name) && IsRegularFile(*entry, PathOf(name));
        if (!wanted) continue;
        if (count == names_.size()) names_.emplace_back();
        names_[count++].assign(name);
    }
    ::closedir(folder);
    if (which == Names::Backups)
        std::sort(names_.begin(), names_.begin() + static_cast<std::ptrdiff_t>(count), std::greater<>());
    return count;
}

std::vector<StoreBackups::Backup> StoreBackups::List() const {
    std::vector<Backup> out;
    const std::size_t count = ReadNames(Names::Backups);
    // The time can be taken without a test because ReadNames lets through only names that
    // TimeOfName accepts.
    for (std::size_t i = 0; i < count; ++i) out.push_back({folder_ / names_[i], *TimeOfName(names_[i])});
    return out;
}

void StoreBackups::RemoveStaleTemporaries() const {
    const std::size_t count = ReadNames(Names::Temporaries);
    for (std::size_t i = 0; i < count; ++i) std::remove(PathOf(names_[i]));
}

void StoreBackups::Prune() const {
    const std::size_t count = ReadNames(Names::Backups);
    // With 3 kept and 5 found, indexes 3 and 4 go: the two oldest.
    for (std::size_t i = static_cast<std::size_t>(kept_); i < count; ++i) std::remove(PathOf(names_[i]));
}

// Stops at the first backup that passes, so older ones are not opened.
std::optional<StoreBackups::Backup> StoreBackups::NewestGood() const {
    for (const Backup& b : List()) {
        std::string error;
        if (Check(b.file, error)) return b;
        Log::Warning("Backup " + b.file.string() + " is damaged (" + error + "); passed over");
    }
    return std::nullopt;
}

bool StoreBackups::Check(const fs::path& file, std::string& error) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    bool ok = false;
    if (rc == SQLITE_OK) {
        SqliteStatement check, table;
        rc = check.Prepare(db, "PRAGMA integrity_check");
        if (rc == SQLITE_OK) rc = check.Step();
        if (rc == SQLITE_ROW && check.ColumnText(0) != "ok") error = "integrity check: " + std::string(check.ColumnText(0));
        else if (rc != SQLITE_ROW) error = sqlite3_errmsg(db);
        else if (table.Prepare(db, "SELECT key, kind, value FROM prefs") != SQLITE_OK) error = sqlite3_errmsg(db);
        else ok = true;
    } else {
        // A failed open usually still yields a handle carrying the message, and that handle must
        // be closed too.
        error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    }
    sqlite3_close(db);
    return ok;
}

// Each unit is used from two upwards and rounded down: 119 stays "119 seconds", 120 becomes "2
// minutes", 7200 "2 hours" and 172800 "2 days". A negative age, from a clock set back, reads "0
// seconds".
std::string StoreBackups::DescribeAge(Clock::duration age) {
    const auto seconds = std::max<long long>(0, std::chrono::duration_cast<std::chrono::seconds>(age).count());
    auto plural = [](long long n, const char* unit) {
        return std::to_string(n) + " " + unit + (n == 1 ? "" : "s");
    };
    if (seconds < 120) return plural(seconds, "second");
    if (seconds < 2 * 3600) return plural(seconds / 60, "minute");
    if (seconds < 2 * 86400) return plural(seconds / 3600, "hour");
    return plural(seconds / 86400, "day");
}

} // namespace engine
