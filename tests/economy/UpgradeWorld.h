#pragma once
// A board and the wallet (BoardWorld) with the advertising manager over the house ad service,
// recorded analytics, and upgrade buttons made on demand in the main scene and bound to the board
// as the custom hooks would bind them.

#include "../board/BoardWorld.h"
#include "ui/UI_Purchasable.h"
#include "services/MissionProgressKeyData.h"
#include "platform/services/AnalyticsParameters.h"
#include "platform/ui/Button.h"
#include "platform/services/HouseAdService.h"
#include "platform/services/IGameAnalytics.h"
#include "platform/ui/Text.h"
#include "services/AdManager.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

// Every "Upgrade" event with its two parameters.
struct RecordedUpgrades final : engine::IGameAnalytics {
    struct Upgrade {
        std::string type;
        std::int64_t level;
        bool operator==(const Upgrade&) const = default;
    };
    std::vector<Upgrade> upgrades;

    void LevelStarted(int) override {}
    void LevelCompleted(int) override {}
    void LevelFailed(int) override {}
    void CustomEvent(std::string_view, int) override {}
    void CustomEvent(std::string_view name, int, const engine::AnalyticsParameters& p) override {
        if (name != "Upgrade" || p.Size() != 2) return;
        upgrades.push_back({std::get<std::string>(p.Items()[0].value), std::get<std::int64_t>(p.Items()[1].value)});
    }
    void Transaction(std::string_view, int, std::int64_t, std::int64_t, std::string_view) override {}
};

struct UpgradeWorld {
    std::unique_ptr<BoardWorld> world;
    engine::HouseAdService ads;
    RecordedUpgrades analytics;
    engine::Subscription adUpdates;

    explicit UpgradeWorld(std::function<void(engine::Prefs&)> before = {}) {
        world = std::make_unique<BoardWorld>(0, std::move(before));
        engine::Services::ads = &ads;
        engine::Services::gameAnalytics = &analytics;
        adUpdates = world->engine->AddPhaseHook(engine::FramePhase::AfterUpdate, [this] { ads.Update(1.0 / 60); });
        world->mainScene->CreateObject("AdManager").AddComponent<AdManager>();
        world->Step(); // the board's Start makes its prices; the ad service finishes starting
        world->Step();
    }
    // The board world goes first: the advertising manager lets go of the service when destroyed.
    ~UpgradeWorld() {
        adUpdates.Reset();
        world.reset();
    }

    CoinManager& Wallet() { return *world->wallet; }
    PastaManager& Board() { return *world->board; }

    // A button of type U with its purchase and advertisement versions and three labels, created,
    // enabled and bound to the board.
    template <class U>
    U& Make(RewardedType type, const std::string& progressKey = "UpgradeCount") {
        engine::GameObject& go = world->mainScene->CreateObject(std::string("Upgrade.") + std::string(RewardedTypeName(type)));
        go.SetActive(false);
        auto& purchase = go.AddComponent<engine::Button>();
        engine::GameObject& adObject = go.CreateChild("Ad");
        auto& ad = adObject.AddComponent<engine::Button>();
        auto& free = adObject.AddComponent<engine::Text>("FREE");
        auto& level = go.CreateChild("Level").AddComponent<engine::Text>();
        auto& price = go.CreateChild("Price").AddComponent<engine::Text>();
        auto& u = go.AddComponent<U>();
        u.rewardedType = type;
        u.purchaseButton = &purchase;
        u.adButton = &ad;
        u.freeText = &free;
        u.levelText = &level;
        u.moneyText = &price;
        auto key = std::make_shared<MissionProgressKeyData>();
        key->progressKey = progressKey;
        u.keyData = key;
        go.SetActive(true);
        u.CustomAwake();
        u.CustomStart();
        return u;
    }

    static engine::Button& Purchase(UI_Purchasable& u) { return *u.purchaseButton; }
    static engine::Button& Ad(UI_Purchasable& u) { return *u.adButton; }
    static const std::string& LevelText(UI_Purchasable& u) { return u.levelText->text; }
    static bool AdShown(UI_Purchasable& u) { return u.adButton->gameObject().activeSelf(); }

    // Runs frames until the rewarded result has come back.
    void RunAd() { world->Step(1.0f / 60, 3); }
};
