#include "services/LastSeenMax.h"

#include "platform/core/IsoUtcText.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/core/Services.h"

#include <chrono>
#include <string>

using engine::DateTime;

std::optional<DateTime> LastSeenMax::Stored() {
    const engine::Prefs* prefs = engine::Services::prefs;
    if (!prefs || !prefs->HasKey(lastSeenMaxKey)) return std::nullopt;
    const std::string text = prefs->GetString(lastSeenMaxKey);
    if (auto moment = engine::ParseIsoUtc(text)) return moment;
    engine::Log::Warning("the text stored under \"" + std::string(lastSeenMaxKey) + "\" (\"" + text +
                         "\") is not an ISO-8601 universal time; it is ignored and written anew at the next focus loss");
    return std::nullopt;
}

void LastSeenMax::Begin(double unscaledNow) {
    known_ = Stored();
    knownAt_ = unscaledNow;
    begun_ = true;
}

DateTime LastSeenMax::Write(DateTime deviceUtc, double unscaledNow) {
    if (!begun_) Begin(unscaledNow);
    DateTime latest(deviceUtc.TicksCount(), engine::DateKind::Utc);
    if (known_) {
        const double played = unscaledNow > knownAt_ ? unscaledNow - knownAt_ : 0.0;
        const DateTime counted = *known_ + std::chrono::duration_cast<engine::Ticks>(std::chrono::duration<double>(played));
        if (counted > latest) latest = counted;
    }
    known_ = latest;
    knownAt_ = unscaledNow;
    if (engine::Prefs* prefs = engine::Services::prefs) prefs->SetString(lastSeenMaxKey, engine::FormatIsoUtc(latest));
    return latest;
}
