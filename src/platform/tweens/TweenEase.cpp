/*
 * Works out eased progress with plain functions that keep no state. Curve settles both ends first,
 * so the formulas below it deal with t strictly between 0 and 1. Ease-out shapes are mostly the
 * ease-in ones turned about the centre, 1 - f(1 - t), and the in-out ones join a half-size copy of
 * each at t = 0.5.
 */
#include "platform/tweens/TweenEase.h"

#include "platform/core/Math.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kBack = 1.70158f;
// Larger than kBack because InOutBack halves its result: the curve dips to about -0.2 before
// halving, so -0.1 remains, the same dip as InBack has.
constexpr float kBackInOut = kBack * 1.525f;

float OutBounce(float t) {
    // n is d squared, so the first arc reaches 1 at t = 1/d. Later arcs are the same parabola
    // shifted to bottom out at 0.75, 0.9375 and 0.984375. For t = 0.5 the second arc applies: t
    // becomes -0.04545 and the result is 0.015625 + 0.75 = 0.765625.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Power(float t, int p) {
    float r = t;
    for (int i = 1; i < p; ++i) r *= t;
    return r;
}
float InPow(float t, int p) { return Power(t, p); }
float OutPow(float t, int p) { return 1 - Power(1 - t, p); }
float InOutPow(float t, int p) {
    // Both halves meet at 0.5. With p = 2, t = 0.75 gives 1 - 0.5 * 0.5 * 0.5 = 0.875.
    return t < 0.5f ? Power(2 * t, p) * 0.5f : 1 - Power(2 - 2 * t, p) * 0.5f;
}

float Elastic(float t) { // ease-in elastic
    constexpr float c = 2 * kPi / 3;
    // The offset 10.75 puts the sine at -1 when t = 1, so the swing ends on 1. One swing takes 0.3
    // of t.
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c);
}
} // namespace

float TweenEase::Curve(Ease ease, float t) {
    // Exact endpoints for every curve: a tween that completes sits exactly on its end value.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
    case Ease::Unset:
    case Ease::Linear:
    case Ease::Count: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi * 0.5f);
    case Ease::OutSine: return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) * 0.5f;
    case Ease::InQuad: return InPow(t, 2);
    case Ease::OutQuad: return OutPow(t, 2);
    case Ease::InOutQuad: return InOutPow(t, 2);
    case Ease::InCubic: return InPow(t, 3);
    case Ease::OutCubic: return OutPow(t, 3);
    case Ease::InOutCubic: return InOutPow(t, 3);
    case Ease::InQuart: return InPow(t, 4);
    case Ease::OutQuart: return OutPow(t, 4);
    case Ease::InOutQuart: return InOutPow(t, 4);
    case Ease::InQuint: return InPow(t, 5);
    case Ease::OutQuint: return OutPow(t, 5);
    case Ease::InOutQuint: return InOutPow(t, 5);
    // Near t = 0 this tends to 2^-10, about 0.001, and not to 0; the endpoint test above closes
    // that gap.
    case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) * 0.5f : (2 - std::pow(2.0f, -20 * t + 10)) * 0.5f;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        // Splitting at 0.5 keeps both square roots real: 2t stays below 1 in the first half, and
        // 2t - 2 lies between -1 and 0 in the second.
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) * 0.5f
                        : (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1) * 0.5f;
    case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: {
        // u runs from -1 to 0, and the value passes 1 on the way: at t = 0.5 it is already about
        // 1.088.
        float u = t - 1;
        return 1 + u * u * ((kBack + 1) * u + kBack);
    }
    case Ease::InOutBack: {
        float u = 2 * t;
        if (u < 1) return u * u * ((kBackInOut + 1) * u - kBackInOut) * 0.5f;
        u -= 2;
        return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) * 0.5f;
    }
    case Ease::InElastic: return Elastic(t);
    case Ease::OutElastic: return 1 - Elastic(1 - t);
    case Ease::InOutElastic: return t < 0.5f ? Elastic(2 * t) * 0.5f : 1 - Elastic(2 - 2 * t) * 0.5f;
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) * 0.5f : (1 + OutBounce(2 * t - 1)) * 0.5f;
    }
    // Reached only by a value outside the enum, which then moves linearly.
    return t;
}

const char* TweenEase::Name(Ease ease) {
    static const char* const names[] = {
        "Unset",     "Linear",     "InSine",      "OutSine",   "InOutSine",  "InQuad",       "OutQuad",
        "InOutQuad", "InCubic",    "OutCubic",    "InOutCubic", "InQuart",   "OutQuart",     "InOutQuart",
        "InQuint",   "OutQuint",   "InOutQuint",  "InExpo",    "OutExpo",    "InOutExpo",    "InCirc",
        "OutCirc",   "InOutCirc",  "InBack",      "OutBack",   "InOutBack",  "InElastic",    "OutElastic",
        "InOutElastic", "InBounce", "OutBounce",  "InOutBounce"};
    // Catches a curve added without its name, but not two names swapped: the order must follow the
    // enum by hand.
    static_assert(sizeof(names) / sizeof(names[0]) == static_cast<int>(Ease::Count));
    int i = static_cast<int>(ease);
    return i >= 0 && i < static_cast<int>(Ease::Count) ? names[i] : "?";
}

} // namespace engine
