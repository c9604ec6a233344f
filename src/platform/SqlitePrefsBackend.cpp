#include "platform/SqlitePrefsBackend.h"

#include "platform/Log.h"
#include "platform/MemoryPrefsBackend.h"

#include <sqlite3.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <ctime>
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
bool HasForeignHeader(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec) || fs::file_size(path, ec) == 0) return false;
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
    selectAll_ = {}; syncFull_ = {}; syncNormal_ = {};
    sqlite3_close(db_);
}

SqlitePrefsBackend::Attempt SqlitePrefsBackend::TryOpen(const fs::path& path) {
    if (HasForeignHeader(path)) return {nullptr, OpenStatus::Damaged, "file is not a database"};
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
    SqliteStatement check;
    int rc = check.Prepare(db_, "PRAGMA quick_check");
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
        fs::path aside;
        if (!SetAside(path, aside)) {
            Log::Error("Preference store " + path.string() + " is damaged (" + a.error +
                       ") and could not be moved aside; it is left untouched");
            return nullptr;
        }
        Log::Error("Preference store " + path.string() + " is damaged (" + a.error + "); kept it as " +
                   aside.string() + " and started a fresh store");
        a = TryOpen(path);
    }
    if (a.status != OpenStatus::Ok) {
        Log::Error("Cannot open preference store " + path.string() + ": " + a.error);
        return nullptr;
    }
    return std::move(a.store);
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
            out.emplace_back(std::move(key), static_cast<float>(selectAll_.ColumnDouble(2)));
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
    if (deleteAllFirst && !Exec(eraseAll_)) return Fail("clearing");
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
        else upsert_.BindText(3, std::get<std::string>(*c.value));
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

} // namespace engine
