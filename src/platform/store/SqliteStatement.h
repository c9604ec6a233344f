#pragma once
// A prepared SQLite statement that finalizes itself; values are only ever bound, never spliced
// into the SQL text (keys come from the game and from test scripts). Owned by the store that
// prepared it, and destroyed before that store's connection is closed.

#include <cstdint>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStatement {
public:
    SqliteStatement() = default;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    SqliteStatement(SqliteStatement&& o) noexcept : stmt_(o.stmt_) { o.stmt_ = nullptr; }
    SqliteStatement& operator=(SqliteStatement&& o) noexcept;
    ~SqliteStatement();

    // Returns the SQLite result code; on failure the statement stays empty.
    int Prepare(sqlite3* db, std::string_view sql);

    // The bound text must stay alive until Reset (it is not copied).
    void BindText(int index, std::string_view text);
    // The same bytes, kept as they are whatever the column's affinity (ColumnText reads them).
    void BindBlob(int index, std::string_view bytes);
    void BindInt(int index, std::int64_t value);
    void BindDouble(int index, double value);

    // Returns the SQLite result code (SQLITE_ROW, SQLITE_DONE or an error).
    int Step();
    // Clears the bindings and makes the statement ready to run again.
    void Reset();

    std::string_view ColumnText(int index) const;
    std::int64_t ColumnInt(int index) const;
    double ColumnDouble(int index) const;
    int ColumnType(int index) const;

    explicit operator bool() const { return stmt_ != nullptr; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

} // namespace engine
