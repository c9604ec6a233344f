#include "platform/physics/BladeSweep.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double kTwoPi = 6.283185307179586476925;
constexpr double kPiD = kTwoPi / 2;

double AcosClamped(double c) { return std::acos(std::clamp(c, -1.0, 1.0)); }
} // namespace

void BladeSweep::Basis(Vector3 axis, Vector3& u, Vector3& v) {
    Vector3 ref = std::fabs(axis.x) < 0.9f ? Vector3::Right() : Vector3::Up();
    u = (ref - axis * Vector3::Dot(ref, axis)).Normalized();
    v = Vector3::Cross(axis, u);
}

double BladeSweep::AngleAbout(Vector3 axis, Vector3 dir) {
    Vector3 u, v;
    Basis(axis, u, v);
    return AngleAcross(u, v, dir);
}

double BladeSweep::WrapToPi(double a) { return a - kTwoPi * std::floor((a + kPiD) / kTwoPi); }

// As the angle alpha between ball and blade grows, the nearest point of the blade runs from the
// tip (while rho cos alpha > outer) along the bar to the inner end (while rho cos alpha < inner);
// the distance grows all the way, so each stretch is solved in closed form in turn.
double BladeSweep::HalfAngle(double rho, double inner, double outer, double reach) {
    if (reach < 0) return -1;
    double nearest = rho > outer ? rho - outer : (rho < inner ? inner - rho : 0);
    if (nearest > reach) return -1;
    if (rho + inner <= reach) return kPiD; // even the far side of the pivot is within reach
    double r2 = reach * reach;
    if (rho > outer && r2 <= rho * rho - outer * outer)
        return AcosClamped((rho * rho + outer * outer - r2) / (2 * rho * outer));
    if (rho > inner && r2 <= rho * rho - inner * inner) return std::asin(std::min(reach / rho, 1.0));
    return AcosClamped((rho * rho + inner * inner - r2) / (2 * rho * inner));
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

BladeSweep::Cone BladeSweep::ConeOf(double from, double to, double spare) {
    Cone c;
    c.halfTurn = std::fabs(to - from) * 0.5;
    c.limit = c.halfTurn + spare;
    if (c.limit >= kPiD - 0.01) return c;
    double middle = (from + to) * 0.5;
    c.x = std::cos(middle);
    c.y = std::sin(middle);
    c.cosLimit = std::cos(c.limit);
    c.usable = true;
    return c;
}

// Seen from the middle of the turn (under a quarter circle each way), the sector runs from the
// pivot out to the arc, and across as far as the ends of the arc.
BladeSweep::Sector BladeSweep::SectorOf(double from, double to, double outer) { return SectorOf(from, to, outer, Cone{}); }

BladeSweep::Sector BladeSweep::SectorOf(double from, double to, double outer, const Cone& cone) {
    Sector s;
    const double half = std::fabs(to - from) * 0.5;
    if (!(half < kPiD / 2) || !(outer >= 0)) return s;
    if (cone.usable) {
        s.x = cone.x;
        s.y = cone.y;
    } else {
        const double middle = (from + to) * 0.5;
        s.x = std::cos(middle);
        s.y = std::sin(middle);
    }
    s.highAlong = outer;
    s.across = outer * std::sin(half);
    s.room = 1e-3 * outer + 1e-4;
    s.usable = true;
    return s;
}

// The ball's interval and the turn are apart when the ball is further from the turn's middle
// than both half-widths together; the margin keeps clear of rounding in the exact count.
bool BladeSweep::MayExit(const Cone& cone, double x, double y, double rho, double h) {
    if (!cone.usable || h + cone.halfTurn + 1e-6 >= cone.limit) return true;
    return x * cone.x + y * cone.y >= rho * cone.cosLimit;
}

} // namespace engine
