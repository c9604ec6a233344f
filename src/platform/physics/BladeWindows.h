#pragma once
// What a knife blade's sweep works out of each ball it could pass, kept from step to step: the
// caps stand still and the blade turns about the same pivot, so a ball's place seen from the
// pivot (its angle, its distance, its half-width) is the same every step, and only the turn
// changes. The balls are sorted by the angle at which a pass of each ends, turning either way,
// so that a step visits only those whose pass may end within its turn.
//
// The physics world fills it (Reset, Add, Sort) from the sweep's keys when what it was taken
// under (the Frame) no longer holds, and checks each ball it is handed exactly as before: the
// search only leaves out balls that no count of that turn could find.

#include "platform/physics/BladeSweep.h"
#include "platform/core/Math.h"

#include "platform/core/StdCompat.h" // std::bit_cast, which the browser build's library lacks
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class SweptBlade;

class BladeWindows {
public:
    // Everything the balls were worked out from besides the turn: the keys (by the number of
    // their sort), the hierarchy and the layers that meet, and the blade as the step reads it.
    struct Frame {
        const SweptBlade* blade = nullptr;
        std::uint64_t keys = 0, structure = 0, meets = 0;
        Vector3 pivot, axis;
        float level = 0, inner = 0, outer = 0, thickness = 0;
        int layer = 0;
        bool trigger = false;
        // Bit for bit, the floats told apart by their bits without a branch for each.
        bool SameAs(const Frame& o) const {
            auto differ = [](float a, float b) { return std::bit_cast<std::uint32_t>(a) ^ std::bit_cast<std::uint32_t>(b); };
            const std::uint32_t floats = differ(pivot.x, o.pivot.x) | differ(pivot.y, o.pivot.y) |
                                         differ(pivot.z, o.pivot.z) | differ(axis.x, o.axis.x) | differ(axis.y, o.axis.y) |
                                         differ(axis.z, o.axis.z) | differ(level, o.level) | differ(inner, o.inner) |
                                         differ(outer, o.outer) | differ(thickness, o.thickness);
            return floats == 0 && blade == o.blade && keys == o.keys && structure == o.structure && meets == o.meets &&
                   layer == o.layer && trigger == o.trigger;
        }
    };
    // A ball the blade can pass (it comes within reach, and it is not inside the blade's reach
    // all the way round), with what the step works out of it.
    struct Ball {
        std::uint32_t key;   // in the sweep
        std::uint32_t index; // the entry
        double x, y, rho, reach, h, angle;
    };

    bool Holds(const Frame& frame) const { return valid_ && frame_.SameAs(frame); }
    // Whether the step before was taken under the same frame; notes this one. Laying the balls
    // out costs a good many steps' walks: keys that change every step are not worth it.
    bool HeldSince(const Frame& frame) {
        const bool held = seen_ && last_.SameAs(frame);
        last_ = frame;
        seen_ = true;
        return held;
    }
    void Reset(const Frame& frame);
    void Add(const Ball& ball);
    void Sort();

    // Adds to `out`, once each and in no set order, every ball a pass of which may end while
    // the blade turns from `from` to `to` (BladeSweep::CountExits), and some near them.
    void Passable(double from, double to, std::vector<const Ball*>& out) const;

private:
    static constexpr double kTwoPi = 6.283185307179586476925;
    // Where the passes end as the angle grows (or falls), sorted, each given three times, a turn
    // apart: a window under a whole turn wide, starting within half a turn of 0, is one run of them.
    struct Marks {
        std::vector<double> at;
        std::vector<std::uint32_t> ball;
        void Clear() {
            at.clear();
            ball.clear();
        }
        void Lay(std::vector<std::pair<double, std::uint32_t>>& marks);
    };

    Frame frame_;
    bool valid_ = false;
    Frame last_; // of the last step that asked HeldSince
    bool seen_ = false;
    std::vector<Ball> balls_;
    std::vector<std::pair<double, std::uint32_t>> up_, down_; // as added
    Marks forward_, backward_;
    std::vector<std::uint32_t> always_; // balls whose marks are not numbers: visited every step
};

} // namespace engine
