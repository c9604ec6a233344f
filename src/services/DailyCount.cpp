/*
 * Keeps a day's count between 0 and the int limit: a stored -3 is overwritten and returned as 0.
 */
#include "services/DailyCount.h"

#include "platform/core/Log.h"
#include "platform/store/Prefs.h"

#include <limits>

int DailyCount::Read(engine::Prefs& prefs, const std::string& key) {
    const int stored = prefs.GetInt(key, 0);
    if (stored >= 0) return stored;
    engine::Log::Warning("\"" + key + "\" holds the day's count " + std::to_string(stored) +
                         ", below 0; it is read and stored as 0");
    prefs.SetInt(key, 0);
    return 0;
}

// Changes only the caller's variable; saving it is the caller's job.
void DailyCount::Increment(int& count) {
    if (count < std::numeric_limits<int>::max()) ++count;
}
