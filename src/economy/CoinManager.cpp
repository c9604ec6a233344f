#include "economy/CoinManager.h"

#include "core/RemoteData.h"
#include "economy/StoredAmount.h"
#include "frame/SceneController.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/core/Services.h"
#include "platform/core/StaticResets.h"
#include "services/AnalyticsManager.h"

#include <cmath>
#include <limits>
#include <string>

namespace {
const bool kResetRegistered = engine::StaticResets::Add(&CoinManager::ResetStatics);

engine::Prefs& Store() { return *engine::Services::prefs; }
} // namespace

void CoinManager::ResetStatics() { TestMode = false; }

void CoinManager::Awake() {
    totalCoins = ReadPair(MANTIS_KEY, EXPONENT_KEY);
    if (Store().HasKey(COIN_KEY)) {
        const int older = Store().GetInt(COIN_KEY);
        if (older >= 0) {
            totalCoins = totalCoins + LargeNumber(older);
        } else {
            engine::Log::Error("The older balance \"" + std::string(COIN_KEY) + "\" holds " + std::to_string(older) +
                               ", below zero; it is dropped");
        }
        Store().DeleteKey(COIN_KEY);
        // Written in the same frame as the deletion: a run that ends before its first intake
        // must not leave the old balance deleted and the merged one unsaved.
        SaveCoin();
    }
}

void CoinManager::Start() {
    TestMode = false;
    const int period = RemoteData::TransactionEventFrequencyInSeconds;
    if (period <= 0)
        engine::Log::Error("TransactionEventFrequencyInSeconds is " + std::to_string(period) +
                           ", not a period in seconds: the transaction report is sent once, at start");
    StartTask(ReportTransactions(static_cast<float>(period)));
}

engine::Task CoinManager::ReportTransactions(float periodSeconds) {
    TransactionReport();
    if (!(periodSeconds > 0.0f)) co_return;
    for (;;) {
        co_await engine::Seconds{periodSeconds};
        TransactionReport();
    }
}

void CoinManager::TakeCoin(const LargeNumber& amount) {
    if (!amount.IsFinite()) {
        engine::Log::Error("The wallet refused an intake that is not a finite amount (mantissa " +
                           std::to_string(amount.Mantissa()) + "); the balance is kept");
        return;
    }
    totalCoins = totalCoins + amount;
    totalEarned = totalEarned + amount;
    onMoneyTaken.Invoke();
    SaveCoin();
}

bool CoinManager::SpendCoin(const LargeNumber& amount) {
    if (TestMode) return true;
    // A price below zero or beyond every number would fill the wallet instead of emptying it.
    if (!amount.IsFinite() || amount < LargeNumber()) {
        engine::Log::Error("The wallet refused a payment of " + amount.ToGeneralString() +
                           ", not a finite amount of at least 0; the balance is kept");
        return false;
    }
    if (!(amount <= totalCoins)) return false;
    dailyTotalSpend = dailyTotalSpend + amount;
    totalCoins = totalCoins - amount;
    onMoneySpend.Invoke();
    SaveCoin();
    SaveMissionData();
    return true;
}

void CoinManager::LoadMissionData() { dailyTotalSpend = ReadPair(DAILYSPEND_MANTIS_KEY, DAILYSPEND_EXPONENT_KEY); }

void CoinManager::SaveMissionData() { WritePair(DAILYSPEND_MANTIS_KEY, DAILYSPEND_EXPONENT_KEY, dailyTotalSpend); }

void CoinManager::ResetMissionProgress() {
    Store().SetFloat(DAILYSPEND_MANTIS_KEY, 0.0f);
    Store().SetInt(DAILYSPEND_EXPONENT_KEY, 0);
}

void CoinManager::SaveCoin() { WritePair(MANTIS_KEY, EXPONENT_KEY, totalCoins); }

void CoinManager::TransactionReport() {
    const std::int64_t earned = ToReportedAmount(totalEarned);
    const std::int64_t total = ToReportedAmount(totalCoins);
    const int level = Mirel::Managers::SceneController::UICurrentStageIndex();
    AnalyticsManager::TransactionEvent("money", level, earned, total, "regular");
}

std::int64_t CoinManager::ToReportedAmount(const LargeNumber& amount) {
    constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();
    const double value = amount.ToDouble();
    if (!std::isfinite(value)) return kLowest;
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (value >= kTwoTo63) return kHighest;
    if (value < -kTwoTo63) return kLowest;
    return static_cast<std::int64_t>(value);
}

LargeNumber CoinManager::ReadPair(std::string_view mantissaKey, std::string_view exponentKey) {
    const float mantissa = Store().GetFloat(mantissaKey, 0.0f);
    if (!std::isfinite(mantissa)) {
        engine::Log::Error("The stored " + std::string(mantissaKey) + " is not a finite number; it reads as zero");
        return LargeNumber();
    }
    // Money in the wallet and money spent only ever add up from 0.
    if (mantissa < 0.0f) {
        engine::Log::Error("The stored " + std::string(mantissaKey) + " is below zero; it reads as zero");
        return LargeNumber();
    }
    return StoredAmount::Read(mantissa, Store().GetInt(exponentKey, 0), exponentKey);
}

void CoinManager::WritePair(std::string_view mantissaKey, std::string_view exponentKey, const LargeNumber& value) {
    Store().SetFloat(mantissaKey, static_cast<float>(value.Mantissa()));
    // The low 32 bits, as the stored form has always held.
    Store().SetInt(exponentKey, static_cast<std::int32_t>(static_cast<std::uint32_t>(value.Exponent())));
}
