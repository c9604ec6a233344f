#pragma once
// The sums behind a knife blade's sweep. Seen along its pivot axis, a blade covers the radii
// [inner, outer] at its angle, and a ball at distance rho from the pivot overlaps it while the
// angle between the two is within a half-width h (the distance from the ball to the blade only
// grows as they turn apart, so the overlap is one interval round each pass). A pass ends when
// the blade, turning, leaves that interval; counting those boundary crossings over the angle
// turned in a step finds every pass, however fast the blade turns.
//
// Angles are in radians, doubles, measured from the first of two fixed axes across the pivot axis.

#include "platform/core/Math.h"

#include <cmath>

namespace engine {

class BladeSweep {
public:
    // Two unit vectors across `axis` (unit), right-handed: turning +90 degrees about the axis
    // takes u to v.
    static void Basis(Vector3 axis, Vector3& u, Vector3& v);
    // The angle of `dir` seen along `axis`.
    static double AngleAbout(Vector3 axis, Vector3 dir);
    // The same from the two axes Basis gives for it.
    static double AngleAcross(Vector3 u, Vector3 v, Vector3 dir) {
        return std::atan2(static_cast<double>(Vector3::Dot(dir, v)), static_cast<double>(Vector3::Dot(dir, u)));
    }
    // Into [-pi, pi).
    static double WrapToPi(double a);

    // Half-width of the overlap of a ball with a blade, in radians: the ball's centre is `rho` from
    // the pivot, and overlap means the centre is within `reach` of the blade's segment (all in the
    // plane across the axis). -1 when they never meet; pi or more when they always do.
    static double HalfAngle(double rho, double inner, double outer, double reach);

    // How many times a blade leaves the interval [-h, h] round `ballAngle` while turning from
    // `from` to `to` (the inside is closed, so a blade ending exactly on the edge leaves in the next
    // step). Successive steps that share their end and start angle count each pass once.
    static int CountExits(double ballAngle, double from, double to, double h);

    // A cone round the middle of a step's turn that every pass ending in the step lies in, for
    // balls whose half-width is under `spare`: a ball outside it is left without working out its
    // angle. Not usable when the turn is too wide for a cone.
    struct Cone {
        double x = 1, y = 0; // the middle of the turn, along the two fixed axes
        double cosLimit = -1;
        double halfTurn = 0;
        double limit = 0;
        bool usable = false;
    };
    static Cone ConeOf(double from, double to, double spare);
    // False only when a ball at (x, y), rho from the pivot, with half-width h cannot be passed.
    static bool MayExit(const Cone& cone, double x, double y, double rho, double h);

    // The box round the disc sector a blade `outer` long covers over a step's turn, in the plane
    // across the axis and lined up with the middle of the turn: a ball whose centre is farther
    // than its reach outside it is never touched in the step, so no pass of it ends there. It
    // needs no distance from the pivot. Not usable for turns of half a circle or more.
    struct Sector {
        double x = 1, y = 0; // the middle of the turn, along the two fixed axes
        double highAlong = 0; // the box along that middle, from the pivot
        double across = 0;    // and its half-width across it
        double room = 0;     // for rounding in the exact count
        bool usable = false;
    };
    static Sector SectorOf(double from, double to, double outer);
    // The same, taking the middle of the turn from the cone of that very turn when it has one.
    static Sector SectorOf(double from, double to, double outer, const Cone& cone);
    static bool MayMeet(const Sector& s, double x, double y, double reach) {
        const double grown = reach + s.room;
        const double along = x * s.x + y * s.y, across = y * s.x - x * s.y;
        return !s.usable || (along >= -grown && along <= s.highAlong + grown &&
                             std::fabs(across) <= s.across + grown);
    }
};

} // namespace engine
