#include "services/DebugOptions.h"

#include "platform/services/IDebugConsole.h"
#include "platform/core/StaticResets.h"

namespace {
const bool registered = engine::StaticResets::Add(&DebugOptions::ResetStatics);
}

DebugOptions::DebugOptions() {
    AddBool("TestMode", "Economy", [this] { return TestMode(); }, [this](bool v) { SetTestMode(v); });
    AddBool("IsAdsOn", "Ads", [this] { return IsAdsOn(); }, [this](bool v) { SetIsAdsOn(v); });
    AddInt("CurrentDate", "Date", [this] { return CurrentDate(); }, [this](int v) { SetCurrentDate(v); },
           kMinDay, kMaxDay);
}

void DebugOptions::CreateAndRegister(engine::IDebugConsole& console) {
    current = std::make_shared<DebugOptions>();
    console.RegisterOptions(current);
}

bool DebugOptions::TestMode() const { return testModeSwitch; }

void DebugOptions::SetTestMode(bool on) {
    testModeSwitch = on;
    NotifyPropertyChanged("TestMode");
}

void DebugOptions::SetIsAdsOn(bool on) {
    isAdsOn = on;
    NotifyPropertyChanged("IsAdsOn");
}

void DebugOptions::SetCurrentDate(int value) {
    day = value;
    NotifyPropertyChanged("CurrentDate");
}
