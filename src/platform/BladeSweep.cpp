#include "platform/BladeSweep.h"

#include <cmath>

namespace engine {

namespace {
constexpr double kTwoPi = 6.283185307179586476925;
constexpr double kPiD = kTwoPi / 2;

// Distance squared from a point at (rho, angle alpha off the blade) to the blade's segment.
double DistanceSquared(double rho, double inner, double outer, double alpha) {
    double along = rho * std::cos(alpha);
    if (along > outer) return rho * rho + outer * outer - 2 * rho * outer * std::cos(alpha);
    if (along < inner) return rho * rho + inner * inner - 2 * rho * inner * std::cos(alpha);
    double across = rho * std::sin(alpha);
    return across * across;
}
} // namespace

void BladeSweep::Basis(Vector3 axis, Vector3& u, Vector3& v) {
    Vector3 ref = std::fabs(axis.x) < 0.9f ? Vector3::Right() : Vector3::Up();
    u = (ref - axis * Vector3::Dot(ref, axis)).Normalized();
    v = Vector3::Cross(axis, u);
}

double BladeSweep::AngleAbout(Vector3 axis, Vector3 dir) {
    Vector3 u, v;
    Basis(axis, u, v);
    return std::atan2(static_cast<double>(Vector3::Dot(dir, v)), static_cast<double>(Vector3::Dot(dir, u)));
}

double BladeSweep::WrapToPi(double a) { return a - kTwoPi * std::floor((a + kPiD) / kTwoPi); }

double BladeSweep::HalfAngle(double rho, double inner, double outer, double reach) {
    if (reach < 0) return -1;
    double r2 = reach * reach;
    if (DistanceSquared(rho, inner, outer, 0) > r2) return -1;
    if (DistanceSquared(rho, inner, outer, kPiD) <= r2) return kPiD;
    double lo = 0, hi = kPiD; // inside at lo, outside at hi
    for (int i = 0; i < 44; ++i) {
        double mid = 0.5 * (lo + hi);
        if (DistanceSquared(rho, inner, outer, mid) <= r2) lo = mid;
        else hi = mid;
    }
    return lo;
}

int BladeSweep::CountExits(double ballAngle, double from, double to, double h) {
    if (h < 0 || h >= kPiD || to == from) return 0;
    // Seen from the blade, the ball moves by -(to - from); its offset is alpha = ball - blade.
    double a0 = ballAngle - from;
    double a1 = ballAngle - to;
    if (to > from) {
        // alpha falls: a pass ends at each -h + 2 pi j in (a1, a0].
        return static_cast<int>(std::floor((a0 + h) / kTwoPi) - std::floor((a1 + h) / kTwoPi));
    }
    // alpha rises: a pass ends at each h + 2 pi j in [a0, a1).
    return static_cast<int>(std::ceil((a1 - h) / kTwoPi) - std::ceil((a0 - h) / kTwoPi));
}

} // namespace engine
