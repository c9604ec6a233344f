#pragma once
// Equal steps of a body that moves without turning (see Rigidbody::IntegrateAll), as Speed and
// Place run them: the velocity, the angular velocity and the position, value for value. What a
// step adds or scales by is the same every step, so it is worked out once. Both the replay of a
// fall put off and the look for the step at which it drops below a height run here, so that the
// two take the very same operations.

#include "platform/core/Math.h"

#include "platform/core/StdCompat.h" // std::bit_cast, which the browser build's library lacks
#include <cstdint>
#include <limits>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

class FallSteps {
public:
    struct Body {
        Vector3 velocity, angularVelocity, position;
    };
    struct Forces {
        Vector3 accel, torque; // as accelerations: the pending ones, gravity included
        float drag, angularDrag;
    };

    FallSteps(const Body& from, const Forces& f, float dt) : drags_(f.drag > 0), turnDrags_(f.angularDrag > 0) {
        const Vector3 push = f.accel * dt, twist = f.torque * dt;
        const float slow = 1.0f / (1.0f + f.drag * dt), turnSlow = 1.0f / (1.0f + f.angularDrag * dt);
        pushY_ = push.y;
        slowS_ = slow;
        turnSlowS_ = turnSlow;
        // Bit for bit a zero of plus sign: adding it to anything but minus zero changes nothing.
        noTwist_ = (std::bit_cast<std::uint32_t>(twist.x) | std::bit_cast<std::uint32_t>(twist.y) |
                    std::bit_cast<std::uint32_t>(twist.z)) == 0;
#if defined(__SSE2__)
        v_ = LoadLanes(from.velocity);
        w_ = LoadLanes(from.angularVelocity);
        p_ = LoadLanes(from.position);
        push_ = LoadLanes(push);
        twist_ = LoadLanes(twist);
        dt_ = _mm_set1_ps(dt);
        slow_ = _mm_set1_ps(slow);
        turnSlow_ = _mm_set1_ps(turnSlow);
#else
        s_ = from;
        push_ = push;
        twist_ = twist;
        dt_ = dt;
        slow_ = slow;
        turnSlow_ = turnSlow;
#endif
    }

    // `count` steps.
    void Run(std::uint64_t count) {
        Pick([&](auto drags, auto turnDrags) {
            for (std::uint64_t i = 0; i < count; ++i) Step<decltype(drags)::value, decltype(turnDrags)::value, true>();
        });
    }

    // Steps until the height is below `level` (not a step when it is already), at most `most`
    // steps: the steps taken.
    std::uint64_t RunUntilBelow(float level, std::uint64_t most) {
        if (HeightBelow(level) || most == 0) return 0;
        std::uint64_t k = 0;
        Pick([&](auto drags, auto turnDrags) {
            constexpr bool kDrags = decltype(drags)::value, kTurnDrags = decltype(turnDrags)::value;
            if (!Falls()) {
                while (k < most) {
                    Step<kDrags, kTurnDrags, true>();
                    ++k;
                    if (HeightBelow(level)) break;
                }
                return;
            }
            Step<kDrags, kTurnDrags, true>();
            k = HeightBelow(level) ? 1 : 1 + UntilBelowFalling<kDrags, kTurnDrags>(level, most - 1);
        });
        return k;
    }

    Body Now() const {
#if defined(__SSE2__)
        alignas(16) float out[3][4];
        _mm_store_ps(out[0], v_);
        _mm_store_ps(out[1], w_);
        _mm_store_ps(out[2], p_);
        return {{out[0][0], out[0][1], out[0][2]}, {out[1][0], out[1][1], out[1][2]}, {out[2][0], out[2][1], out[2][2]}};
#else
        return s_;
#endif
    }

private:
    template <class F> void Pick(F&& f) {
        if (drags_) {
            if (turnDrags_) f(std::true_type{}, std::true_type{});
            else f(std::true_type{}, std::false_type{});
        } else if (turnDrags_) {
            f(std::false_type{}, std::true_type{});
        } else {
            f(std::false_type{}, std::false_type{});
        }
    }

    // The common fall, a spin slowing down and no push of its own (the pieces'), is looked at
    // the cheap way: a vertical speed that is down (or comes down) stays so, so the height
    // climbs, then drops, and is below a level at the end of some steps when it was at one of
    // them; and once the first step has added the twist, which is nothing, adding it again
    // changes no bit: a slowed spin loses no sign, as long as a step keeps more than half of it.
    bool Falls() const { return pushY_ <= 0 && (!drags_ || slowS_ > 0) && noTwist_ && (!turnDrags_ || turnSlowS_ > 0.5f); }

    template <bool kDrags, bool kTurnDrags, bool kTwists> [[gnu::always_inline]] void Step() {
#if defined(__SSE2__)
        v_ = _mm_add_ps(v_, push_);
        if constexpr (kTwists) w_ = _mm_add_ps(w_, twist_);
        if constexpr (kDrags) v_ = _mm_mul_ps(v_, slow_);
        if constexpr (kTurnDrags) w_ = _mm_mul_ps(w_, turnSlow_);
        p_ = _mm_add_ps(p_, _mm_mul_ps(v_, dt_));
#else
        s_.velocity += push_;
        if constexpr (kTwists) s_.angularVelocity += twist_;
        if constexpr (kDrags) s_.velocity = s_.velocity * slow_;
        if constexpr (kTurnDrags) s_.angularVelocity = s_.angularVelocity * turnSlow_;
        s_.position = s_.position + s_.velocity * dt_;
#endif
    }

#if defined(__SSE2__)
    // The height lane of `p` against `level`, as `<` tells (false for a height that is not a number).
    static bool Below(__m128 p, __m128 level) { return (_mm_movemask_ps(_mm_cmplt_ps(p, level)) & 2) != 0; }
    bool HeightBelow(float level) const { return Below(p_, _mm_set1_ps(level)); }

    // See Falls: a block of steps at a time, looking only at the height at its end; the block in
    // which the height drops below is stepped again from its start, a step at a time.
    template <bool kDrags, bool kTurnDrags> std::uint64_t UntilBelowFalling(float level, std::uint64_t most) {
        constexpr std::uint64_t kBlock = 16;
        const __m128 levelV = _mm_set1_ps(level);
        std::uint64_t k = 0;
        while (most - k >= kBlock) {
            const __m128 v = v_, w = w_, p = p_;
            for (std::uint64_t i = 0; i < kBlock; ++i) Step<kDrags, kTurnDrags, false>();
            if (Below(p_, levelV)) {
                v_ = v;
                w_ = w;
                p_ = p;
                break;
            }
            k += kBlock;
        }
        while (k < most) {
            Step<kDrags, kTurnDrags, false>();
            ++k;
            if (Below(p_, levelV)) break;
        }
        return k;
    }

    __m128 v_, w_, p_, push_, twist_, dt_, slow_, turnSlow_;
#else
    bool HeightBelow(float level) const { return s_.position.y < level; }
    template <bool kDrags, bool kTurnDrags> std::uint64_t UntilBelowFalling(float level, std::uint64_t most) {
        std::uint64_t k = 0;
        while (k < most) {
            Step<kDrags, kTurnDrags, false>();
            ++k;
            if (HeightBelow(level)) break;
        }
        return k;
    }

    Body s_;
    Vector3 push_, twist_;
    float dt_, slow_, turnSlow_;
#endif
    float pushY_, slowS_, turnSlowS_;
    bool noTwist_;
    bool drags_, turnDrags_;
};

} // namespace engine
