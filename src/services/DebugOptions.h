#pragma once
// The three options testers change in the debug console: free purchases (the wallet's test
// mode), advertisements on or off, and the day number that fakes the date. One instance,
// Current, made at start-up and handed to the console; it lives for the run and is not saved.
// Debug mode means the console was initialised; only then do the ads option and the day count.

#include "platform/services/DebugPropertySet.h"

#include <memory>

namespace engine {
class IDebugConsole;
}

class DebugOptions : public engine::DebugPropertySet {
public:
    DebugOptions();

    // The app's start-up step: makes Current (ads on, day 1) and registers it with the console.
    static void CreateAndRegister(engine::IDebugConsole& console);
    static DebugOptions* Current() { return current.get(); }
    static void ResetStatics() { current.reset(); }

    bool TestMode() const;
    void SetTestMode(bool on);
    bool IsAdsOn() const { return isAdsOn; }
    void SetIsAdsOn(bool on);
    int CurrentDate() const { return day; }
    void SetCurrentDate(int value);

    // The range the console keeps the faked day in: a day of any month.
    static constexpr int kMinDay = 1;
    static constexpr int kMaxDay = 31;

    // The wallet's test mode (CoinManager::TestMode names the same switch): kept here, below the
    // wallet, so that the console can reach it without knowing the wallet.
    static inline bool testModeSwitch = false;

private:
    static inline std::shared_ptr<DebugOptions> current;
    bool isAdsOn = true;
    int day = 1;
};
