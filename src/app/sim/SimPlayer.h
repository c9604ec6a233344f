#pragma once
// The person a bot plays as, drawn from the run's seed: how fast they tap, how long they take
// to act on a purchase they can make, how often they accept an advertisement, how long they
// play and stay away. Each is drawn around the value asked for, with spread as the relative
// spread (a log-normal factor with that standard deviation of its logarithm, the mean kept);
// spread 0 plays the values exactly. One seed gives one player.

#include "app/sim/SimRun.h"

#include <random>

namespace app {

class SimPlayer {
public:
    explicit SimPlayer(const SimRunRequest& request);

    // This player's taps a second over the whole run (0 when no taps were asked for).
    double TapsPerSecond() const { return tapsPerSecond_; }
    // This player's share of advertisements accepted.
    double AdAcceptance() const { return adAcceptance_; }
    // Seconds from seeing a purchase in reach to pressing it; a new draw each time.
    double Reaction();
    // One advertisement offered: accepted or not.
    bool Accepts();
    // One play or away period of the plan, as this player lives it.
    double Period(double planned);

private:
    // A factor around 1 with the run's spread, mean 1.
    double Factor();

    std::mt19937_64 random_;
    double spread_;
    double reactionSeconds_;
    double tapsPerSecond_;
    double adAcceptance_;
};

} // namespace app
