#include "app/sim/SimPlayer.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {
// Distinct from the game's own seed, so that the player and the game's random draws do not
// move in step.
constexpr std::uint64_t kPlayerSalt = 0x5eed'91a7'e2b0'0001ULL;

double Normal(std::mt19937_64& random) {
    // Box-Muller from the raw engine: the standard library's distributions differ between
    // library versions, and one seed should give one player everywhere.
    constexpr double kTwoPi = 6.283185307179586;
    const auto unit = [&random] { return (static_cast<double>(random() >> 11) + 0.5) / 9007199254740992.0; };
    const double u = unit(), v = unit();
    return std::sqrt(-2.0 * std::log(u)) * std::cos(kTwoPi * v);
}
} // namespace

SimPlayer::SimPlayer(const SimRunRequest& request)
    : random_(request.seed ^ kPlayerSalt), spread_(std::max(0.0, request.spread)),
      reactionSeconds_(std::max(0.0, request.reactionSeconds)) {
    tapsPerSecond_ = request.tapsPerSecond > 0 ? request.tapsPerSecond * Factor() : 0;
    // Drawn on the log-odds, so a share stays a share; never and always stay as they are.
    const double p = std::clamp(request.adAcceptance, 0.0, 1.0);
    if (p <= 0 || p >= 1) {
        adAcceptance_ = p;
    } else {
        const double odds = std::log(p / (1 - p)) + 2 * spread_ * Normal(random_);
        adAcceptance_ = 1 / (1 + std::exp(-odds));
    }
}

double SimPlayer::Factor() {
    if (spread_ <= 0) return 1;
    return std::exp(spread_ * Normal(random_) - spread_ * spread_ / 2);
}

double SimPlayer::Reaction() { return reactionSeconds_ > 0 ? reactionSeconds_ * Factor() : 0; }

bool SimPlayer::Accepts() {
    if (adAcceptance_ >= 1) return true;
    if (adAcceptance_ <= 0) return false;
    return static_cast<double>(random_() >> 11) / 9007199254740992.0 < adAcceptance_;
}

double SimPlayer::Period(double planned) { return planned * Factor(); }

} // namespace app
