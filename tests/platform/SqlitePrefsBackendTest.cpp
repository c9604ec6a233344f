#include "platform/store/SqlitePrefsBackend.h"

#include "TempDir.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace fs = std::filesystem;
using engine::Prefs;
using engine::SqlitePrefsBackend;

namespace {
std::unique_ptr<Prefs> OpenPrefs(const fs::path& dir) {
    return std::make_unique<Prefs>(SqlitePrefsBackend::OpenInFolder(dir));
}

std::vector<fs::path> FilesStartingWith(const fs::path& dir, const std::string& prefix) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().starts_with(prefix)) out.push_back(e.path());
    return out;
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
} // namespace

// Texts that SQLite would take for numbers and give back written otherwise.
constexpr const char* kNumberTexts[] = {"3.4028236e38", "007", "1e400", "12345678901234567890", " 5", "2.50", "-0"};

TEST(SqlitePrefsBackend, EveryTypeSurvivesAReopen) {
    TempDir dir;
    const std::string withNul("a\0b", 3);
    {
        auto prefs = OpenPrefs(dir.Path());
        prefs->SetInt("mapKey", -2147483647 - 1);
        prefs->SetFloat("coinM", 1.2345678f);
        // SQLite keeps a NaN as NULL: an imported save that holds one must not read back 0.
        prefs->SetFloat("DI0", std::numeric_limits<float>::quiet_NaN());
        prefs->SetFloat("DK0", -std::numeric_limits<float>::infinity());
        prefs->SetString("appVersionKey", "等级 1.0");
        prefs->SetString("nul", withNul);
        prefs->SetString("empty", "");
        for (const char* number : kNumberTexts) prefs->SetString(number, number);
        ASSERT_TRUE(prefs->Commit());
    }
    auto prefs = OpenPrefs(dir.Path());
    EXPECT_EQ(prefs->GetInt("mapKey"), -2147483647 - 1);
    EXPECT_EQ(prefs->GetFloat("coinM"), 1.2345678f);
    EXPECT_TRUE(std::isnan(prefs->GetFloat("DI0")));
    EXPECT_EQ(prefs->GetFloat("DK0"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(prefs->GetString("appVersionKey"), "等级 1.0");
    EXPECT_EQ(prefs->GetString("nul"), withNul);
    EXPECT_TRUE(prefs->HasKey("empty"));
    EXPECT_EQ(prefs->GetString("empty", "default"), "");
    for (const char* number : kNumberTexts) EXPECT_EQ(prefs->GetString(number), number);
    EXPECT_EQ(prefs->GetInt("coinM", 9), 9);
}

TEST(SqlitePrefsBackend, KeysAreDataNeverSql) {
    TempDir dir;
    const std::string nasty = "x'); DROP TABLE prefs; --\"";
    {
        auto prefs = OpenPrefs(dir.Path());
        prefs->SetInt("other", 1);
        prefs->SetString(nasty, nasty);
        prefs->Commit();
        prefs->DeleteKey(nasty + "%");
        prefs->Commit();
    }
    auto prefs = OpenPrefs(dir.Path());
    EXPECT_EQ(prefs->GetString(nasty), nasty);
    EXPECT_EQ(prefs->GetInt("other"), 1);
}

TEST(SqlitePrefsBackend, UncommittedWritesAreNotStored) {
    TempDir dir;
    {
        auto prefs = OpenPrefs(dir.Path());
        prefs->SetInt("committed", 1);
        prefs->Commit(engine::CommitMode::Durable);
        prefs->SetInt("committed", 2);
        prefs->SetInt("lost", 3);
    }
    auto prefs = OpenPrefs(dir.Path());
    EXPECT_EQ(prefs->GetInt("committed"), 1);
    EXPECT_FALSE(prefs->HasKey("lost"));
}

TEST(SqlitePrefsBackend, DeleteAllEmptiesTheFile) {
    TempDir dir;
    {
        auto prefs = OpenPrefs(dir.Path());
        prefs->SetInt("a", 1);
        prefs->Commit();
        prefs->DeleteAll();
        prefs->SetInt("b", 2);
        prefs->Commit();
    }
    auto prefs = OpenPrefs(dir.Path());
    EXPECT_FALSE(prefs->HasKey("a"));
    EXPECT_EQ(prefs->GetInt("b"), 2);
}

// A fresh start on a store that is empty already (every scripted run after the first) writes
// nothing to wait on; one on a store holding rows, even rows of a kind it does not read, clears
// them all.
TEST(SqlitePrefsBackend, ClearingAnEmptyStoreWritesNothingAndClearingClearsEveryRow) {
    TempDir dir;
    OpenPrefs(dir.Path()); // made, then closed: the write-ahead log is folded in and removed
    {
        auto prefs = OpenPrefs(dir.Path());
        prefs->DeleteAll();
        ASSERT_TRUE(prefs->Commit(engine::CommitMode::Durable));
        EXPECT_EQ(fs::file_size(dir.Path() / (std::string(SqlitePrefsBackend::kFileName) + "-wal")), 0u)
            << "clearing an empty table wrote a page";
    }
    const fs::path file = dir.Path() / SqlitePrefsBackend::kFileName;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO prefs (key, kind, value) VALUES ('odd', 9, 1)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    {
        engine::LogCapture log; // the row of kind 9 is passed over with a warning
        auto prefs = OpenPrefs(dir.Path());
        prefs->DeleteAll();
        ASSERT_TRUE(prefs->Commit());
    }
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    int rows = -1;
    sqlite3_exec(db, "SELECT count(*) FROM prefs", [](void* n, int, char** v, char**) { *static_cast<int*>(n) = std::atoi(v[0]); return 0; }, &rows, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(rows, 0);
}

TEST(SqlitePrefsBackend, AFileThatIsNoDatabaseIsKeptAsideAndAFreshStoreStarts) {
    TempDir dir;
    const fs::path file = dir.Path() / SqlitePrefsBackend::kFileName;
    std::string garbage;
    for (int i = 0; i < 300; ++i) garbage += "this is not a database ";
    std::ofstream(file, std::ios::binary) << garbage;
    std::ofstream(fs::path(file) += "-wal", std::ios::binary) << "stale log";

    engine::LogCapture log;
    {
        auto prefs = OpenPrefs(dir.Path());
        EXPECT_FALSE(prefs->HasKey("mapKey"));
        prefs->SetInt("mapKey", 4);
        ASSERT_TRUE(prefs->Commit());
    }
    const auto aside = FilesStartingWith(dir.Path(), "prefs.sqlite.corrupt-");
    ASSERT_EQ(aside.size(), 2u); // the file and its log
    const fs::path kept = aside[0].string().ends_with("-wal") ? aside[1] : aside[0];
    EXPECT_EQ(ReadFile(kept), garbage);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(file.string()));
    EXPECT_TRUE(log.Contains(kept.string()));
    EXPECT_EQ(OpenPrefs(dir.Path())->GetInt("mapKey"), 4);
}

TEST(SqlitePrefsBackend, ADamagedStoreTwiceKeepsBothCopies) {
    TempDir dir;
    const fs::path file = dir.Path() / SqlitePrefsBackend::kFileName;
    engine::LogCapture log;
    for (int i = 0; i < 2; ++i) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(4096, static_cast<char>('A' + i));
        OpenPrefs(dir.Path());
    }
    EXPECT_EQ(FilesStartingWith(dir.Path(), "prefs.sqlite.corrupt-").size(), 2u);
}

TEST(SqlitePrefsBackend, ADatabaseOfAnotherShapeIsKeptAside) {
    TempDir dir;
    const fs::path file = dir.Path() / SqlitePrefsBackend::kFileName;
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), 0);
        sqlite3_exec(db, "CREATE TABLE prefs (name TEXT)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    engine::LogCapture log;
    auto prefs = OpenPrefs(dir.Path());
    prefs->SetInt("k", 1);
    EXPECT_TRUE(prefs->Commit());
    EXPECT_EQ(FilesStartingWith(dir.Path(), "prefs.sqlite.corrupt-").size(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST(SqlitePrefsBackend, AnUnopenableFolderFallsBackToMemoryWithAnError) {
    TempDir dir;
    engine::LogCapture log;
    Prefs prefs(SqlitePrefsBackend::OpenInFolder(dir.Path() / "missing" / "deeper"));
    prefs.SetInt("k", 1);
    EXPECT_TRUE(prefs.Commit());
    EXPECT_EQ(prefs.Backend().Describe(), "memory");
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
}
