#pragma once
// The preference store the game calls: typed int, float and string entries under string keys.
// Reads and writes go to an in-memory table; writes are also queued, and the frame loop calls
// Commit() once at the end of every frame (and with Durable on focus loss and quit) to hand the
// frame's writes to the backend as one transaction. A crash therefore loses at most the writes
// of the frame in progress. Owned by the engine (one per run); frame thread only.
//
// Entries are typed: reading a key as another type than it was written with gives the default,
// and writing a key with another type replaces the entry and its type.

#include "platform/store/IPrefsBackend.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

enum class CommitMode {
    EndOfFrame, // the OS keeps the data if the process dies; no disk sync
    Durable     // also synced to disk: focus loss and quit, when the OS may kill us next
};

class Prefs {
public:
    explicit Prefs(std::unique_ptr<IPrefsBackend> backend);
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;
    // Does not commit: writes not committed by then are dropped, as in a crash.
    ~Prefs() = default;

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Hands the queued writes to the backend in one transaction. On failure the writes stay
    // queued (and visible) and the next Commit tries again; the failure is logged once.
    bool Commit(CommitMode mode = CommitMode::EndOfFrame);
    // Drops the queued writes and reloads what the backend holds, as a crash and restart would.
    void Abandon();

    bool HasPendingWrites() const { return clearAll_ || !dirty_.empty(); }
    // Moves on every call that may change what a read returns (a write that queues, a delete, a
    // clear, a load or reload; an import is these), never on reads or commits: a reader asking
    // every frame keeps its value for as long as the version stays. Values come from one counter
    // for every store of the run, so a version never matches one taken from another store.
    std::uint64_t Version() const { return version_; }
    IPrefsBackend& Backend() { return *backend_; }

private:
    struct Entry {
        PrefValue value;
        bool present = true; // false: deleted this frame, kept until the commit says so
        bool dirty = false;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Table = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

    const PrefValue* Find(std::string_view key) const;
    // One log line per key read as another type than it holds (a damaged or edited store).
    void WarnWrongType(std::string_view key, const PrefValue& held, const char* wanted) const;
    Entry& Touch(std::string_view key);
    Entry& Touch(Table::value_type& node);
    // The entry to write `value` into, queued; null when it holds that value committed already.
    template <typename T>
    Entry* WriteTarget(std::string_view key, const T& value);
    void Reload();
    void Changed();

    std::unique_ptr<IPrefsBackend> backend_;
    Table entries_;
    std::vector<Table::value_type*> dirty_; // node pointers survive rehashing
    std::vector<PrefChange> batch_;
    bool clearAll_ = false;
    bool failureLogged_ = false;
    std::uint64_t version_ = 0;
    mutable std::unordered_set<std::string, KeyHash, std::equal_to<>> wrongTypeLogged_;
};

} // namespace engine
