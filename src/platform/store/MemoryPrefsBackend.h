#pragma once
// Keeps preference entries in memory only, for tests and for a run whose store file cannot be
// opened. It can be told to refuse commits, so tests can check that nothing is lost when a
// commit fails.

#include "platform/store/IPrefsBackend.h"

#include <map>

namespace engine {

class MemoryPrefsBackend final : public IPrefsBackend {
public:
    PrefEntries LoadAll() override;
    bool Commit(bool deleteAllFirst, std::span<const PrefChange> changes, bool durable) override;
    std::string Describe() const override { return "memory"; }

    void SetFailCommits(bool fail) { failCommits_ = fail; }
    int CommitCount() const { return commits_; }
    const std::map<std::string, PrefValue, std::less<>>& Entries() const { return entries_; }

private:
    std::map<std::string, PrefValue, std::less<>> entries_;
    bool failCommits_ = false;
    int commits_ = 0;
};

} // namespace engine
