/*
 * Applies each commit straight to an ordered map, so LoadAll gives back the last committed state
 * in key order.
 */
#include "platform/store/MemoryPrefsBackend.h"

#include "platform/core/Log.h"

namespace engine {

PrefEntries MemoryPrefsBackend::LoadAll() { return PrefEntries(entries_.begin(), entries_.end()); }

bool MemoryPrefsBackend::Commit(bool deleteAllFirst, std::span<const PrefChange> changes, bool) {
    // The refusal comes before the first change, so a failed commit leaves both the entries and
    // the count as they were.
    if (failCommits_) {
        Log::Error("Preference store (memory): commit refused");
        return false;
    }
    if (deleteAllFirst) entries_.clear();
    for (const PrefChange& c : changes) {
        auto it = entries_.find(c.key);
        if (!c.value) {
            if (it != entries_.end()) entries_.erase(it);
        } else if (it != entries_.end()) {
            it->second = *c.value;
        } else {
            entries_.emplace(std::string(c.key), *c.value);
        }
    }
    ++commits_;
    return true;
}

} // namespace engine
