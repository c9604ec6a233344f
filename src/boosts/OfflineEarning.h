#pragma once
// The offline-earnings panel. When the game starts it looks at how long the player was away: after
// an hour or more it offers part of the income the board would have made meanwhile (30 seconds of
// income per hour away, at most 10 hours paid), and twice that for a rewarded advertisement. The
// panel is set up 5 seconds after the advertising service reports ready and is offered at most once
// per start of the main scene; once it pays, or when the absence was too short, its object stays
// inactive for the rest of the run.
//
// Beside the amount a receipt line says how it was reached (OfflineReceipt). The time away is
// measured from the later of "lastSeen" and "lastSeenMax" (LastSeenMax.h): a device clock that
// stands before the latest moment the game has seen gives no panel, with one log line. Both are
// read when the component starts, before the wait: a focus loss during the wait stores a new
// "lastSeen", which would otherwise make the absence before this start look like none.
//
// Lives on the panel's own object in the main scene, with the canvas that shows it.

#include "boosts/IRewardedImplement.h"
#include "core/LargeNumber.h"
#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Task.h"

#include <optional>
#include <string>

namespace engine {
class Button;
class Canvas;
class Text;
} // namespace engine

class CoinManager;
class IncomeCalculator;

class OfflineEarning : public engine::Component, public IRewardedImplement {
public:
    // --- settings ---
    float hourMultiplier = 30; // seconds of income paid for each hour away
    int maxHour = 10;          // the most hours that are paid
    float claimMultiplier = 2; // the factor paid for watching the advertisement

    // --- authored ---
    engine::Ref<engine::Text> hourText;
    engine::Ref<engine::Text> earningText;
    engine::Ref<engine::Text> receiptText;
    engine::Ref<engine::Text> getOnlyText;
    engine::Ref<engine::Text> claimText;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Button> getOnlyButton;

    OfflineEarning();

    // The plain amount on offer (zero until the panel is set up).
    const LargeNumber& Earning() const { return earning; }

    // --- IRewardedImplement ---
    // Pays the amount times claimMultiplier.
    void RewardedWatched() override;
    // Pays the plain amount.
    void RewardedSkipped() override;
    // Bound to the claim button. No advertisement available: nothing happens, the panel stays.
    void ShowRewarded() override;

    // The later of "lastSeen" and "lastSeenMax", as local time: where the time away is measured
    // from. Nothing when the device clock stands before "lastSeenMax", which is logged.
    static std::optional<engine::DateTime> AwaySince();
    // Hours from `since` to GetNow() of DateManager (the faked date in debug mode); negative
    // when `since` lies ahead.
    static double HoursSince(engine::DateTime since);
    // "You have been away for {0} hours!" with the hours rounded half to even.
    static std::string HourText(double hoursAway);
    // "CLAIM {0}x" with the factor in its shortest plain form (2 gives "CLAIM 2x").
    static std::string ClaimText(float claimMultiplier);
    // min(hours, maxHour) × hourMultiplier, as a double, times the income per second.
    static LargeNumber EarningFor(double hoursAway, int maxHour, float hourMultiplier, const LargeNumber& incomePerSecond);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Task OfflineEarnings();
    void SetUpPanel(std::optional<engine::DateTime> since);
    // Pays once and closes the panel for the rest of the run.
    void Give(const LargeNumber& amount);

    engine::Ref<engine::Canvas> canvas;
    const engine::Seconds& waitTime;
    engine::Ref<CoinManager> coinManager;
    engine::Ref<IncomeCalculator> incomeCalculator;
    LargeNumber earning;
    // A result of the advertisement may still arrive after the plain button paid: it pays nothing.
    bool paid = false;
    engine::Subscription claimSubscription;
};
