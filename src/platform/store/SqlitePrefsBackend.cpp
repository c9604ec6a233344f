#include "platform/store/SqlitePrefsBackend.h"

#include "platform/core/Log.h"
#include "platform/store/MemoryPrefsBackend.h"
#include "platform/store/StoreBackups.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <ctime>
#include <limits>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value ANY) "
    "WITHOUT ROWID";

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Checked before SQLite touches the file: on a failed open SQLite deletes the write-ahead log,
// which belongs with the damaged file.
// An empty file is a first start killed before the schema was written, unless backups exist:
// then the store had contents, and they were lost.
bool HasForeignHeader(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return false;
    if (fs::file_size(path, ec) == 0) return !StoreBackups(StoreBackups::FolderFor(path)).List().empty();
    char header[16] = {};
    std::ifstream in(path, std::ios::binary);
    in.read(header, sizeof header);
    return in.gcount() != sizeof header || std::memcmp(header, "SQLite format 3", sizeof header) != 0;
}

fs::path WithSuffix(const fs::path& p, std::string_view suffix) {
    fs::path r = p;
    r += suffix;
    return r;
}
} // namespace

struct SqlitePrefsBackend::Attempt {
    std::unique_ptr<SqlitePrefsBackend> store;
    OpenStatus status;
    std::string error;
};

SqlitePrefsBackend::~SqlitePrefsBackend() {
    // Statements must go before the connection.
    begin_ = {}; commit_ = {}; rollback_ = {}; upsert_ = {}; erase_ = {}; eraseAll_ = {};
    selectAll_ = {}; anyRow_ = {}; syncFull_ = {}; syncNormal_ = {};
    sqlite3_close(db_);
}

SqlitePrefsBackend::Attempt SqlitePrefsBackend::TryOpen(const fs::path& path) {
    if (HasForeignHeader(path)) {
        std::error_code ec;
        const bool empty = fs::file_size(path, ec) == 0 && !ec;
        return {nullptr, OpenStatus::Damaged, empty ? "the file is empty" : "file is not a database"};
    }
    std::unique_ptr<SqlitePrefsBackend> store(new SqlitePrefsBackend(path));
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(path.c_str(), &store->db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        std::string error = store->db_ ? sqlite3_errmsg(store->db_) : sqlite3_errstr(rc);
        return {nullptr, IsDamage(rc) ? OpenStatus::Damaged : OpenStatus::Failed, error};
    }
    sqlite3_extended_result_codes(store->db_, 1);
    std::string error;
    const OpenStatus status = store->Setup(error);
    if (status != OpenStatus::Ok) return {nullptr, status, error};
    return {std::move(store), OpenStatus::Ok, {}};
}

SqlitePrefsBackend::OpenStatus SqlitePrefsBackend::Setup(std::string& error) {
    auto run = [&](const char* sql) {
        char* msg = nullptr;
        const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &msg);
        if (rc != SQLITE_OK) error = msg ? msg : sqlite3_errstr(rc);
        sqlite3_free(msg);
        return rc;
    };
    sqlite3_busy_timeout(db_, 2000);
    // The first statement reads the header: a file that is no database fails here.
    for (const char* sql : {"PRAGMA locking_mode=EXCLUSIVE", "PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", kSchema}) {
        const int rc = run(sql);
        if (rc != SQLITE_OK) return IsDamage(rc) ? OpenStatus::Damaged : OpenStatus::Failed;
    }
#if defined(__EMSCRIPTEN__)
    // In the browser every changed file is copied whole to IndexedDB about once a second: a short
    // write-ahead log, folded into the database often and cut back after, keeps each copy small
    // (the default lets it grow to 4 MB).
    for (const char* sql : {"PRAGMA wal_autocheckpoint=32", "PRAGMA journal_size_limit=262144"}) run(sql);
#endif
    SqliteStatement check;
    int rc = check.Prepare(db_, "PRAGMA integrity_check");
    if (rc == SQLITE_OK) rc = check.Step();
    if (rc == SQLITE_ROW && check.ColumnText(0) != "ok") {
        error = "integrity check: " + std::string(check.ColumnText(0));
        return OpenStatus::Damaged;
    }
    if (rc != SQLITE_ROW) {
        error = sqlite3_errmsg(db_);
        return IsDamage(rc) ? OpenStatus::Damaged : OpenStatus::Failed;
    }
    const std::pair<SqliteStatement*, const char*> statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsert_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"},
        {&erase_, "DELETE FROM prefs WHERE key = ?1"},
        {&eraseAll_, "DELETE FROM prefs"},
        {&selectAll_, "SELECT key, kind, value FROM prefs"},
        {&anyRow_, "SELECT 1 FROM prefs LIMIT 1"},
        {&syncFull_, "PRAGMA synchronous=FULL"},
        {&syncNormal_, "PRAGMA synchronous=NORMAL"},
    };
    for (auto [stmt, sql] : statements) {
        rc = stmt->Prepare(db_, sql);
        if (rc != SQLITE_OK) {
            // A "prefs" table of another shape is somebody else's database: set it aside too.
            error = sqlite3_errmsg(db_);
            return (IsDamage(rc) || (rc & 0xff) == SQLITE_ERROR) ? OpenStatus::Damaged : OpenStatus::Failed;
        }
    }
    return OpenStatus::Ok;
}

bool SqlitePrefsBackend::SetAside(const fs::path& path, fs::path& aside) {
    const std::string base = path.string() + ".corrupt-" + UtcStamp();
    aside = base;
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec) || fs::exists(WithSuffix(aside, "-wal"), ec); ++n)
        aside = base + "-" + std::to_string(n);
    fs::rename(path, aside, ec);
    if (ec) return false;
    // The log belongs to the damaged file; left here it would be replayed into the fresh store.
    if (fs::exists(WithSuffix(path, "-wal"), ec)) fs::rename(WithSuffix(path, "-wal"), WithSuffix(aside, "-wal"), ec);
    fs::remove(WithSuffix(path, "-shm"), ec);
    return true;
}

std::unique_ptr<SqlitePrefsBackend> SqlitePrefsBackend::Open(const fs::path& path) {
    Attempt a = TryOpen(path);
    if (a.status == OpenStatus::Damaged) {
        if (!ReplaceDamaged(path, a.error)) return nullptr;
        a = TryOpen(path);
    }
    if (a.status != OpenStatus::Ok) {
        Log::Error("Cannot open preference store " + path.string() + ": " + a.error);
        return nullptr;
    }
    return std::move(a.store);
}

// The newest good backup is copied beside the store first, so that between setting the damaged
// file aside and renaming the copy into its place nothing can be lost but a rename.
bool SqlitePrefsBackend::ReplaceDamaged(const fs::path& path, const std::string& why) {
    const auto backup = StoreBackups(StoreBackups::FolderFor(path)).NewestGood();
    const fs::path staged = WithSuffix(path, ".restoring");
    std::error_code ec;
    fs::remove(staged, ec);
    const bool stagedOk = backup && fs::copy_file(backup->file, staged, ec) && !ec;
    if (backup && !stagedOk) Log::Error("Cannot copy the backup " + backup->file.string() + ": " + ec.message());
    fs::path aside;
    if (!SetAside(path, aside)) {
        fs::remove(staged, ec);
        Log::Error("Preference store " + path.string() + " is damaged (" + why +
                   ") and could not be moved aside; it is left untouched");
        return false;
    }
    if (stagedOk) fs::rename(staged, path, ec);
    if (stagedOk && !ec) {
        const auto age = StoreBackups::Clock::now() - backup->made;
        Log::Error("Preference store " + path.string() + " is damaged (" + why + "); kept it as " + aside.string() +
                   " and restored the backup " + backup->file.string() + " made " + StoreBackups::DescribeAge(age) +
                   " ago");
    } else {
        fs::remove(staged, ec);
        Log::Error("Preference store " + path.string() + " is damaged (" + why + "); kept it as " + aside.string() +
                   " and started a fresh store (no good backup)");
    }
    return true;
}

std::unique_ptr<IPrefsBackend> SqlitePrefsBackend::OpenInFolder(const fs::path& dataFolder) {
    if (auto store = Open(dataFolder / kFileName)) return store;
    Log::Error("Preferences are kept in memory for this run and will not be saved");
    return std::make_unique<MemoryPrefsBackend>();
}

PrefEntries SqlitePrefsBackend::LoadAll() {
    PrefEntries out;
    int rc;
    while ((rc = selectAll_.Step()) == SQLITE_ROW) {
        std::string key(selectAll_.ColumnText(0));
        switch (selectAll_.ColumnInt(1)) {
        case static_cast<int>(PrefKind::Int):
            out.emplace_back(std::move(key), static_cast<std::int32_t>(selectAll_.ColumnInt(2)));
            break;
        case static_cast<int>(PrefKind::Float):
            // SQLite stores a NaN as NULL; read as 0 it would change the entry.
            out.emplace_back(std::move(key), selectAll_.ColumnType(2) == SQLITE_NULL
                                                 ? std::numeric_limits<float>::quiet_NaN()
                                                 : static_cast<float>(selectAll_.ColumnDouble(2)));
            break;
        case static_cast<int>(PrefKind::String):
            out.emplace_back(std::move(key), std::string(selectAll_.ColumnText(2)));
            break;
        default:
            Log::Warning("Preference store " + path_.string() + ": entry \"" + key + "\" has an unknown type; ignored");
        }
    }
    if (rc != SQLITE_DONE) Log::Error("Preference store " + path_.string() + ": reading failed: " + sqlite3_errmsg(db_));
    selectAll_.Reset();
    return out;
}

// A row of any kind, even one LoadAll passes over; true when the table cannot be read, so that
// the clearing runs and reports what fails.
bool SqlitePrefsBackend::HoldsAnyRow() {
    const int rc = anyRow_.Step();
    anyRow_.Reset();
    return rc != SQLITE_DONE;
}

bool SqlitePrefsBackend::Exec(SqliteStatement& s) {
    const int rc = s.Step();
    const bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
    if (!ok) lastError_ = sqlite3_errmsg(db_);
    s.Reset();
    return ok;
}

bool SqlitePrefsBackend::Fail(const char* what) {
    Log::Error("Preference store " + path_.string() + ": " + what + " failed: " + lastError_);
    return false;
}

bool SqlitePrefsBackend::ApplyChanges(bool deleteAllFirst, std::span<const PrefChange> changes) {
    // Clearing an empty table still rewrites its page, and a fresh start on an empty store (every
    // scripted run of a test or a simulated player) would wait on the disk for nothing.
    if (deleteAllFirst && HoldsAnyRow() && !Exec(eraseAll_)) return Fail("clearing");
    for (const PrefChange& c : changes) {
        if (!c.value) {
            erase_.BindText(1, c.key);
            if (!Exec(erase_)) return Fail("deleting a key");
            continue;
        }
        upsert_.BindText(1, c.key);
        upsert_.BindInt(2, static_cast<int>(KindOf(*c.value)));
        if (const auto* i = std::get_if<std::int32_t>(c.value)) upsert_.BindInt(3, *i);
        else if (const auto* f = std::get_if<float>(c.value)) upsert_.BindDouble(3, *f);
        // As bytes: the value column's numeric affinity would turn a text that reads as a number
        // ("3.4028236e38", "007") into that number, and it would read back as other text.
        else upsert_.BindBlob(3, std::get<std::string>(*c.value));
        if (!Exec(upsert_)) return Fail("writing a key");
    }
    return true;
}

bool SqlitePrefsBackend::Commit(bool deleteAllFirst, std::span<const PrefChange> changes, bool durable) {
    if (durable && !Exec(syncFull_)) return Fail("switching to full sync");
    bool ok = Exec(begin_) || Fail("starting a transaction");
    if (ok && !ApplyChanges(deleteAllFirst, changes)) {
        Exec(rollback_);
        ok = false;
    }
    if (ok && !Exec(commit_)) {
        Fail("committing");
        Exec(rollback_);
        ok = false;
    }
    if (durable) Exec(syncNormal_);
    return ok;
}

// The online backup copies page by page through this connection, which holds the store's lock,
// so the copy is one consistent state of the committed store. The copy is turned into a
// stand-alone file (no write-ahead log) and synced before the caller renames it into place.
bool SqlitePrefsBackend::CopyTo(const char* file, std::string& error) {
    sqlite3* dest = nullptr;
    int rc = sqlite3_open_v2(file, &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(dest, "main", db_, "main");
        if (!backup) rc = sqlite3_errcode(dest);
        else {
            rc = sqlite3_backup_step(backup, -1);
            const int finish = sqlite3_backup_finish(backup);
            rc = rc == SQLITE_DONE ? finish : rc;
        }
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(dest, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) error = dest ? sqlite3_errmsg(dest) : sqlite3_errstr(rc);
    const int closed = sqlite3_close(dest);
    if (rc == SQLITE_OK && closed != SQLITE_OK) {
        error = sqlite3_errstr(closed);
        rc = closed;
    }
    if (rc != SQLITE_OK) return false;
    const int fd = ::open(file, O_RDONLY);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!synced) error = "the copy could not be synced to the disk";
    return synced;
}

} // namespace engine
