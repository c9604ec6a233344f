#pragma once
// One of the day's progress counts (cuts, upgrades bought, boosts watched) as the store holds it.
// A count only ever grows from 0 during a day, so a stored value below 0 can only come from a
// damaged or edited store and reads as 0; and a count already at the int limit stays there
// instead of overflowing on the next cut.

#include <string>

namespace engine {
class Prefs;
}

class DailyCount {
public:
    // The count under key (0 when absent), never below 0. A count below 0 is logged with its key
    // and replaced by 0 in the store, so that the other readers of the key agree.
    static int Read(engine::Prefs& prefs, const std::string& key);
    // Adds one unless the count is already at the int limit.
    static void Increment(int& count);
};
