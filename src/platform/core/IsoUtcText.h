#pragma once
// A universal time as ISO-8601 text, the form a date takes where people may read it in the store
// ("2026-12-24T20:00:00.250Z"): written with milliseconds and a trailing Z; read with or without
// a fraction (up to seven digits, the tick resolution) but always with the Z, so a local time is
// never mistaken for a universal one.

#include "platform/core/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// `utc` is taken as universal time whatever its kind; below a millisecond is dropped.
std::string FormatIsoUtc(DateTime utc);
// Nothing when the text is not such a time, or names a day or hour that does not exist.
std::optional<DateTime> ParseIsoUtc(std::string_view text);

} // namespace engine
