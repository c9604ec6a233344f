#pragma once
// The lengths of the physics steps (and the gravity of each) since the oldest body whose steps
// are put off was last brought up to date, kept as runs of equal steps: a run is one entry
// however long it lasts, as the step rarely changes. Steps are numbered from 1 on; a body notes
// the number it stands at and replays the steps after it.

#include "platform/core/Math.h"

#include "platform/core/StdCompat.h" // std::bit_cast, which the browser build's library lacks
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
    // The first of the latest steps that were all as long, under the same gravity: what is
    // worked out at one of them for steps like it holds while this stays at or before it.
    std::uint64_t steadyFrom() const { return steadyFrom_; }

    // Counts a step; notes it only when `keep` (some body will replay it), and starts afresh
    // otherwise, keeping its room.
    void Note(float dt, const Vector3& gravity, bool keep) {
        ++count_;
        if (!Same(dt, lastDt_) || !Same(gravity, lastGravity_) || count_ == 1) steadyFrom_ = count_;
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

    // Runs kept: one more each time the step changes while some body replays them.
    std::size_t runCount() const { return runs_.size(); }
    // Forgets the runs, once every body stands at the latest step.
    void Forget() { runs_.clear(); }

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
    std::uint64_t steadyFrom_ = 0;
    float lastDt_ = 0;
    Vector3 lastGravity_;
};

} // namespace engine
