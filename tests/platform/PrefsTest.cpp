#include "platform/store/Prefs.h"

#include "platform/core/Log.h"
#include "platform/store/MemoryPrefsBackend.h"

#include <gtest/gtest.h>

using engine::MemoryPrefsBackend;
using engine::Prefs;

namespace {
struct Store {
    MemoryPrefsBackend* backend = new MemoryPrefsBackend;
    Prefs prefs{std::unique_ptr<MemoryPrefsBackend>(backend)};
};
} // namespace

TEST(Prefs, GetGivesTheDefaultForAnAbsentKey) {
    Store s;
    EXPECT_EQ(s.prefs.GetInt("mapKey", 7), 7);
    EXPECT_EQ(s.prefs.GetFloat("coinM", 1.5f), 1.5f);
    EXPECT_EQ(s.prefs.GetString("appVersionKey", "none"), "none");
    EXPECT_FALSE(s.prefs.HasKey("mapKey"));
}

TEST(Prefs, ReadingAKeyAsAnotherTypeGivesTheDefault) {
    Store s;
    s.prefs.SetFloat("coinM", 2.5f);
    s.prefs.SetInt("coinEXP", 3);
    s.prefs.SetString("appVersionKey", "1.0");
    EXPECT_EQ(s.prefs.GetInt("coinM", -1), -1);
    EXPECT_EQ(s.prefs.GetString("coinM", "d"), "d");
    EXPECT_EQ(s.prefs.GetFloat("coinEXP", -1.0f), -1.0f);
    EXPECT_EQ(s.prefs.GetInt("appVersionKey", -1), -1);
    EXPECT_TRUE(s.prefs.HasKey("coinM"));
}

TEST(Prefs, WritingAnotherTypeReplacesTheEntry) {
    Store s;
    s.prefs.SetString("k", "text");
    s.prefs.SetInt("k", 4);
    s.prefs.Commit();
    EXPECT_EQ(s.prefs.GetInt("k"), 4);
    EXPECT_EQ(s.prefs.GetString("k", "d"), "d");
    EXPECT_EQ(std::get<std::int32_t>(s.backend->Entries().at("k")), 4);
}

TEST(Prefs, WritesAreVisibleAtOnceButReachTheBackendOnlyAtCommit) {
    Store s;
    s.prefs.SetInt("mapKey", 2);
    EXPECT_EQ(s.prefs.GetInt("mapKey"), 2);
    EXPECT_TRUE(s.backend->Entries().empty());
    EXPECT_TRUE(s.prefs.Commit());
    EXPECT_EQ(std::get<std::int32_t>(s.backend->Entries().at("mapKey")), 2);
    EXPECT_FALSE(s.prefs.HasPendingWrites());
}

TEST(Prefs, AFrameOfWritesIsOneCommit) {
    Store s;
    for (int i = 0; i < 10; ++i) s.prefs.SetInt("coinEXP", i);
    s.prefs.SetFloat("coinM", 1.0f);
    s.prefs.Commit();
    s.prefs.Commit(); // nothing pending: no backend call
    EXPECT_EQ(s.backend->CommitCount(), 1);
    EXPECT_EQ(std::get<std::int32_t>(s.backend->Entries().at("coinEXP")), 9);
}

TEST(Prefs, DeleteKeyAndDeleteAllReachTheBackend) {
    Store s;
    s.prefs.SetInt("coin", 500);
    s.prefs.SetInt("mapKey", 1);
    s.prefs.Commit();
    s.prefs.DeleteKey("coin");
    EXPECT_FALSE(s.prefs.HasKey("coin"));
    s.prefs.Commit();
    EXPECT_EQ(s.backend->Entries().count("coin"), 0u);
    s.prefs.DeleteAll();
    s.prefs.SetInt("hapticKey", 1);
    EXPECT_FALSE(s.prefs.HasKey("mapKey"));
    s.prefs.Commit();
    ASSERT_EQ(s.backend->Entries().size(), 1u);
    EXPECT_EQ(s.backend->Entries().count("hapticKey"), 1u);
}

TEST(Prefs, DeletedThenWrittenAgainInOneFrameKeepsTheNewValue) {
    Store s;
    s.prefs.SetInt("k", 1);
    s.prefs.Commit();
    s.prefs.DeleteKey("k");
    s.prefs.SetInt("k", 2);
    s.prefs.Commit();
    EXPECT_EQ(std::get<std::int32_t>(s.backend->Entries().at("k")), 2);
}

TEST(Prefs, AbandonDropsUncommittedWritesAndDeletes) {
    Store s;
    s.prefs.SetInt("kept", 1);
    s.prefs.SetString("gone", "x");
    s.prefs.Commit();
    s.prefs.SetInt("kept", 2);
    s.prefs.DeleteKey("gone");
    s.prefs.SetInt("new", 3);
    s.prefs.Abandon();
    EXPECT_EQ(s.prefs.GetInt("kept"), 1);
    EXPECT_EQ(s.prefs.GetString("gone"), "x");
    EXPECT_FALSE(s.prefs.HasKey("new"));
    s.prefs.Commit();
    EXPECT_EQ(s.backend->CommitCount(), 1);
}

TEST(Prefs, AbandonUndoesAnUncommittedDeleteAll) {
    Store s;
    s.prefs.SetInt("mapKey", 3);
    s.prefs.Commit();
    s.prefs.DeleteAll();
    s.prefs.Abandon();
    EXPECT_EQ(s.prefs.GetInt("mapKey"), 3);
}

TEST(Prefs, AFailedCommitKeepsTheWritesAndRetriesThemLoggingOnce) {
    engine::LogCapture log;
    Store s;
    s.backend->SetFailCommits(true);
    s.prefs.SetInt("coinEXP", 5);
    EXPECT_FALSE(s.prefs.Commit());
    EXPECT_FALSE(s.prefs.Commit());
    EXPECT_TRUE(s.prefs.HasPendingWrites());
    EXPECT_EQ(s.prefs.GetInt("coinEXP"), 5);
    const int errors = log.Count(engine::LogLevel::Error);
    s.backend->SetFailCommits(false);
    EXPECT_TRUE(s.prefs.Commit());
    EXPECT_EQ(std::get<std::int32_t>(s.backend->Entries().at("coinEXP")), 5);
    EXPECT_EQ(errors, 3); // two refusals by the backend, one summary from the store
}

TEST(Prefs, LoadsWhatTheBackendHoldsAtStart) {
    auto backend = std::make_unique<MemoryPrefsBackend>();
    engine::PrefValue v = 2.0f;
    const engine::PrefChange c{"coinM", &v};
    backend->Commit(false, std::span(&c, 1), false);
    Prefs prefs(std::move(backend));
    EXPECT_EQ(prefs.GetFloat("coinM"), 2.0f);
}
