#pragma once
// Where the preference store keeps its entries between runs. `Prefs` owns one backend, reads
// everything from it once at start-up and hands it each frame's changes as one batch; a backend
// never sees a read during play. Two exist: `MemoryPrefsBackend` (tests) and
// `SqlitePrefsBackend` (the game's `prefs.sqlite`).

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A stored value keeps its type: an int entry is not a float entry.
using PrefValue = std::variant<std::int32_t, float, std::string>;

enum class PrefKind : int { Int = 0, Float = 1, String = 2 };

inline PrefKind KindOf(const PrefValue& v) { return static_cast<PrefKind>(v.index()); }

// One change of a batch; a null value deletes the key. The views live until Commit returns.
struct PrefChange {
    std::string_view key;
    const PrefValue* value;
};

using PrefEntries = std::vector<std::pair<std::string, PrefValue>>;

class IPrefsBackend {
public:
    virtual ~IPrefsBackend() = default;

    // Every stored entry, in no particular order.
    virtual PrefEntries LoadAll() = 0;

    // Applies the batch atomically: either all of it is stored or none of it. deleteAllFirst
    // empties the store before the changes are applied. durable asks for the batch to reach the
    // disk before returning (focus loss, quit). Returns false (and has logged why) on failure,
    // leaving the store as it was.
    virtual bool Commit(bool deleteAllFirst, std::span<const PrefChange> changes, bool durable) = 0;

    // For log lines: the file path, or "memory".
    virtual std::string Describe() const = 0;

    // Writes a consistent copy of everything committed to a new database file (the backups).
    // False with the reason in error when the store cannot be copied; the default has no file.
    virtual bool CopyTo(const char* file, std::string& error) {
        (void)file;
        error = "the store is kept in memory only";
        return false;
    }
};

} // namespace engine
