#include "services/AnalyticsManager.h"

#include "frame/GameManager.h"
#include "frame/SceneController.h"
#include "platform/services/AnalyticsParameters.h"
#include "platform/core/Event.h"
#include "platform/services/IGameAnalytics.h"
#include "platform/services/ISocialSdk.h"
#include "platform/core/Services.h"
#include "platform/core/StaticResets.h"

#include <array>

using Mirel::Managers::GameManager;
using Mirel::Managers::SceneController;

namespace {
[[maybe_unused]] const bool registered = engine::StaticResets::Add(&AnalyticsManager::ResetStatics);

// Level start, success and fail handlers; replaced, never stacked, by a second subscription.
std::array<engine::Subscription, 3>& LevelSubscriptions() {
    static std::array<engine::Subscription, 3> subscriptions;
    return subscriptions;
}

engine::IGameAnalytics* Service() { return engine::Services::gameAnalytics; }
} // namespace

void AnalyticsManager::InitiateThisClass() {
    SubscribeNecessaryMethods();
    if (engine::ISocialSdk* social = engine::Services::social) social->SetAdvertiserTrackingEnabled(true);
}

void AnalyticsManager::SubscribeNecessaryMethods() {
    auto& subscriptions = LevelSubscriptions();
    subscriptions[0] = GameManager::onLevelStart.Subscribe(&Started);
    subscriptions[1] = GameManager::onLevelSuccess.Subscribe(&Completed);
    subscriptions[2] = GameManager::onLevelFail.Subscribe(&Failed);
}

void AnalyticsManager::Started() {
    if (auto* s = Service()) s->LevelStarted(SceneController::UICurrentStageIndex());
}

void AnalyticsManager::Completed() {
    if (auto* s = Service()) s->LevelCompleted(SceneController::UICurrentStageIndex());
}

void AnalyticsManager::Failed() {
    if (auto* s = Service()) s->LevelFailed(SceneController::UICurrentStageIndex());
}

void AnalyticsManager::CustomEvent(std::string_view eventName, int level) {
    if (level == 0) level = SceneController::UICurrentStageIndex();
    if (auto* s = Service()) s->CustomEvent(eventName, level);
}

void AnalyticsManager::UpgradeEvent(std::string_view eventType, int upgradeLevel) {
    engine::AnalyticsParameters parameters;
    parameters.AddString("upgradeType", std::string(eventType)).AddInt("upgradeLevel", upgradeLevel);
    if (auto* s = Service()) s->CustomEvent("Upgrade", SceneController::UICurrentStageIndex(), parameters);
}

void AnalyticsManager::TransactionEvent(std::string_view currencyType, int currentLevel,
                                        std::int64_t earnedCurrencyAmount, std::int64_t totalCurrencyAmount,
                                        std::string_view source) {
    if (auto* s = Service())
        s->Transaction(currencyType, currentLevel, earnedCurrencyAmount, totalCurrencyAmount, source);
}

void AnalyticsManager::ResetStatics() {
    for (auto& subscription : LevelSubscriptions()) subscription.Reset();
}
