#include "platform/store/Prefs.h"

#include "platform/core/Log.h"
#include "platform/store/MemoryPrefsBackend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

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

// The game rewrites its counters every frame, mostly unchanged: a value written over the same
// committed value queues nothing, and anything that differs (the value, its type, its bits, an
// entry deleted or not yet committed) still reaches the backend.
TEST(Prefs, RewritingTheCommittedValueQueuesNothingAndAnyDifferenceIsWritten) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::function<void(Prefs&)> write;
        bool queued;
    };
    const std::vector<Case> cases = {
        {"the same int", [](Prefs& p) { p.SetInt("level", 3); }, false},
        {"the same float", [](Prefs& p) { p.SetFloat("coin", 1.25f); }, false},
        {"the same string", [](Prefs& p) { p.SetString("name", "pasta"); }, false},
        {"the same NaN", [nan](Prefs& p) { p.SetFloat("nan", nan); }, false},
        {"another int", [](Prefs& p) { p.SetInt("level", 4); }, true},
        {"another float", [](Prefs& p) { p.SetFloat("coin", 1.5f); }, true},
        {"-0 over 0", [](Prefs& p) { p.SetFloat("zero", -0.0f); }, true},
        {"another string", [](Prefs& p) { p.SetString("name", "pastaa"); }, true},
        {"the same number as a float", [](Prefs& p) { p.SetFloat("level", 3.0f); }, true},
        {"a new key", [](Prefs& p) { p.SetInt("other", 0); }, true},
        {"deleted, then the same", [](Prefs& p) { p.DeleteKey("level"); p.SetInt("level", 3); }, true},
        {"changed, then back", [](Prefs& p) { p.SetInt("level", 9); p.SetInt("level", 3); }, true},
        {"after a delete-all", [](Prefs& p) { p.DeleteAll(); p.SetInt("level", 3); }, true},
    };
    for (const Case& c : cases) {
        Store s;
        s.prefs.SetInt("level", 3);
        s.prefs.SetFloat("coin", 1.25f);
        s.prefs.SetString("name", "pasta");
        s.prefs.SetFloat("nan", nan);
        s.prefs.SetFloat("zero", 0.0f);
        ASSERT_TRUE(s.prefs.Commit());
        c.write(s.prefs);
        EXPECT_EQ(s.prefs.HasPendingWrites(), c.queued) << c.what;
        ASSERT_TRUE(s.prefs.Commit());
        EXPECT_EQ(s.backend->CommitCount(), c.queued ? 2 : 1) << c.what;
    }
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

// Each step in turn, on one store holding a committed "count" of 3: whether a reader keeping the
// version must read again.
TEST(Prefs, TheVersionMovesOnEveryChangeAReadCanSeeAndOnNothingElse) {
    Store s;
    s.prefs.SetInt("count", 3);
    s.prefs.Commit();
    struct Step { const char* what; std::function<void(Prefs&)> step; bool moves; };
    const std::vector<Step> steps = {
        {"reads", [](Prefs& p) { (void)p.GetInt("count"); (void)p.GetString("name"); (void)p.HasKey("x"); }, false},
        {"the committed value again", [](Prefs& p) { p.SetInt("count", 3); }, false},
        {"a commit with nothing queued", [](Prefs& p) { p.Commit(); }, false},
        {"deleting an absent key", [](Prefs& p) { p.DeleteKey("absent"); }, false},
        {"a new int", [](Prefs& p) { p.SetInt("count", 4); }, true},
        {"its commit", [](Prefs& p) { p.Commit(); }, false},
        {"a new key", [](Prefs& p) { p.SetFloat("speed", 1.5f); }, true},
        {"the same value while queued", [](Prefs& p) { p.SetFloat("speed", 1.5f); }, true},
        {"a string", [](Prefs& p) { p.SetString("name", "pasta"); }, true},
        {"a delete", [](Prefs& p) { p.DeleteKey("count"); }, true},
        {"abandoning the frame", [](Prefs& p) { p.Abandon(); }, true},
        {"clearing", [](Prefs& p) { p.DeleteAll(); }, true},
        {"the commit of the clear", [](Prefs& p) { p.Commit(); }, false},
    };
    for (const Step& step : steps) {
        const std::uint64_t before = s.prefs.Version();
        step.step(s.prefs);
        EXPECT_EQ(s.prefs.Version() != before, step.moves) << step.what;
    }
    EXPECT_EQ(s.prefs.GetInt("count", -1), -1);
}

// A reader that kept a version of one store must not take another store's value for it, even one
// made at the same address with as many changes.
TEST(Prefs, NoTwoStoresShareAVersion) {
    std::vector<std::uint64_t> seen;
    for (int i = 0; i < 3; ++i) {
        Store s;
        s.prefs.SetInt("count", i);
        for (std::uint64_t v : seen) EXPECT_NE(s.prefs.Version(), v);
        seen.push_back(s.prefs.Version());
    }
}
