#pragma once
// The preference store's file, `prefs.sqlite` in the data folder: one table of typed entries in
// SQLite. The database runs in WAL mode with synchronous=NORMAL: a committed frame is in the
// write-ahead log before Commit returns, so a killed process loses nothing committed (the OS
// still holds the written pages), and a power cut can lose the last frames but never damages
// the file. Durable commits (focus loss, quit) switch to synchronous=FULL for that one
// transaction so they reach the disk. Owned by `Prefs`; frame thread only.
//
// A file that is not a valid store (it does not open, fails PRAGMA integrity_check, or is empty
// while backups exist)
// is never written over: it is renamed to "<name>.corrupt-<UTC time>" (its write-ahead log
// beside it), and the newest backup in "backups/" beside it that passes the check takes its
// place (StoreBackups), or a fresh store when there is none. One error line names the damaged
// file, where it was kept, and the backup restored with its age.

#include "platform/store/IPrefsBackend.h"
#include "platform/store/SqliteStatement.h"

#include <filesystem>
#include <memory>

struct sqlite3;

namespace engine {

class SqlitePrefsBackend final : public IPrefsBackend {
public:
    static constexpr const char* kFileName = "prefs.sqlite";

    // Opens (creating if needed) the store at path, setting a damaged file aside first. Returns
    // null, with the error logged, when the file cannot be used (no permission, locked, ...).
    static std::unique_ptr<SqlitePrefsBackend> Open(const std::filesystem::path& path);
    // The game's store: prefs.sqlite in dataFolder, or, when that cannot be opened, an
    // in-memory store (logged as an error: nothing is saved this run).
    static std::unique_ptr<IPrefsBackend> OpenInFolder(const std::filesystem::path& dataFolder);

    ~SqlitePrefsBackend() override;
    SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
    SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

    PrefEntries LoadAll() override;
    bool Commit(bool deleteAllFirst, std::span<const PrefChange> changes, bool durable) override;
    std::string Describe() const override { return path_.string(); }
    bool CopyTo(const char* file, std::string& error) override;

private:
    enum class OpenStatus { Ok, Damaged, Failed };
    struct Attempt;

    explicit SqlitePrefsBackend(std::filesystem::path path) : path_(std::move(path)) {}
    static Attempt TryOpen(const std::filesystem::path& path);
    static bool SetAside(const std::filesystem::path& path, std::filesystem::path& aside);
    static bool ReplaceDamaged(const std::filesystem::path& path, const std::string& why);
    OpenStatus Setup(std::string& error);
    bool Exec(SqliteStatement& s);
    bool HoldsAnyRow();
    bool Fail(const char* what);
    bool ApplyChanges(bool deleteAllFirst, std::span<const PrefChange> changes);

    std::filesystem::path path_;
    std::string lastError_;
    sqlite3* db_ = nullptr;
    SqliteStatement begin_, commit_, rollback_, upsert_, erase_, eraseAll_, selectAll_, anyRow_, syncFull_, syncNormal_;
};

} // namespace engine
