#include "platform/physics/BladeWindows.h"

#include <algorithm>
#include <cmath>

namespace engine {

void BladeWindows::Reset(const Frame& frame) {
    frame_ = frame;
    valid_ = true;
    balls_.clear();
    up_.clear();
    down_.clear();
    forward_.Clear();
    backward_.Clear();
    always_.clear();
}

void BladeWindows::Add(const Ball& ball) {
    const auto b = static_cast<std::uint32_t>(balls_.size());
    balls_.push_back(ball);
    const double up = BladeSweep::WrapToPi(ball.angle + ball.h), down = BladeSweep::WrapToPi(ball.angle - ball.h);
    if (!std::isfinite(up) || !std::isfinite(down)) {
        always_.push_back(b);
        return;
    }
    up_.push_back({up, b});
    down_.push_back({down, b});
}

void BladeWindows::Sort() {
    forward_.Lay(up_);
    backward_.Lay(down_);
}

// Rounding keeps the order of the marks a turn down and a turn up, as it does every order.
void BladeWindows::Marks::Lay(std::vector<std::pair<double, std::uint32_t>>& marks) {
    std::sort(marks.begin(), marks.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Clear();
    for (double turns : {-kTwoPi, 0.0, kTwoPi})
        for (const auto& [angle, b] : marks) {
            at.push_back(angle + turns);
            ball.push_back(b);
        }
}

void BladeWindows::Passable(double from, double to, std::vector<const Ball*>& out) const {
    const double turn = to - from;
    // Far more room than the rounding in the count can take, however long the blade has turned.
    const double room = 1e-6 + 1e-12 * (std::fabs(from) + std::fabs(to));
    const double width = std::fabs(turn) + 2 * room;
    if (!(width < kTwoPi - 1e-3)) { // a whole turn or more, or a turn that is not a number
        for (const Ball& b : balls_) out.push_back(&b);
        return;
    }
    for (std::uint32_t b : always_) out.push_back(&balls_[b]);
    // Turning up, a pass ends where the blade reaches the ball's angle plus its half-width, in
    // [from, to); turning down, at the angle less the half-width, in (to, from].
    const Marks& marks = turn > 0 ? forward_ : backward_;
    const double low = BladeSweep::WrapToPi(turn > 0 ? from : to) - room, high = low + width;
    const double* const at = marks.at.data();
    const std::size_t count = marks.at.size();
    for (std::size_t k = static_cast<std::size_t>(std::lower_bound(at, at + count, low) - at); k < count && at[k] <= high; ++k)
        out.push_back(&balls_[marks.ball[k]]);
}

} // namespace engine
