/*
 * Holds its time in UTC; Set relabels an unspecified value as local before converting it.
 */
#include "platform/services/FakeClock.h"

namespace engine {

FakeClock::FakeClock() : now_(*DateTime::FromParts(2024, 1, 1, 12, 0, 0, DateKind::Utc)) {}

void FakeClock::Set(DateTime t) {
    now_ = t.Kind() == DateKind::Utc ? t : ToUtc(DateTime(t.TicksCount(), DateKind::Local));
}

} // namespace engine
