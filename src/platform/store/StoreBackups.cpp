#include "platform/store/StoreBackups.h"

#include "platform/store/IPrefsBackend.h"
#include "platform/core/Log.h"
#include "platform/store/SqliteStatement.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {
constexpr std::string_view kNamePrefix = "prefs-";
constexpr std::string_view kNameSuffix = ".sqlite";
constexpr std::string_view kTemporaryPrefix = ".partial-";

// prefs-YYYYMMDDTHHMMSS.mmmZ.sqlite
std::string StampOf(StoreBackups::Clock::time_point t) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02dT%02d%02d%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms % 1000));
    return buffer;
}

std::optional<StoreBackups::Clock::time_point> TimeOfName(std::string_view name) {
    if (!name.starts_with(kNamePrefix) || !name.ends_with(kNameSuffix)) return std::nullopt;
    const std::string stamp(name.substr(kNamePrefix.size(), name.size() - kNamePrefix.size() - kNameSuffix.size()));
    std::tm tm{};
    int ms = 0;
    char z = 0;
    if (std::sscanf(stamp.c_str(), "%4d%2d%2dT%2d%2d%2d.%3d%c", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                    &tm.tm_min, &tm.tm_sec, &ms, &z) != 8 || z != 'Z' || stamp.size() != 20)
        return std::nullopt;
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    const std::time_t seconds = timegm(&tm);
    return StoreBackups::Clock::from_time_t(seconds) + std::chrono::milliseconds(ms);
}

// The rename of a finished backup must reach the disk with the folder.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
} // namespace

StoreBackups::StoreBackups(fs::path folder, int kept) : folder_(std::move(folder)), kept_(std::max(1, kept)) {}

fs::path StoreBackups::FolderFor(const fs::path& storeFile) { return storeFile.parent_path() / kFolderName; }

fs::path StoreBackups::NewName(Clock::time_point now) const {
    // Two backups in one millisecond (a quit straight after a timed backup) get the next free
    // millisecond, so names stay unique and in the order they were made.
    std::error_code ec;
    for (auto t = now;; t += std::chrono::milliseconds(1)) {
        fs::path p = folder_ / (std::string(kNamePrefix) + StampOf(t) + std::string(kNameSuffix));
        if (!fs::exists(p, ec)) return p;
    }
}

std::optional<fs::path> StoreBackups::Make(IPrefsBackend& store) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        Log::Error("Cannot back up the store: cannot create " + folder_.string() + ": " + ec.message());
        return std::nullopt;
    }
    RemoveStaleTemporaries();
    const fs::path final = NewName(Clock::now());
    const fs::path temporary = folder_ / (std::string(kTemporaryPrefix) + final.filename().string());
    std::string error;
    if (!store.CopyTo(temporary, error)) {
        fs::remove(temporary, ec);
        Log::Error("Cannot back up the store " + store.Describe() + " to " + final.string() + ": " + error);
        return std::nullopt;
    }
    fs::rename(temporary, final, ec);
    if (ec) {
        fs::remove(temporary, ec);
        Log::Error("Cannot back up the store: cannot rename " + temporary.string() + ": " + ec.message());
        return std::nullopt;
    }
    SyncFolder(folder_);
    Prune();
    return final;
}

std::optional<fs::path> StoreBackups::MakeUnlessUnchanged(IPrefsBackend& store) {
    const std::vector<Backup> all = List();
    PrefEntries entries = store.LoadAll();
    // An empty store before any backup is a first launch that kept nothing: a copy of it would
    // restore nothing, and would cost the quit its syncs.
    if (all.empty() && entries.empty()) return std::nullopt;
    if (!all.empty() && Holds(all.front().file, std::move(entries))) return all.front().file;
    return Make(store);
}

bool StoreBackups::Holds(const fs::path& file, PrefEntries entries) {
    sqlite3* db = nullptr;
    PrefEntries held;
    bool read = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK;
    if (read) {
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
        read = read && rc == SQLITE_DONE;
    }
    sqlite3_close(db);
    if (!read || held.size() != entries.size()) return false;
    std::sort(held.begin(), held.end());
    std::sort(entries.begin(), entries.end());
    return held == entries;
}

std::vector<StoreBackups::Backup> StoreBackups::List() const {
    std::vector<Backup> out;
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        if (auto t = TimeOfName(it->path().filename().string()); t && it->is_regular_file(ec))
            out.push_back({it->path(), *t});
    }
    std::sort(out.begin(), out.end(), [](const Backup& a, const Backup& b) { return a.file.filename() > b.file.filename(); });
    return out;
}

void StoreBackups::RemoveStaleTemporaries() const {
    std::error_code ec;
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().starts_with(kTemporaryPrefix)) stale.push_back(it->path());
    for (const fs::path& p : stale) fs::remove(p, ec);
}

void StoreBackups::Prune() const {
    const auto all = List();
    std::error_code ec;
    for (std::size_t i = static_cast<std::size_t>(kept_); i < all.size(); ++i) fs::remove(all[i].file, ec);
}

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
        error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    }
    sqlite3_close(db);
    return ok;
}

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
