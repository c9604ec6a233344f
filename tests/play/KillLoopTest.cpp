// The real game, killed with SIGKILL at random moments of a scripted career (purchases, map
// switches, boosts, restarts) again and again on one store: after every kill the store must
// pass SQLite's integrity check, and no level and no unlocked map may be below what the last
// state printed before the kill showed, since a state is only printed once its frame is saved.
#include "../platform/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kKills = 50;

// Long enough that every run is killed before it ends. A state is printed only once a map
// switch's blend is over: during one the panel still shows the map being left.
std::string CareerScript() {
    std::string script = "ads rewarded watch\nadvance 1\npress TapToPlay\n";
    for (int round = 0; round < 400; ++round) {
        script += "press Upgrade.Count\npress Upgrade.Speed\npress Upgrade.Income\nstate\n"
                  "press NextMap\npress Boost.AutoClick\nadvance 3\nstate\npress Boost.DoubleIncome\n"
                  "press Upgrade.Speed.Ad\npress Transition.Previous\nadvance 3\nstate\n"
                  "press Transition.Next\nadvance 3\nstate\n";
        if (round % 7 == 6) script += "restart\nadvance 1\npress TapToPlay\n";
    }
    return script;
}

// The game's stdout, read as it comes until the kill; the last whole state line is kept.
class KilledRun {
public:
    KilledRun(const std::filesystem::path& data, const std::filesystem::path& script) {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const std::string dataArg = data.string(), scriptArg = script.string();
        const char* argv[] = {EXTRUDER_BINARY, "--headless", "--data", dataArg.c_str(), "--script", scriptArg.c_str(),
                              "--step", "0.1", "--seed", "3", nullptr};
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            if (std::string_view(*e).rfind("ASAN_OPTIONS=", 0) != 0) env.emplace_back(*e);
        env.emplace_back("ASAN_OPTIONS=detect_leaks=0");
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        if (posix_spawn(&pid_, EXTRUDER_BINARY, &actions, nullptr, const_cast<char**>(argv), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        fd_ = fds[0];
    }
    ~KilledRun() {
        if (fd_ >= 0) close(fd_);
    }

    // Reads until the first state has come and then for `extra` more, then kills.
    void KillAfterFirstStateAnd(std::chrono::milliseconds extra) {
        using Clock = std::chrono::steady_clock;
        const auto giveUp = Clock::now() + std::chrono::seconds(60);
        std::optional<Clock::time_point> killAt;
        while (Clock::now() < (killAt ? *killAt : giveUp)) {
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 5) > 0 && !ReadSome()) break;
            if (!killAt && lastState_) killAt = Clock::now() + extra;
        }
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        killedBySignal_ = WIFSIGNALED(status);
    }

    const std::optional<nlohmann::json>& LastState() const { return lastState_; }
    bool KilledBySignal() const { return killedBySignal_; }
    bool Started() const { return pid_ > 0; }

private:
    bool ReadSome() {
        char chunk[65536];
        const ssize_t n = read(fd_, chunk, sizeof chunk);
        if (n <= 0) return false;
        pending_.append(chunk, static_cast<std::size_t>(n));
        for (std::size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1)) {
            auto line = nlohmann::json::parse(pending_.substr(0, end), nullptr, false);
            if (!line.is_discarded() && line.contains("upgrades")) lastState_ = std::move(line);
        }
        return true;
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    std::string pending_;
    std::optional<nlohmann::json> lastState_;
    bool killedBySignal_ = false;
};

struct StoreCheck {
    std::string integrity;
    std::map<std::string, int> ints;
};

StoreCheck ReadStore(const std::filesystem::path& file) {
    StoreCheck check;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        check.integrity = std::string("does not open: ") + sqlite3_errmsg(db);
        sqlite3_close(db);
        return check;
    }
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) check.integrity += reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
    sqlite3_prepare_v2(db, "SELECT key, value FROM prefs WHERE kind = 0", -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        check.ints[reinterpret_cast<const char*>(sqlite3_column_text(s, 0))] = sqlite3_column_int(s, 1);
    sqlite3_finalize(s);
    sqlite3_close(db);
    return check;
}

// What a state shows of the saved progress: the stored levels of its map and the unlocked maps.
void Remember(const nlohmann::json& state, std::map<std::string, int>& floor) {
    const std::string map = std::to_string(state["map"].get<int>());
    const auto raise = [&](const std::string& key, int value) { floor[key] = std::max(floor[key], value); };
    raise("unlockedMapCountKey", state["unlockedMaps"].get<int>());
    for (const auto& [name, key] : {std::pair{"Count", "unlockKey"}, {"Speed", "speedKey"}, {"Income", "incomeKey"}}) {
        const int shown = state["upgrades"][name]["level"].get<int>();
        if (shown > 0) raise(key + map, shown - 1); // the level shown is the stored one plus 1
    }
}

TEST(KillLoop, FiftyKillsInACareerNeverDamageTheStoreNorLoseAShownLevelOrMap) {
    TempDir dir;
    const auto data = dir.Path() / "data";
    const auto setup = dir.Path() / "setup.txt";
    const auto career = dir.Path() / "career.txt";
    // Money enough for every purchase, and the boosts already introduced.
    std::ofstream(setup) << "pref coinM float 9.9\npref coinEXP int 40\npref FirstTimeAutoClick int 1\n"
                            "pref FirstTimeDI int 1\ncrash\nadvance 1\nquit\n";
    std::ofstream(career) << CareerScript();
    const std::string setupCommand = std::string("'") + EXTRUDER_BINARY + "' --headless --fresh --data '" +
                                     data.string() + "' --script '" + setup.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(setupCommand.c_str()), 0);

    std::mt19937 random(21);
    std::uniform_int_distribution<int> extraMs(0, 400);
    std::map<std::string, int> floor;
    int statesSeen = 0;
    for (int kill = 1; kill <= kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        KilledRun run(data, career);
        ASSERT_TRUE(run.Started());
        run.KillAfterFirstStateAnd(std::chrono::milliseconds(extraMs(random)));
        EXPECT_TRUE(run.KilledBySignal()) << "the career ended before its kill";
        if (run.LastState()) {
            Remember(*run.LastState(), floor);
            ++statesSeen;
        }

        const StoreCheck store = ReadStore(data / "prefs.sqlite");
        ASSERT_EQ(store.integrity, "ok");
        for (const auto& [key, least] : floor) {
            // An absent key reads as its default: level 0, one unlocked map.
            const auto it = store.ints.find(key);
            const int stored = it != store.ints.end() ? it->second : (key == "unlockedMapCountKey" ? 1 : 0);
            ASSERT_GE(stored, least) << key;
        }
    }
    EXPECT_EQ(statesSeen, kKills);
    // The career got somewhere: more than one map, and levels bought on them.
    EXPECT_GE(floor["unlockedMapCountKey"], 2);
    EXPECT_GE(floor.size(), 4u);
}

} // namespace
