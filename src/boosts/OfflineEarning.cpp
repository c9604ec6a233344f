#include "boosts/OfflineEarning.h"

#include "services/DateManager.h"
#include "services/LastSeenMax.h"
#include "boosts/OfflineReceipt.h"
#include "boosts/RewardedRequest.h"
#include "core/CalcUtils.h"
#include "economy/CoinManager.h"
#include "board/IncomeCalculator.h"
#include "frame/Helpers.h"
#include "frame/PanelQueue.h"
#include "frame/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/IClock.h"
#include "platform/core/IsoUtcText.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "services/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using engine::DateTime;

OfflineEarning::OfflineEarning() : waitTime(Helpers::GetWait(5.0f)) {}

// --- creation and enabling ---

void OfflineEarning::Awake() {
    canvas = GetComponent<engine::Canvas>();
    coinManager = engine::Engine::Current().FindFirst<CoinManager>();
    incomeCalculator = engine::Engine::Current().FindFirst<IncomeCalculator>();
    // Hidden from the first frame on, not only once the task starts.
    if (auto* c = canvas.Get()) c->SetEnabled(false);
}

void OfflineEarning::OnEnable() {
    if (auto* b = claimButton.Get()) claimSubscription = b->onClick.Subscribe([this] { ShowRewarded(); });
    if (auto* b = getOnlyButton.Get()) b->onClick.Add([this] { Give(earning); });
}

void OfflineEarning::OnDisable() {
    claimSubscription.Reset();
    if (auto* b = getOnlyButton.Get()) b->onClick.Clear();
}

void OfflineEarning::Start() { StartTask(OfflineEarnings()); }

// --- the offer ---

engine::Task OfflineEarning::OfflineEarnings() {
    if (auto* c = canvas.Get()) c->SetEnabled(false);
    const std::optional<DateTime> since = AwaySince();
    while (!AdManager::instance || !AdManager::instance->IsInitialized()) co_await engine::NextFrame{};
    // Awaited through a local (see IncomeCalculator::PayOtherMaps).
    const engine::Seconds& wait = waitTime;
    co_await wait;
    SetUpPanel(since);
}

void OfflineEarning::SetUpPanel(std::optional<DateTime> since) {
    const std::optional<double> hours = since ? std::optional<double>(HoursSince(*since)) : std::nullopt;
    if (!hours || *hours < 1.0) {
        gameObject().SetActive(false);
        return;
    }
    const LargeNumber perSecond = incomeCalculator ? incomeCalculator->TotalIncomePerSecond() : LargeNumber();
    earning = EarningFor(*hours, maxHour, hourMultiplier, perSecond);
    if (auto* t = hourText.Get()) t->text = HourText(*hours);
    if (auto* t = earningText.Get()) t->text = CalcUtils::FormatNumber(earning);
    if (auto* t = receiptText.Get()) {
        const int maps = incomeCalculator ? static_cast<int>(incomeCalculator->IncomeList().size()) : 0;
        t->text = OfflineReceipt::Text(*hours, maxHour, hourMultiplier, perSecond, maps);
    }
    if (auto* t = getOnlyText.Get()) t->text = Mirel::UI::Strings::Format("Get Only {0}", {CalcUtils::FormatNumber(earning)});
    if (auto* t = claimText.Get()) t->text = ClaimText(claimMultiplier);
    PanelQueue::Open(PanelQueue::Kind::Offline, this, [self = engine::Ref<OfflineEarning>(this)] {
        if (auto* c = self ? self->canvas.Get() : nullptr) c->SetEnabled(true);
    });
}

std::optional<DateTime> OfflineEarning::AwaySince() {
    const engine::IClock& clock = DateManager::DeviceClock();
    DateTime from = DateManager::GetLastSeenDate();
    if (const std::optional<DateTime> latest = LastSeenMax::Stored()) {
        const DateTime deviceUtc = clock.UtcNow();
        if (deviceUtc < *latest) {
            engine::Log::Warning("OfflineEarning: the device clock (" + engine::FormatIsoUtc(deviceUtc) +
                                 ") stands before the latest time the game has seen (" + engine::FormatIsoUtc(*latest) +
                                 "); no offline earnings this start");
            return std::nullopt;
        }
        from = std::max(from, clock.ToLocal(*latest));
    }
    return from;
}

double OfflineEarning::HoursSince(DateTime since) {
    const auto away = DateManager::GetNow() - since;
    return static_cast<double>(away.count()) / (3600.0 * static_cast<double>(DateTime::kTicksPerSecond));
}

std::string OfflineEarning::HourText(double hoursAway) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", std::nearbyint(hoursAway));
    return Mirel::UI::Strings::Format("You have been away for {0} hours!", {buf});
}

std::string OfflineEarning::ClaimText(float multiplier) {
    return Mirel::UI::Strings::Format("CLAIM {0}x", {OfflineReceipt::Plain(multiplier)});
}

LargeNumber OfflineEarning::EarningFor(double hoursAway, int maxHourPaid, float secondsPerHour,
                                       const LargeNumber& incomePerSecond) {
    const double paidSeconds = std::min(hoursAway, static_cast<double>(maxHourPaid)) * static_cast<double>(secondsPerHour);
    return LargeNumber(paidSeconds) * incomePerSecond;
}

// --- paying ---

void OfflineEarning::ShowRewarded() { RequestRewarded(*this, RewardedType::OfflineEarning); }

void OfflineEarning::RewardedWatched() { Give(earning * LargeNumber(claimMultiplier)); }

void OfflineEarning::RewardedSkipped() { Give(earning); }

void OfflineEarning::Give(const LargeNumber& amount) {
    if (paid) return;
    paid = true;
    if (!coinManager) coinManager = engine::Engine::Current().FindFirst<CoinManager>();
    if (coinManager) coinManager->TakeCoin(amount);
    SoundManager::Play(SoundEffect::OfflineClaim);
    gameObject().SetActive(false);
}
