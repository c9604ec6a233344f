// The rolling backups and what they are for: only the newest stay, a backup is always whole
// (even when its process is killed half way), and a store damaged in any of the usual ways
// starts from the newest backup that is sound, keeping the damaged file.
#include "platform/store/StoreBackups.h"

#include "TempDir.h"
#include "support/KilledWriter.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/store/SqlitePrefsBackend.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <functional>
#include <random>
#include <thread>

namespace fs = std::filesystem;
using engine::Prefs;
using engine::SqlitePrefsBackend;
using engine::StoreBackups;

namespace {

fs::path StoreIn(const fs::path& dir) { return dir / SqlitePrefsBackend::kFileName; }

std::unique_ptr<Prefs> OpenStore(const fs::path& dir) {
    return std::make_unique<Prefs>(SqlitePrefsBackend::OpenInFolder(dir));
}

// Enough entries for several pages, each short enough to stay on its page.
void WriteGeneration(Prefs& prefs, int generation) {
    for (int k = 0; k < 300; ++k) prefs.SetString("key" + std::to_string(k), std::string(40, static_cast<char>('a' + (k + generation) % 26)));
    prefs.SetInt("generation", generation);
    ASSERT_TRUE(prefs.Commit());
}

std::vector<fs::path> Aside(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().starts_with("prefs.sqlite.corrupt-") && !e.path().string().ends_with("-wal"))
            out.push_back(e.path());
    return out;
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes; }

} // namespace

TEST(StoreBackups, OnlyTheNewestStayAndEachHoldsItsMoment) {
    TempDir dir;
    auto prefs = OpenStore(dir.Path());
    StoreBackups backups(StoreBackups::FolderFor(StoreIn(dir.Path())), 5);
    for (int g = 1; g <= 8; ++g) {
        WriteGeneration(*prefs, g);
        ASSERT_TRUE(backups.Make(prefs->Backend()));
    }
    // A temporary left by a killed backup goes with the next backup, and is never listed.
    WriteFile(StoreBackups::FolderFor(StoreIn(dir.Path())) / ".partial-prefs-20200101T000000.000Z.sqlite", "half");
    WriteGeneration(*prefs, 9);
    ASSERT_TRUE(backups.Make(prefs->Backend()));
    prefs.reset();

    const auto list = backups.List();
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(std::distance(fs::directory_iterator(StoreBackups::FolderFor(StoreIn(dir.Path()))), fs::directory_iterator()), 5);
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string error;
        EXPECT_TRUE(StoreBackups::Check(list[i].file, error)) << error;
        TempDir copy;
        fs::copy_file(list[i].file, StoreIn(copy.Path()));
        EXPECT_EQ(OpenStore(copy.Path())->GetInt("generation"), 9 - static_cast<int>(i)) << list[i].file;
        if (i > 0) {
            EXPECT_LE(list[i].made, list[i - 1].made);
        }
    }
}

// The quit's backup: a store that holds what the newest backup holds adds no copy; any change of
// a value, its type, a new or a deleted key does.
TEST(StoreBackups, UnlessUnchangedCopiesOnlyAStoreThatDiffersFromTheNewestBackup) {
    TempDir dir;
    auto prefs = OpenStore(dir.Path());
    StoreBackups backups(StoreBackups::FolderFor(StoreIn(dir.Path())), 10);
    prefs->SetInt("level", 3);
    prefs->SetFloat("coin", 1.25f);
    prefs->SetString("name", "pasta");
    ASSERT_TRUE(prefs->Commit());
    const auto first = backups.MakeUnlessUnchanged(prefs->Backend());
    ASSERT_TRUE(first) << "no backup yet: one is made";
    EXPECT_EQ(backups.MakeUnlessUnchanged(prefs->Backend()), first);
    EXPECT_EQ(backups.List().size(), 1u);

    const std::vector<std::function<void(Prefs&)>> changes = {
        [](Prefs& p) { p.SetInt("level", 4); },
        [](Prefs& p) { p.SetFloat("coin", 1.5f); },
        [](Prefs& p) { p.SetFloat("level", 4.0f); }, // the same number as another type
        [](Prefs& p) { p.SetString("other", ""); },
        [](Prefs& p) { p.DeleteKey("name"); },
    };
    std::size_t count = 1;
    for (const auto& change : changes) {
        change(*prefs);
        ASSERT_TRUE(prefs->Commit());
        const auto made = backups.MakeUnlessUnchanged(prefs->Backend());
        ASSERT_TRUE(made);
        EXPECT_EQ(backups.List().size(), ++count) << "change " << count - 1 << " made no backup";
        EXPECT_EQ(backups.MakeUnlessUnchanged(prefs->Backend()), made) << "nothing changed since";
        EXPECT_EQ(backups.List().size(), count);
    }
    // A damaged newest backup holds nothing the store can be compared with: a new one is made.
    WriteFile(backups.List().front().file, "not a store");
    ASSERT_TRUE(backups.MakeUnlessUnchanged(prefs->Backend()));
    EXPECT_EQ(backups.List().size(), count + 1);
}

// A first launch that kept nothing leaves no backup; once there is one, an emptied store is a
// change like any other and is copied.
TEST(StoreBackups, UnlessUnchangedCopiesNoEmptyStoreBeforeTheFirstBackup) {
    TempDir dir;
    auto prefs = OpenStore(dir.Path());
    StoreBackups backups(StoreBackups::FolderFor(StoreIn(dir.Path())), 10);
    EXPECT_FALSE(backups.MakeUnlessUnchanged(prefs->Backend()));
    EXPECT_TRUE(backups.List().empty());
    prefs->SetInt("level", 3);
    ASSERT_TRUE(prefs->Commit());
    ASSERT_TRUE(backups.MakeUnlessUnchanged(prefs->Backend()));
    prefs->DeleteAll();
    ASSERT_TRUE(prefs->Commit());
    ASSERT_TRUE(backups.MakeUnlessUnchanged(prefs->Backend()));
    ASSERT_EQ(backups.List().size(), 2u);
    TempDir copy;
    fs::copy_file(backups.List().front().file, StoreIn(copy.Path()));
    EXPECT_FALSE(OpenStore(copy.Path())->HasKey("level"));
}

TEST(StoreBackups, ADamagedStoreStartsFromTheNewestGoodBackupAndIsKept) {
    std::mt19937 rng(std::random_device{}());
    enum Damage { Truncated, HeaderFlipped, PageFlipped, Empty };
    for (Damage damage : {Truncated, HeaderFlipped, PageFlipped, Empty}) {
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE("damage " + std::to_string(damage) + " round " + std::to_string(round));
            TempDir dir;
            StoreBackups backups(StoreBackups::FolderFor(StoreIn(dir.Path())));
            {
                auto prefs = OpenStore(dir.Path());
                WriteGeneration(*prefs, 1);
                ASSERT_TRUE(backups.Make(prefs->Backend()));
                WriteGeneration(*prefs, 2);
                ASSERT_TRUE(backups.Make(prefs->Backend()));
                WriteGeneration(*prefs, 3); // play since the last backup: what may be lost
            }
            // The newest backup is damaged too in some rounds: the one before it serves.
            const bool newestDamaged = round == 2;
            if (newestDamaged) WriteFile(backups.List().front().file, std::string(8192, 'x'));
            std::string bytes = ReadFile(StoreIn(dir.Path()));
            const std::size_t page = 4096, pages = bytes.size() / page;
            ASSERT_GE(pages, 4u);
            if (damage == Truncated) bytes.resize(std::uniform_int_distribution<std::size_t>(0, bytes.size() - page - 1)(rng));
            if (damage == HeaderFlipped) bytes[std::uniform_int_distribution<std::size_t>(0, 15)(rng)] ^= 0x5a;
            if (damage == PageFlipped) bytes[std::uniform_int_distribution<std::size_t>(1, pages - 1)(rng) * page] ^= 0xff;
            if (damage == Empty) bytes.clear();
            WriteFile(StoreIn(dir.Path()), bytes);

            engine::LogCapture log;
            auto prefs = OpenStore(dir.Path());
            EXPECT_EQ(prefs->GetInt("generation"), newestDamaged ? 1 : 2);
            EXPECT_EQ(prefs->GetString("key7"), std::string(40, static_cast<char>('a' + (7 + (newestDamaged ? 1 : 2)) % 26)));
            const auto aside = Aside(dir.Path());
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(ReadFile(aside[0]), bytes);
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Text();
            EXPECT_TRUE(log.Contains(aside[0].string())) << log.Text();
            EXPECT_TRUE(log.Contains(backups.List()[newestDamaged ? 1 : 0].file.string())) << log.Text();
            EXPECT_TRUE(log.Contains(" seconds ago")) << log.Text();
            // The restored store is a working store.
            prefs->SetInt("generation", 4);
            EXPECT_TRUE(prefs->Commit());
        }
    }
}

TEST(StoreBackups, WithNoGoodBackupADamagedStoreStartsFresh) {
    TempDir dir;
    WriteFile(StoreIn(dir.Path()), std::string(5000, 'z'));
    fs::create_directories(StoreBackups::FolderFor(StoreIn(dir.Path())));
    WriteFile(StoreBackups::FolderFor(StoreIn(dir.Path())) / "prefs-20260101T000000.000Z.sqlite", "not a store");
    engine::LogCapture log;
    auto prefs = OpenStore(dir.Path());
    EXPECT_FALSE(prefs->HasKey("generation"));
    EXPECT_TRUE(log.Contains("started a fresh store (no good backup)")) << log.Text();
    EXPECT_EQ(Aside(dir.Path()).size(), 1u);
}

TEST(StoreBackups, AnEmptyStoreIsAFirstStartUnlessBackupsExist) {
    TempDir dir;
    WriteFile(StoreIn(dir.Path()), "");
    {
        engine::LogCapture log;
        auto prefs = OpenStore(dir.Path());
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << "a first start killed before it wrote anything";
        EXPECT_TRUE(Aside(dir.Path()).empty());
        WriteGeneration(*prefs, 5);
        ASSERT_TRUE(StoreBackups(StoreBackups::FolderFor(StoreIn(dir.Path()))).Make(prefs->Backend()));
    }
    WriteFile(StoreIn(dir.Path()), "");
    EXPECT_EQ(OpenStore(dir.Path())->GetInt("generation"), 5);
    EXPECT_EQ(Aside(dir.Path()).size(), 1u);
}

namespace {
// Backs up a changing store again and again, reporting each finished backup. Never returns.
[[noreturn]] void BackUpForever(const fs::path& dir, int reportFd) {
    Prefs prefs(SqlitePrefsBackend::OpenInFolder(dir));
    StoreBackups backups(StoreBackups::FolderFor(StoreIn(dir)), 3);
    for (int k = prefs.GetInt("a") + 1;; ++k) {
        prefs.SetInt("a", k);
        prefs.SetString("text", std::string(static_cast<std::size_t>(k % 50) * 200, 'q'));
        prefs.SetInt("b", k);
        if (!prefs.Commit() || !backups.Make(prefs.Backend())) _exit(3);
        if (write(reportFd, &k, sizeof k) != sizeof k) _exit(4);
    }
}
} // namespace

TEST(StoreBackups, AKillDuringBackupsNeverLeavesADamagedBackup) {
    TempDir dir;
    std::mt19937 rng(std::random_device{}());
    int made = 0;
    // Eight kills at random moments, and more with longer lives while a loaded machine (or the
    // sanitizer) has let too few backups through to show anything.
    for (int round = 0; round < 8 || (made <= 3 && round < 24); ++round) {
        const int longer = round < 8 ? 0 : 40000 * (round - 7);
        const int lifetime = std::uniform_int_distribution(5000, 80000)(rng) + longer;
        const int last = RunAndKillWriter([&](int fd) { BackUpForever(dir.Path(), fd); },
                                          std::chrono::microseconds(lifetime));
        ASSERT_GE(last, 0) << "the backing-up process stopped by itself";
        made = std::max(made, last);
        const auto list = StoreBackups(StoreBackups::FolderFor(StoreIn(dir.Path())), 3).List();
        // Each kill between a rename and its pruning can leave one more than kept, until a backup
        // that lives to prune clears them.
        EXPECT_LE(list.size(), 3u + static_cast<std::size_t>(round) + 1) << "more than one extra per kill";
        for (const auto& b : list) {
            std::string error;
            ASSERT_TRUE(StoreBackups::Check(b.file, error)) << b.file << ": " << error;
            TempDir copy;
            fs::copy_file(b.file, StoreIn(copy.Path()));
            auto prefs = OpenStore(copy.Path());
            EXPECT_EQ(prefs->GetInt("a"), prefs->GetInt("b"));
            EXPECT_EQ(prefs->GetString("text").size(), static_cast<std::size_t>(prefs->GetInt("a") % 50) * 200);
        }
    }
    EXPECT_GT(made, 3) << "the backups got done at all";
}

TEST(StoreBackups, AgesReadAsAPlayerWouldSayThem) {
    using namespace std::chrono_literals;
    EXPECT_EQ(StoreBackups::DescribeAge(1s), "1 second");
    EXPECT_EQ(StoreBackups::DescribeAge(90s), "90 seconds");
    EXPECT_EQ(StoreBackups::DescribeAge(12min), "12 minutes");
    EXPECT_EQ(StoreBackups::DescribeAge(5h), "5 hours");
    EXPECT_EQ(StoreBackups::DescribeAge(72h), "3 days");
}
