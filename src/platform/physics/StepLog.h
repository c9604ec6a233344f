#pragma once
// The lengths of the physics steps (and the gravity of each) since the oldest body whose steps
// are put off was last brought up to date, kept as runs of equal steps: a run is one entry
// however long it lasts, as the step rarely changes. Steps are numbered from 1 on; a body notes
// the number it stands at and replays the steps after it.

#include "platform/core/Math.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace engine {

class StepLog {
public:
    struct Run {
        float dt;
        Vector3 gravity;
        std::uint64_t first, last; // the steps of the run
    };

    std::uint64_t last() const { return count_; }
    // The latest step's length and gravity, noted or not.
    float lastDt() const { return lastDt_; }
    const Vector3& lastGravity() const { return lastGravity_; }
    // Every step after `from` (none, or all noted) was `dt` long under `gravity`.
    bool SteadySince(std::uint64_t from, float dt, const Vector3& gravity) const {
        if (count_ == from) return true;
        if (runs_.empty()) return false;
        const Run& r = runs_.back();
        return r.first <= from + 1 && Same(r.dt, dt) && Same(r.gravity, gravity);
    }

    // Counts a step; notes it only when `keep` (some body will replay it), and starts afresh
    // otherwise, keeping its room.
    void Note(float dt, const Vector3& gravity, bool keep) {
        ++count_;
        lastDt_ = dt;
        lastGravity_ = gravity;
        if (!keep) {
            runs_.clear();
            return;
        }
        if (!runs_.empty()) {
            Run& r = runs_.back();
            if (r.last + 1 == count_ && Same(r.dt, dt) && Same(r.gravity, gravity)) {
                r.last = count_;
                return;
            }
        }
        runs_.push_back({dt, gravity, count_, count_});
    }

    // Calls f(dt, gravity, count) for the steps after `from` up to the latest, a run at a time,
    // in order.
    template <class F> void ForEachRunAfter(std::uint64_t from, F&& f) const {
        for (const Run& r : runs_) {
            if (r.last <= from) continue;
            f(r.dt, r.gravity, r.last - std::max(r.first, from + 1) + 1);
        }
    }

private:
    static bool Same(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
    static bool Same(const Vector3& a, const Vector3& b) { return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z); }

    std::vector<Run> runs_;
    std::uint64_t count_ = 0;
    float lastDt_ = 0;
    Vector3 lastGravity_;
};

} // namespace engine
