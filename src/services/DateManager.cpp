/*
 * Answers date questions from the clock and the store, and writes the leaving time when focus is
 * lost or the app quits. Reads and writes go through ReadDate and WriteDate, which share one
 * binary form and cope with an absent store: reads give the fallback, writes do nothing. Debug
 * mode affects GetNow and GetToday only.
 */
#include "services/DateManager.h"

#include "platform/services/IDebugConsole.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/store/PrefsArray.h"
#include "platform/core/Services.h"
#include "platform/services/SystemClock.h"
#include "platform/core/Time.h"
#include "services/DebugOptions.h"

#include <string>

using engine::DateKind;
using engine::DateTime;

namespace {
const engine::IClock& Clock() {
    // A front end that injected no clock still tells the real time.
    static const engine::SystemClock device;
    // Checked on each call, so a clock injected later takes over from the system one at once.
    if (engine::Services::clock) return *engine::Services::clock;
    return device;
}
} // namespace

const engine::IClock& DateManager::DeviceClock() { return Clock(); }

DateTime DateManager::LocalNow() { return Clock().LocalNow(); }

DateTime DateManager::GetNow() {
    const DateTime now = LocalNow();
    return IsDebugMode() ? ReadDate(fakeTodayKey, now) : now;
}

DateTime DateManager::GetToday() { return GetNow().Date(); }

// Uses the device time and not GetNow, so a faked day never becomes the fallback here.
DateTime DateManager::GetLastSeenDate() { return ReadDate(lastSeenKey, LocalNow()); }

DateTime DateManager::ReadDate(std::string_view key, DateTime fallback) {
    const engine::Prefs* prefs = engine::Services::prefs;
    if (!prefs) return fallback;
    const engine::IClock& clock = Clock();
    // The fallback doubles as the default in binary form, so an absent key takes the same path
    // through FromBinary as a stored date.
    const std::int64_t binary = engine::PrefsArray::GetLong(*prefs, key, fallback.ToBinary(clock));
    if (auto date = engine::DateTime::FromBinary(binary, clock)) return clock.ToLocal(*date);
    engine::Log::Warning("DateManager: the date stored under \"" + std::string(key) + "\" (" +
                         std::to_string(binary) + ") is not a valid date; using the current time");
    return fallback;
}

void DateManager::WriteDate(std::string_view key, DateTime date) {
    if (engine::Prefs* prefs = engine::Services::prefs)
        engine::PrefsArray::SetLong(*prefs, key, date.ToBinary(Clock()));
}

bool DateManager::IsDebugMode() {
    return engine::Services::debugConsole && engine::Services::debugConsole->IsInitialized();
}

int DateManager::DebugDay() {
    const DebugOptions* options = DebugOptions::Current();
    return options ? options->CurrentDate() : 1;
}

// Sets the starting point from which Write later measures this run's play.
void DateManager::Awake() { lastSeenMax.Begin(engine::Time::unscaledTime()); }

void DateManager::OnApplicationFocus(bool focused) {
    if (focused) return;
    SetLastSeen();
    SetLastSeenMax();
}

// Repeats the focus-loss writes, so that a quit with no focus loss before it is stored too.
void DateManager::OnApplicationQuit() {
    SetLastSeen();
    SetLastSeenMax();
}

// UTC keeps this moment independent of the device's time zone.
void DateManager::SetLastSeenMax() { lastSeenMax.Write(Clock().UtcNow(), engine::Time::unscaledTime()); }

void DateManager::SetLastSeen() {
    const DateTime now = LocalNow();
    WriteDate(lastSeenKey, now);

    // The faked date is stored in every build; only debug mode reads it.
    const int day = DebugDay();
    // Only the day is replaced. Day 31 in April gives no date, so the warning below is logged;
    // lastSeen has been written by then.
    const auto fake =
        DateTime::FromParts(now.Year(), now.Month(), day, now.Hour(), now.Minute(), now.Second(), DateKind::Local);
    if (!fake) {
        engine::Log::Warning("DateManager: debug day " + std::to_string(day) + " does not exist in " +
                             std::to_string(now.Year()) + (now.Month() < 10 ? "-0" : "-") + std::to_string(now.Month()) +
                             "; \"fakeToday\" keeps its stored value");
        return;
    }
    WriteDate(fakeTodayKey, *fake);
}
