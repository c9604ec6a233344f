#pragma once
// A store, a fake clock two hours ahead of universal time and a debug console, set as the run's
// services for tests of the game clock and of the day's counts. Restores the services after.

#include "services/DateManager.h"
#include "platform/services/DebugConsole.h"
#include "platform/services/FakeClock.h"
#include "platform/store/MemoryPrefsBackend.h"
#include "platform/store/Prefs.h"
#include "platform/core/Services.h"
#include "platform/core/StaticResets.h"

#include <chrono>
#include <memory>

struct ClockWorld {
    engine::Prefs prefs{std::make_unique<engine::MemoryPrefsBackend>()};
    engine::FakeClock clock;
    engine::DebugConsole console;

    ClockWorld() {
        engine::StaticResets::RunAll();
        engine::Services::Reset();
        engine::Services::prefs = &prefs;
        engine::Services::clock = &clock;
        engine::Services::debugConsole = &console;
        clock.SetUtcOffset(std::chrono::hours(2));
    }
    ~ClockWorld() {
        engine::Services::Reset();
        engine::StaticResets::RunAll();
    }

    static engine::DateTime Local(int y, int mo, int d, int h, int mi, int s = 0) {
        return *engine::DateTime::FromParts(y, mo, d, h, mi, s, engine::DateKind::Local);
    }
    void SetLocal(int y, int mo, int d, int h, int mi, int s = 0) { clock.Set(Local(y, mo, d, h, mi, s)); }
};
