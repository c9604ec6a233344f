/*
 * Wraps the SQLite C calls for one prepared statement, which its owner prepares once and then
 * binds, steps and resets for each run. The methods share the one handle `stmt_`, finalized when
 * it is replaced or destroyed; SQLite takes a null handle there as a no-op.
 */
#include "platform/store/SqliteStatement.h"

#include <sqlite3.h>

namespace engine {

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& o) noexcept {
    if (this != &o) {
        // Assigning an empty statement therefore finalizes the held one, which is how the
        // preference store drops its statements before closing the connection.
        sqlite3_finalize(stmt_);
        stmt_ = o.stmt_;
        o.stmt_ = nullptr;
    }
    return *this;
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

int SqliteStatement::Prepare(sqlite3* db, std::string_view sql) {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    return sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt_,
                              nullptr);
}

void SqliteStatement::BindText(int index, std::string_view text) {
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

void SqliteStatement::BindBlob(int index, std::string_view bytes) {
    // Never a null pointer, which would bind NULL instead of an empty value.
    sqlite3_bind_blob(stmt_, index, bytes.data() ? bytes.data() : "", static_cast<int>(bytes.size()), SQLITE_STATIC);
}

void SqliteStatement::BindInt(int index, std::int64_t value) { sqlite3_bind_int64(stmt_, index, value); }

void SqliteStatement::BindDouble(int index, double value) { sqlite3_bind_double(stmt_, index, value); }

int SqliteStatement::Step() { return sqlite3_step(stmt_); }

void SqliteStatement::Reset() {
    // sqlite3_reset keeps the bindings, so they are cleared separately; otherwise SQLITE_STATIC
    // pointers could outlive their text.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

std::string_view SqliteStatement::ColumnText(int index) const {
    // Fetched before its length, because fetching may convert the value. The view ends with the
    // next Step or Reset.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
    return p ? std::string_view(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, index))) : std::string_view{};
}

std::int64_t SqliteStatement::ColumnInt(int index) const { return sqlite3_column_int64(stmt_, index); }

double SqliteStatement::ColumnDouble(int index) const { return sqlite3_column_double(stmt_, index); }

int SqliteStatement::ColumnType(int index) const { return sqlite3_column_type(stmt_, index); }

} // namespace engine
