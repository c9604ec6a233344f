#include "platform/services/IClock.h"

namespace engine {

DateTime IClock::ToLocal(DateTime t) const {
    if (t.Kind() == DateKind::Local) return t;
    const DateTime utc(t.TicksCount(), DateKind::Utc);
    return DateTime((utc + UtcOffsetAt(utc)).TicksCount(), DateKind::Local);
}

DateTime IClock::ToUtc(DateTime t) const {
    if (t.Kind() == DateKind::Utc) return t;
    // The offset belongs to the universal instant; guess it from the local reading, then refine.
    const DateTime local(t.TicksCount(), DateKind::Utc);
    const DateTime guess = local - UtcOffsetAt(local);
    return DateTime((local - UtcOffsetAt(guess)).TicksCount(), DateKind::Utc);
}

} // namespace engine
