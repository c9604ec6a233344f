#pragma once
// An engine with a main scene, the in-memory store and a game-analytics service that records
// transactions; Wallet() puts a wallet in the scene the way the main scene holds it.

#include "StoreWorld.h"
#include "economy/CoinManager.h"
#include "platform/core/Engine.h"
#include "platform/services/IGameAnalytics.h"
#include "platform/core/Time.h"

#include <cstdint>
#include <string>
#include <vector>

struct TransactionRecorder final : engine::IGameAnalytics {
    struct Report {
        std::string currencyType;
        int level;
        std::int64_t amount;
        std::int64_t finalAmount;
        std::string source;
        bool operator==(const Report&) const = default;
    };
    std::vector<Report> transactions;

    void LevelStarted(int) override {}
    void LevelCompleted(int) override {}
    void LevelFailed(int) override {}
    void CustomEvent(std::string_view, int) override {}
    void CustomEvent(std::string_view, int, const engine::AnalyticsParameters&) override {}
    void Transaction(std::string_view type, int level, std::int64_t amount, std::int64_t finalAmount,
                     std::string_view source) override {
        transactions.push_back({std::string(type), level, amount, finalAmount, std::string(source)});
    }
};

struct WalletWorld : StoreWorld {
    engine::Engine engine;
    engine::Scene* scene = nullptr;
    TransactionRecorder analytics;

    WalletWorld() {
        engine::Time::ResetStatics();
        engine::Services::gameAnalytics = &analytics;
        engine.scenes().SetBuildList({{"Scenes/Main.unity", nullptr}});
        scene = engine.scenes().LoadSceneNow(0);
    }
    ~WalletWorld() override { engine::Time::ResetStatics(); }

    // Created (Awake) at once; it starts in the next frame.
    CoinManager& Wallet() { return scene->CreateObject("CoinManager").AddComponent<CoinManager>(); }
    // A later run of the game: the wallet goes away, the frame's writes are committed, a new one comes.
    CoinManager& Restart(CoinManager& old) {
        engine.DestroyNow(old.gameObject());
        prefs->Commit();
        prefs->Abandon(); // reload what the backend holds, as a new process would
        return Wallet();
    }
};
