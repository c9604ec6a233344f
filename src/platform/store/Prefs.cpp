/*
 * Reads are answered from the table that Reload fills from the backend, while writes and deletes
 * change that table at once and note the touched node in dirty_. Commit turns those nodes into one
 * batch, and clears the marks once the backend has accepted it. dirty_ points into entries_, so
 * the two have to be emptied together and a node may not be erased while it is still queued.
 */
#include "platform/store/Prefs.h"

#include "platform/core/Log.h"
#include "platform/core/StdCompat.h"

#include <cstdint>

namespace engine {

Prefs::Prefs(std::unique_ptr<IPrefsBackend> backend) : backend_(std::move(backend)) {
    dirty_.reserve(64);
    batch_.reserve(64);
    Reload();
}

void Prefs::Changed() {
    static std::uint64_t lastVersion = 0; // frame thread only, as the stores themselves
    version_ = ++lastVersion;
}

// The logging flags are left alone, so a key already reported with a wrong type is not reported
// again after a reload.
void Prefs::Reload() {
    Changed();
    entries_.clear();
    dirty_.clear();
    clearAll_ = false;
    for (auto& [key, value] : backend_->LoadAll()) entries_.emplace(std::move(key), Entry{std::move(value)});
}

const PrefValue* Prefs::Find(std::string_view key) const {
    auto it = entries_.find(key);
    if (it == entries_.end() || !it->second.present) return nullptr;
    return &it->second.value;
}

void Prefs::WarnWrongType(std::string_view key, const PrefValue& held, const char* wanted) const {
    if (wrongTypeLogged_.find(key) != wrongTypeLogged_.end()) return;
    wrongTypeLogged_.emplace(key);
    // Indexed by the variant's index, so the order here has to follow the order of the
    // alternatives in PrefValue.
    static constexpr const char* kNames[] = {"an int", "a float", "a string"};
    Log::Warning("Preference \"" + std::string(key) + "\" holds " + kNames[held.index()] + ", not " + wanted +
                 "; it is read as the default");
}

std::int32_t Prefs::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const PrefValue* v = Find(key);
    if (!v) return defaultValue;
    if (const auto* i = std::get_if<std::int32_t>(v)) return *i;
    WarnWrongType(key, *v, "an int");
    return defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) const {
    const PrefValue* v = Find(key);
    if (!v) return defaultValue;
    if (const auto* f = std::get_if<float>(v)) return *f;
    WarnWrongType(key, *v, "a float");
    return defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
    const PrefValue* v = Find(key);
    if (!v) return std::string(defaultValue);
    if (const auto* s = std::get_if<std::string>(v)) return *s;
    WarnWrongType(key, *v, "a string");
    return std::string(defaultValue);
}

bool Prefs::HasKey(std::string_view key) const { return Find(key) != nullptr; }

namespace {

// Floats by their bits: -0 is not 0 and a NaN is itself, as the store keeps them.
bool Same(const PrefValue& held, std::int32_t value) {
    const auto* i = std::get_if<std::int32_t>(&held);
    return i && *i == value;
}
bool Same(const PrefValue& held, float value) {
    const auto* f = std::get_if<float>(&held);
    return f && std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(value);
}
bool Same(const PrefValue& held, std::string_view value) {
    const auto* s = std::get_if<std::string>(&held);
    return s && *s == value;
}

} // namespace

Prefs::Entry& Prefs::Touch(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) it = entries_.emplace(std::string(key), Entry{}).first;
    return Touch(*it);
}

Prefs::Entry& Prefs::Touch(Table::value_type& node) {
    Changed();
    Entry& e = node.second;
    e.present = true;
    // The flag keeps a node in the queue once however often it is written in a frame. Commit
    // relies on that when it erases nodes.
    if (!e.dirty) {
        e.dirty = true;
        dirty_.push_back(&node);
    }
    return e;
}

// A value written over the same value, committed, queues nothing: the game rewrites its
// counters every frame, mostly unchanged, and a command whose frames changed nothing commits
// nothing.
template <typename T>
Prefs::Entry* Prefs::WriteTarget(std::string_view key, const T& value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return &Touch(*entries_.emplace(std::string(key), Entry{}).first);
    const Entry& e = it->second;
    // A queued entry is written again even when the values match. With 5 committed, setting 6 and
    // then 5 leaves 5 in the queue, which costs one needless write but stays correct.
    if (e.present && !e.dirty && Same(e.value, value)) return nullptr;
    return &Touch(*it);
}

void Prefs::SetInt(std::string_view key, std::int32_t value) {
    if (Entry* e = WriteTarget(key, value)) e->value = value;
}

void Prefs::SetFloat(std::string_view key, float value) {
    if (Entry* e = WriteTarget(key, value)) e->value = value;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Entry* e = WriteTarget(key, value);
    if (!e) return;
    // An entry just created, or one last held as a number, may carry another type, and then the
    // whole variant is replaced.
    if (auto* s = std::get_if<std::string>(&e->value)) {
        s->assign(value); // reuses the buffer
    } else {
        e->value = std::string(value);
    }
}

void Prefs::DeleteKey(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end() || !it->second.present) return;
    // The node stays in the table marked as absent, because Commit needs its key to tell the
    // backend about the deletion.
    Touch(key).present = false;
}

void Prefs::DeleteAll() {
    Changed();
    // Writes queued earlier are dropped, as the clear would wipe them anyway. Setting a to 5,
    // clearing, then setting a to 7 commits a clear followed by the single write of 7.
    entries_.clear();
    dirty_.clear();
    clearAll_ = true;
}

bool Prefs::Commit(CommitMode mode) {
    const bool durable = mode == CommitMode::Durable;
    // A durable commit goes to the backend even with nothing queued, since earlier end-of-frame
    // commits may not have been synced to disk yet.
    if (!HasPendingWrites() && !durable) return true;
    batch_.clear();
    // The batch points at the values in the table, so the table must stay unchanged until the
    // backend returns. A null value stands for a deletion.
    for (const auto* node : dirty_)
        batch_.push_back({node->first, node->second.present ? &node->second.value : nullptr});
    if (!backend_->Commit(clearAll_, batch_, durable)) {
        if (!failureLogged_) {
            Log::Error("Preference store " + backend_->Describe() +
                       ": could not save this frame's changes; they are kept and retried every frame");
            failureLogged_ = true;
        }
        return false;
    }
    if (failureLogged_) {
        Log::Info("Preference store " + backend_->Describe() + ": saving works again");
        failureLogged_ = false;
    }
    for (auto* node : dirty_) {
        node->second.dirty = false;
        // Erasing frees the node and leaves its pointer in dirty_ dangling until the clear below,
        // so nothing may follow those pointers in between.
        if (!node->second.present) entries_.erase(entries_.find(node->first));
    }
    dirty_.clear();
    clearAll_ = false;
    return true;
}

void Prefs::Abandon() { Reload(); }

} // namespace engine
