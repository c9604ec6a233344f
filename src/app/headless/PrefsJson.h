#pragma once
// The preference store as one JSON object for the runner's `prefs` command: every entry by key,
// in key order; ints print as integers, floats as numbers with a fraction (2.0), strings as
// strings, so the type of each entry can be read back from the line.

#include "platform/store/IPrefsBackend.h"

#include <nlohmann/json.hpp>

namespace app {

nlohmann::ordered_json PrefsToJson(engine::PrefEntries entries);

} // namespace app
