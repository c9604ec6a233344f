#pragma once
// The game's clock. One DateManager sits in the main scene so that it hears the app lose focus
// and quit; then it stores when the player left ("lastSeen") and the tester's faked day
// ("fakeToday"). Everything else is class-level and computed from the device clock and the
// store: nothing is held in memory. In debug mode (the debug console is initialised) "now" is
// the stored faked date instead of the running clock, until the next focus loss stores a new one.
//
// Beside "lastSeen" it keeps "lastSeenMax" (LastSeenMax.h), the latest moment the game knows has
// passed, which a device clock set back cannot move back; the instance holds where this run's
// count of play for it starts, the one thing kept in memory.
//
// Dates are kept in their binary form as two int entries (key + "_lowBits", key + "_highBits");
// the mission board's "lastClaimedDate" uses ReadDate/WriteDate for the same form.

#include "services/LastSeenMax.h"
#include "platform/core/Component.h"
#include "platform/core/DateTime.h"

#include <string_view>

class DateManager : public engine::Component {
public:
    static constexpr std::string_view lastSeenKey = "lastSeen";
    static constexpr std::string_view fakeTodayKey = "fakeToday";

    // The device's local time; in debug mode the stored faked date (local now if none is stored).
    static engine::DateTime GetNow();
    // GetNow() at midnight.
    static engine::DateTime GetToday();
    // When the player last left the game, or local now if that was never stored.
    static engine::DateTime GetLastSeenDate();

    // A stored date under `key`, read back as local time; `fallback` when absent. A value no date
    // can have is logged with its key and gives `fallback` too.
    static engine::DateTime ReadDate(std::string_view key, engine::DateTime fallback);
    static void WriteDate(std::string_view key, engine::DateTime date);

    static bool IsDebugMode();
    // The device clock the game reads (the injected one, else the system's).
    static const engine::IClock& DeviceClock();

    void Awake() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    static void SetLastSeen();
    void SetLastSeenMax();
    static engine::DateTime LocalNow();
    // The tester's day of the month (CurrentDate of the debug options), 1 until they exist.
    static int DebugDay();

    LastSeenMax lastSeenMax;
};
