#pragma once
// The physics step's sweep keys laid out as columns (low end, centre, radius, trigger flag), so
// that the keys after one are tested four at a time. Every test is the sweep's own coarse test,
// the same operations in the same order, so the same pairs come out in the same order as one key
// at a time: the overlap of the bounds along the sweep's axis, then the distance between the
// centres against the sum of the radii.
//
// The walk after a key stops at the first key whose low end is past its high end (or is not a
// number), as a walk one at a time over keys sorted by their low ends does.

#include "platform/physics/BladeSweep.h"
#include "platform/physics/Collider.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

class SweepColumns {
public:
    static constexpr std::uint32_t kFree = ~std::uint32_t{0};

    // `count` keys, plus the padding that stops every walk at the end; the keys below `count`
    // keep what they held.
    void Resize(std::size_t count);
    // Room for `count` keys without changing how many there are or what they hold.
    void Reserve(std::size_t count) {
        if (low_.size() < count + kPadding) Grow(count + kPadding);
    }
    std::size_t size() const { return count_; }

    void Set(std::size_t n, float low, float high, const BoundingSphere& b, bool trigger) {
        places().Set(n, low, high, b, trigger);
    }
    // The key of the collider the physics step numbers `index`, spanning its bounds along y: over a
    // late board about half as many keys overlap along y as along x, and each one costs a test.
    void Place(std::size_t n, std::uint32_t index, const BoundingSphere& b, bool trigger) {
        places().Place(n, index, b, trigger);
    }
    bool trigger(std::size_t n) const { return trigger_[n] != 0; }
    std::uint32_t index(std::size_t n) const { return index_[n]; }
    BoundingSphere bounds(std::size_t n) const { return {{x_[n], y_[n], z_[n]}, r_[n]}; }

    // The columns' own pointers, for a loop that writes many keys: held in locals, they are not
    // read again from the vectors after every write.
    struct Places {
        float *low, *high, *x, *y, *z, *r;
        std::int32_t* trigger;
        std::uint32_t* index;
        // One key's values, held aside while others move.
        struct Key {
            float low, high, x, y, z, r;
            std::int32_t trigger;
            std::uint32_t index;
        };
        void Set(std::size_t n, float lowEnd, float highEnd, const BoundingSphere& b, bool isTrigger) const {
            low[n] = lowEnd;
            high[n] = highEnd;
            x[n] = b.center.x;
            y[n] = b.center.y;
            z[n] = b.center.z;
            r[n] = b.radius;
            trigger[n] = isTrigger ? -1 : 0;
        }
        void Place(std::size_t n, std::uint32_t i, const BoundingSphere& b, bool isTrigger) const {
            Set(n, b.center.y - b.radius, b.center.y + b.radius, b, isTrigger);
            index[n] = i;
        }
        Key Get(std::size_t n) const { return {low[n], high[n], x[n], y[n], z[n], r[n], trigger[n], index[n]}; }
        // Field by field, as every write here: no key is built whole and copied.
        void Put(std::size_t n, const Key& k) const {
            low[n] = k.low;
            high[n] = k.high;
            x[n] = k.x;
            y[n] = k.y;
            z[n] = k.z;
            r[n] = k.r;
            trigger[n] = k.trigger;
            index[n] = k.index;
        }
        void Copy(std::size_t to, std::size_t from) const { Put(to, Get(from)); }
    };
    // Good until the room changes.
    Places places() {
        return {low_.data(), high_.data(), x_.data(), y_.data(), z_.data(), r_.data(), trigger_.data(), index_.data()};
    }

    // The first `count` places hold nothing until placed again.
    void Free(std::size_t count) {
        std::uint32_t* const index = index_.data();
        for (std::size_t n = 0; n < count; ++n) index[n] = kFree;
    }
    // Closes up the free places among the first `count`, keeping the others in order; answers how
    // many are left.
    std::size_t CloseUp(std::size_t count);
    // Puts the first `count` keys in the order of their low ends, keeping equal ones in their
    // order; answers whether any moved.
    bool SortByLow(std::size_t count);

    // Calls near(m), in order, for every key m after n whose bounds are not apart from n's;
    // only the triggers among them when `triggersOnly`.
    template <class F> void ForEachNear(std::size_t n, bool triggersOnly, F&& near) const {
        // Two loops, each with its own test, rather than one asking every round.
        if (triggersOnly) ForEachNearOf<true>(n, near);
        else ForEachNearOf<false>(n, near);
    }

    // Calls meets(m), in order, for every one of the first `count` keys (only the triggers when
    // `triggersOnly`) that a blade's step may meet: its centre, less `pivot`, taken along `u` and
    // `v` as floats, then held against the sector as BladeSweep::MayMeet does, with the key's radius
    // and the blade's `thickness` as its reach. A sector that is not usable meets every key.
    template <class F>
    void ForEachInSector(std::size_t count, Vector3 pivot, Vector3 u, Vector3 v, double thickness,
                         const BladeSweep::Sector& s, bool triggersOnly, F&& meets) const;

    // The same test, a group of four keys at a time: Group(first), for a `first` that is a
    // multiple of four, gives a bit for each of the four keys from it that ForEachInSector would
    // meet if the count and the trigger flags let it. One key is answered from its own group,
    // as the walk answers it (the keys of a group are turned away together, or tested one by one).
    class SectorTest {
    public:
        SectorTest(const SweepColumns& columns, Vector3 pivot, Vector3 u, Vector3 v, double thickness,
                   const BladeSweep::Sector& s);
        int Group(std::size_t first) const;
        bool MayMeet(std::size_t n) const {
            return !usable_ || (Group(n & ~std::size_t{3}) >> (n & 3) & 1) != 0;
        }
        bool usable() const { return usable_; }

    private:
        const SweepColumns& columns_;
        bool usable_;
#if defined(__SSE2__)
        __m128 cx_, cy_, cz_, ux_, uy_, uz_, vx_, vy_, vz_;
        __m128d sx_, sy_, thick_, room_, highAlong_, across_;
        bool rough_;
        __m128 fsx_, fsy_, fgrow_, fhigh_, facross_;
#else
        Vector3 pivot_, u_, v_;
        double thickness_;
        BladeSweep::Sector sector_;
#endif
    };

private:
    template <bool kTriggersOnly, class F> void ForEachNearOf(std::size_t n, F& near) const;
    static constexpr std::size_t kPadding = 4; // a four-wide read from the last key stays inside
    void Grow(std::size_t size);

    std::vector<float> low_, high_, x_, y_, z_, r_;
    std::vector<std::int32_t> trigger_;
    std::vector<std::uint32_t> index_;
    std::size_t count_ = 0;
};

#if defined(__SSE2__)
template <bool kTriggersOnly, class F> void SweepColumns::ForEachNearOf(std::size_t n, F& near) const {
    const __m128 high = _mm_set1_ps(high_[n]);
    const __m128 px = _mm_set1_ps(x_[n]), py = _mm_set1_ps(y_[n]), pz = _mm_set1_ps(z_[n]);
    const __m128 pr = _mm_set1_ps(r_[n]);
    for (std::size_t m = n + 1;; m += 4) {
        // The lanes before the first one past n's high end are in reach along the axis.
        const int along = _mm_movemask_ps(_mm_cmple_ps(_mm_loadu_ps(&low_[m]), high));
        const int lanes = ((along + 1) & ~along) - 1; // below the lowest lane that is out
        const __m128 dx = _mm_sub_ps(px, _mm_loadu_ps(&x_[m]));
        const __m128 dy = _mm_sub_ps(py, _mm_loadu_ps(&y_[m]));
        const __m128 dz = _mm_sub_ps(pz, _mm_loadu_ps(&z_[m]));
        const __m128 reach = _mm_add_ps(pr, _mm_loadu_ps(&r_[m]));
        const __m128 d2 = _mm_add_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)), _mm_mul_ps(dz, dz));
        int close = ~_mm_movemask_ps(_mm_cmpgt_ps(d2, _mm_mul_ps(reach, reach))) & lanes;
        if constexpr (kTriggersOnly)
            close &= _mm_movemask_ps(_mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&trigger_[m]))));
        for (; close; close &= close - 1) near(m + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(close))));
        if (lanes != 0xF) return;
    }
}

inline SweepColumns::SectorTest::SectorTest(const SweepColumns& columns, Vector3 pivot, Vector3 u, Vector3 v,
                                            double thickness, const BladeSweep::Sector& s)
    : columns_(columns), usable_(s.usable) {
    cx_ = _mm_set1_ps(pivot.x), cy_ = _mm_set1_ps(pivot.y), cz_ = _mm_set1_ps(pivot.z);
    ux_ = _mm_set1_ps(u.x), uy_ = _mm_set1_ps(u.y), uz_ = _mm_set1_ps(u.z);
    vx_ = _mm_set1_ps(v.x), vy_ = _mm_set1_ps(v.y), vz_ = _mm_set1_ps(v.z);
    sx_ = _mm_set1_pd(s.x), sy_ = _mm_set1_pd(s.y), thick_ = _mm_set1_pd(thickness);
    room_ = _mm_set1_pd(s.room), highAlong_ = _mm_set1_pd(s.highAlong), across_ = _mm_set1_pd(s.across);
    // Most keys are far outside the box: a test in floats, with room many times what it can be
    // out by against the test in doubles, turns them away first. Boxes too large for floats skip it.
    rough_ = s.highAlong + s.across + thickness + s.room < 1e30;
    fsx_ = _mm_set1_ps(static_cast<float>(s.x)), fsy_ = _mm_set1_ps(static_cast<float>(s.y));
    fgrow_ = _mm_set1_ps(static_cast<float>(thickness + s.room));
    fhigh_ = _mm_set1_ps(static_cast<float>(s.highAlong)), facross_ = _mm_set1_ps(static_cast<float>(s.across));
}

[[gnu::always_inline]] inline int SweepColumns::SectorTest::Group(std::size_t m) const {
    const SweepColumns& c = columns_;
    const __m128d sign = _mm_set1_pd(-0.0);
    const __m128 slack = _mm_set1_ps(1e-5f), floor = _mm_set1_ps(1e-30f), fsign = _mm_set1_ps(-0.0f);
    const __m128 rx = _mm_sub_ps(_mm_loadu_ps(&c.x_[m]), cx_);
    const __m128 ry = _mm_sub_ps(_mm_loadu_ps(&c.y_[m]), cy_);
    const __m128 rz = _mm_sub_ps(_mm_loadu_ps(&c.z_[m]), cz_);
    const __m128 x4 = _mm_add_ps(_mm_add_ps(_mm_mul_ps(rx, ux_), _mm_mul_ps(ry, uy_)), _mm_mul_ps(rz, uz_));
    const __m128 y4 = _mm_add_ps(_mm_add_ps(_mm_mul_ps(rx, vx_), _mm_mul_ps(ry, vy_)), _mm_mul_ps(rz, vz_));
    const __m128 r4 = _mm_loadu_ps(&c.r_[m]);
    if (rough_) {
        const __m128 grown = _mm_add_ps(r4, fgrow_);
        const __m128 size = _mm_add_ps(_mm_add_ps(_mm_andnot_ps(fsign, x4), _mm_andnot_ps(fsign, y4)),
                                       _mm_add_ps(_mm_andnot_ps(fsign, grown), _mm_add_ps(fhigh_, facross_)));
        const __m128 reach = _mm_add_ps(grown, _mm_add_ps(_mm_mul_ps(size, slack), floor));
        const __m128 along = _mm_add_ps(_mm_mul_ps(x4, fsx_), _mm_mul_ps(y4, fsy_));
        const __m128 side = _mm_andnot_ps(fsign, _mm_sub_ps(_mm_mul_ps(y4, fsx_), _mm_mul_ps(x4, fsy_)));
        __m128 maybe = _mm_and_ps(_mm_cmpge_ps(along, _mm_xor_ps(reach, fsign)), _mm_cmple_ps(along, _mm_add_ps(fhigh_, reach)));
        maybe = _mm_and_ps(maybe, _mm_cmple_ps(side, _mm_add_ps(facross_, reach)));
        if (_mm_movemask_ps(maybe) == 0) return 0;
    }
    int in = 0;
    for (int half = 0; half < 2; ++half) {
        const __m128d x = _mm_cvtps_pd(half ? _mm_movehl_ps(x4, x4) : x4);
        const __m128d y = _mm_cvtps_pd(half ? _mm_movehl_ps(y4, y4) : y4);
        const __m128d r = _mm_cvtps_pd(half ? _mm_movehl_ps(r4, r4) : r4);
        const __m128d grown = _mm_add_pd(_mm_add_pd(r, thick_), room_);
        const __m128d along = _mm_add_pd(_mm_mul_pd(x, sx_), _mm_mul_pd(y, sy_));
        const __m128d side = _mm_andnot_pd(sign, _mm_sub_pd(_mm_mul_pd(y, sx_), _mm_mul_pd(x, sy_)));
        __m128d ok = _mm_and_pd(_mm_cmpge_pd(along, _mm_xor_pd(grown, sign)),
                                _mm_cmple_pd(along, _mm_add_pd(highAlong_, grown)));
        ok = _mm_and_pd(ok, _mm_cmple_pd(side, _mm_add_pd(across_, grown)));
        in |= _mm_movemask_pd(ok) << (2 * half);
    }
    return in;
}

template <class F>
void SweepColumns::ForEachInSector(std::size_t count, Vector3 pivot, Vector3 u, Vector3 v, double thickness,
                                   const BladeSweep::Sector& s, bool triggersOnly, F&& meets) const {
    if (!s.usable) {
        for (std::size_t m = 0; m < count; ++m)
            if (!triggersOnly || trigger_[m]) meets(m);
        return;
    }
    const SectorTest test(*this, pivot, u, v, thickness, s);
    for (std::size_t m = 0; m < count; m += 4) {
        int in = test.Group(m);
        if (in == 0) continue;
        if (count - m < 4) in &= (1 << (count - m)) - 1;
        if (triggersOnly)
            in &= _mm_movemask_ps(_mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&trigger_[m]))));
        for (; in; in &= in - 1) meets(m + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(in))));
    }
}
#else
template <bool kTriggersOnly, class F> void SweepColumns::ForEachNearOf(std::size_t n, F& near) const {
    for (std::size_t m = n + 1; low_[m] <= high_[n]; ++m) {
        if (kTriggersOnly && !trigger_[m]) continue;
        const float dx = x_[n] - x_[m], dy = y_[n] - y_[m], dz = z_[n] - z_[m], reach = r_[n] + r_[m];
        if (!(dx * dx + dy * dy + dz * dz > reach * reach)) near(m);
    }
}

inline SweepColumns::SectorTest::SectorTest(const SweepColumns& columns, Vector3 pivot, Vector3 u, Vector3 v,
                                            double thickness, const BladeSweep::Sector& s)
    : columns_(columns), usable_(s.usable), pivot_(pivot), u_(u), v_(v), thickness_(thickness), sector_(s) {}

inline int SweepColumns::SectorTest::Group(std::size_t first) const {
    int in = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        const std::size_t m = first + k;
        const Vector3 rel = Vector3{columns_.x_[m], columns_.y_[m], columns_.z_[m]} - pivot_;
        if (BladeSweep::MayMeet(sector_, Vector3::Dot(rel, u_), Vector3::Dot(rel, v_), double(columns_.r_[m]) + thickness_))
            in |= 1 << k;
    }
    return in;
}

template <class F>
void SweepColumns::ForEachInSector(std::size_t count, Vector3 pivot, Vector3 u, Vector3 v, double thickness,
                                   const BladeSweep::Sector& s, bool triggersOnly, F&& meets) const {
    for (std::size_t m = 0; m < count; ++m) {
        if (triggersOnly && !trigger_[m]) continue;
        const Vector3 rel = Vector3{x_[m], y_[m], z_[m]} - pivot;
        if (BladeSweep::MayMeet(s, Vector3::Dot(rel, u), Vector3::Dot(rel, v), double(r_[m]) + thickness)) meets(m);
    }
}
#endif

} // namespace engine
