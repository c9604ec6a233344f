// What an intake costs: TakeCoin with its event (one handler, as the balance label has) and its
// two preference writes, on the SQLite store in a temporary folder. Intakes come with every cut,
// several a second; the store commits once per frame, measured separately. Each benchmark also
// reports heap allocations per intake.
#include "economy/CoinManager.h"
#include "platform/core/Engine.h"
#include "platform/store/Prefs.h"
#include "platform/core/Services.h"
#include "platform/store/SqlitePrefsBackend.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {
namespace fs = std::filesystem;

// A main scene with a wallet on a fresh SQLite store.
class WalletScene {
public:
    WalletScene() {
        std::string pattern = (fs::temp_directory_path() / "extruder-bench-XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
        prefs_ = std::make_unique<engine::Prefs>(engine::SqlitePrefsBackend::OpenInFolder(dir_));
        engine::Services::prefs = prefs_.get();
        engine_.scenes().SetBuildList({{"Scenes/Main.unity", nullptr}});
        wallet_ = &engine_.scenes().LoadSceneNow(0)->CreateObject("CoinManager").AddComponent<CoinManager>();
        label_ = wallet_->onMoneyTaken.Subscribe([this] { benchmark::DoNotOptimize(wallet_->TotalCoins()); });
    }
    ~WalletScene() {
        label_.Reset();
        engine_.Shutdown();
        engine::Services::Reset();
        prefs_.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    CoinManager& Wallet() { return *wallet_; }
    engine::Prefs& Prefs() { return *prefs_; }

private:
    fs::path dir_;
    std::unique_ptr<engine::Prefs> prefs_;
    engine::Engine engine_;
    CoinManager* wallet_ = nullptr;
    engine::Subscription label_;
};

// Many cuts in one frame: the intake alone, writes buffered until the frame's commit.
void BM_TakeCoin(benchmark::State& state) {
    WalletScene world;
    CoinManager& wallet = world.Wallet();
    const LargeNumber pay(3.75, 4);
    wallet.TakeCoin(pay);
    world.Prefs().Commit();
    const long before = gAllocations.load();
    for (auto _ : state) wallet.TakeCoin(pay);
    ReportAllocations(state, before);
}
BENCHMARK(BM_TakeCoin);

// A frame with one cut: the intake and the end-of-frame commit of its two entries.
void BM_TakeCoinAndFrameCommit(benchmark::State& state) {
    WalletScene world;
    CoinManager& wallet = world.Wallet();
    const LargeNumber pay(3.75, 4);
    const long before = gAllocations.load();
    for (auto _ : state) {
        wallet.TakeCoin(pay);
        if (!world.Prefs().Commit()) state.SkipWithError("commit failed");
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_TakeCoinAndFrameCommit);

// A purchase: the payment, its event, the balance and the day's spend (four entries).
void BM_SpendCoin(benchmark::State& state) {
    WalletScene world;
    CoinManager& wallet = world.Wallet();
    wallet.TakeCoin(LargeNumber(1.0, 300));
    const LargeNumber price(2.5, 3);
    const long before = gAllocations.load();
    for (auto _ : state) benchmark::DoNotOptimize(wallet.SpendCoin(price));
    ReportAllocations(state, before);
}
BENCHMARK(BM_SpendCoin);

} // namespace

BENCHMARK_MAIN();
