#pragma once
// The player's wallet: the balance, every intake and payment, the balance kept in the
// preference store across runs, the money spent today for the daily mission, and the periodic
// transaction report. One component in the main scene; other components find it with
// FindFirst<CoinManager>() and subscribe to its two events while they are enabled.
//
// The balance is stored as a single-precision mantissa ("coinM") and a 32-bit exponent
// ("coinEXP"), always written together in the same frame, so the end-of-frame commit keeps them
// consistent whatever moment the app is killed.

#include "core/LargeNumber.h"
#include "services/DebugOptions.h"
#include "services/IProgressController.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <cstdint>
#include <string_view>

class CoinManager : public engine::Component, public IProgressController {
public:
    static constexpr std::string_view COIN_KEY = "coin";
    static constexpr std::string_view MANTIS_KEY = "coinM";
    static constexpr std::string_view EXPONENT_KEY = "coinEXP";
    static constexpr std::string_view DAILYSPEND_MANTIS_KEY = "SPENDM";
    static constexpr std::string_view DAILYSPEND_EXPONENT_KEY = "SPENDEXP";

    // While true, purchases succeed without paying. Set by the debug console's option, which sits
    // below the wallet and so holds the switch itself; every wallet clears it when it starts.
    static inline bool& TestMode = DebugOptions::testModeSwitch;

    // Raised inside TakeCoin and SpendCoin, before they return.
    engine::Event<> onMoneyTaken;
    engine::Event<> onMoneySpend;

    const LargeNumber& TotalCoins() const { return totalCoins; }
    const LargeNumber& DailyTotalSpend() const { return dailyTotalSpend; }

    // Adds money (a cut, the income meter, offline earnings, a mission reward), raises
    // onMoneyTaken and saves; zero is an intake like any other. An amount that is not a finite
    // number is refused with an error line, so one bad computation cannot wipe the savings.
    void TakeCoin(const LargeNumber& amount);
    // Pays if the balance allows (amount <= balance) and returns true; otherwise changes nothing
    // and returns false; a negative or non-finite amount is refused with an error line. In test
    // mode returns true and changes nothing at all.
    bool SpendCoin(const LargeNumber& amount);

    // The day's spend, for the daily mission. The wallet never runs DateControl, so the spend in
    // memory starts at zero at every start of the game.
    void LoadMissionData() override;
    void SaveMissionData() override;
    // Writes zeros to the store; the spend in memory is left as it is.
    void ResetMissionProgress() override;

    // What the transaction report sends for an amount: its double, truncated to 64 bits; beyond
    // the 64-bit range the nearest limit, and the lowest for an infinite or undefined value.
    static std::int64_t ToReportedAmount(const LargeNumber& amount);

    static void ResetStatics();

    void Awake() override;
    void Start() override;

private:
    void SaveCoin();
    void TransactionReport();
    engine::Task ReportTransactions(float periodSeconds);
    static LargeNumber ReadPair(std::string_view mantissaKey, std::string_view exponentKey);
    static void WritePair(std::string_view mantissaKey, std::string_view exponentKey, const LargeNumber& value);

    LargeNumber totalCoins;
    LargeNumber totalEarned;
    LargeNumber dailyTotalSpend;
};
