// A child process plays frame after frame of intakes and payments on the SQLite store and is
// killed with SIGKILL at a random moment; the reopened store must hold the balance (and the day's
// spend) of one whole frame: never a mantissa of one frame beside the exponent of another.
#include "economy/CoinManager.h"

#include "../platform/TempDir.h"
#include "StoreWorld.h"
#include "platform/core/Engine.h"
#include "platform/store/SqlitePrefsBackend.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

namespace fs = std::filesystem;

namespace {
// Frame k's intake moves the exponent up and down over 30 frames; every 30th frame pays all but
// one coin, so both halves of the pair change often.
LargeNumber Intake(int k) { return LargeNumber(1.0 + k % 7 + 0.125 * (k % 5), k % 30); }
bool PaysThisFrame(int k) { return k % 30 == 29; }

struct StoredPair {
    float mantissa;
    std::int32_t exponent;
    bool operator==(const StoredPair&) const = default;
};
StoredPair Narrowed(const LargeNumber& n) {
    return {static_cast<float>(n.Mantissa()), static_cast<std::int32_t>(n.Exponent())};
}

// The same arithmetic as the wallet's. The day's spend starts at zero in every run, and the
// stored one stays as the last run left it until this run's first payment.
struct Wallet {
    LargeNumber balance;
    LargeNumber spend;
    StoredPair storedSpend{};
    void Play(int k) {
        balance = balance + Intake(k);
        if (PaysThisFrame(k)) {
            const LargeNumber price = balance - LargeNumber(1);
            spend = spend + price;
            balance = balance - price;
            storedSpend = Narrowed(spend);
        }
    }
};
std::ostream& operator<<(std::ostream& os, const StoredPair& p) { return os << p.mantissa << "e" << p.exponent; }

[[noreturn]] void PlayForever(const fs::path& dir, int reportFd) {
    engine::Prefs prefs(engine::SqlitePrefsBackend::OpenInFolder(dir));
    engine::Services::prefs = &prefs;
    engine::Engine engine;
    auto commit = engine.AddPhaseHook(engine::FramePhase::Flush, [&] {
        if (!prefs.Commit()) _exit(3);
    });
    engine.scenes().SetBuildList({{"Scenes/Main.unity", nullptr}});
    CoinManager& wallet = engine.scenes().LoadSceneNow(0)->CreateObject("CoinManager").AddComponent<CoinManager>();
    for (int k = 1;; ++k) {
        wallet.TakeCoin(Intake(k));
        if (PaysThisFrame(k) && !wallet.SpendCoin(wallet.TotalCoins() - LargeNumber(1))) _exit(5);
        engine.Frame(0.016f);
        if (write(reportFd, &k, sizeof k) != sizeof k) _exit(4);
    }
}

int LastReported(int fd) {
    int last = 0, k = 0;
    while (read(fd, &k, sizeof k) == sizeof k) last = k;
    return last;
}
} // namespace

TEST(CoinManagerKill, AKillBetweenFramesLeavesTheBalanceOfOneWholeFrame) {
    TempDir dir;
    std::mt19937 rng(std::random_device{}());
    int framesPlayed = 0;
    for (int round = 0; round < 6; ++round) {
        // What this round starts from: the store as the last round left it.
        Wallet expected;
        {
            engine::Prefs prefs(engine::SqlitePrefsBackend::OpenInFolder(dir.Path()));
            expected.balance = LargeNumber(static_cast<double>(prefs.GetFloat("coinM")), prefs.GetInt("coinEXP"));
            expected.storedSpend = {prefs.GetFloat("SPENDM"), prefs.GetInt("SPENDEXP")};
        }
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            PlayForever(dir.Path(), fds[1]);
        }
        close(fds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(2000, 60000)(rng)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the player stopped by itself, status " << status;
        const int reported = LastReported(fds[0]);
        close(fds[0]);
        framesPlayed += reported;

        for (int k = 1; k <= reported; ++k) expected.Play(k);
        Wallet inFlight = expected;
        inFlight.Play(reported + 1);

        engine::Prefs prefs(engine::SqlitePrefsBackend::OpenInFolder(dir.Path()));
        const StoredPair balance{prefs.GetFloat("coinM"), prefs.GetInt("coinEXP")};
        const StoredPair spend{prefs.GetFloat("SPENDM"), prefs.GetInt("SPENDEXP")};
        // Reported frames are committed; the frame in flight may have committed before the kill.
        const bool lastReported = balance == Narrowed(expected.balance) && spend == expected.storedSpend;
        const bool oneMore = balance == Narrowed(inFlight.balance) && spend == inFlight.storedSpend;
        EXPECT_TRUE(lastReported || oneMore)
            << "round " << round << ", frame " << reported << ": stored " << balance << " spent " << spend
            << "; expected " << Narrowed(expected.balance) << " or " << Narrowed(inFlight.balance);
    }
    EXPECT_GT(framesPlayed, 30) << "no payment was among the frames played";
}
