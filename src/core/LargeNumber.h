#pragma once
// Money of any size: a double mantissa and a signed 64-bit power of ten. Every value the
// operations hand back is normalised (1 <= |mantissa| < 10, or exactly zero), except that a
// mantissa that is not finite (after a division by zero) is carried along unchanged.
//
// Addition keeps 15 significant digits and drops an operand more than 17 orders of magnitude
// smaller, so adding one coin to a balance of 10^17 changes nothing: the wallet relies on this
// being deterministic, not on it being exact. Arithmetic and comparisons are inline and never
// allocate; they run for every cut and every label refresh.
//
// A plain value type, copied freely; the wallet persists it as its mantissa and exponent.

#include "platform/core/StdCompat.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

class LargeNumber {
public:
    constexpr LargeNumber() = default;
    LargeNumber(int value) : LargeNumber(static_cast<double>(value), 0) {}
    LargeNumber(float value) : LargeNumber(static_cast<double>(value), 0) {}
    LargeNumber(double value) : LargeNumber(value, 0) {}
    // The value mantissa x 10^exponent, normalised.
    LargeNumber(double mantissa, std::int64_t exponent) { *this = Normalized(mantissa, exponent); }

    double Mantissa() const { return mantissa_; }
    std::int64_t Exponent() const { return exponent_; }
    bool IsZero() const { return mantissa_ == 0.0; }
    bool IsFinite() const { return std::isfinite(mantissa_); }

    friend LargeNumber operator+(const LargeNumber& a, const LargeNumber& b);
    friend LargeNumber operator-(const LargeNumber& a, const LargeNumber& b) { return a + (-b); }
    friend LargeNumber operator*(const LargeNumber& a, const LargeNumber& b) {
        return Normalized(a.mantissa_ * b.mantissa_, a.exponent_ + b.exponent_);
    }
    // Division by zero gives a non-finite mantissa, which later operations carry along.
    friend LargeNumber operator/(const LargeNumber& a, const LargeNumber& b) { return a * b.Reciprocal(); }
    LargeNumber operator-() const { return Raw(-mantissa_, exponent_); }
    LargeNumber& operator+=(const LargeNumber& b) { return *this = *this + b; }
    LargeNumber& operator-=(const LargeNumber& b) { return *this = *this - b; }
    LargeNumber& operator*=(const LargeNumber& b) { return *this = *this * b; }
    LargeNumber& operator/=(const LargeNumber& b) { return *this = *this / b; }

    // Ordered as the real numbers they stand for; anything compared with NaN is false.
    friend bool operator<(const LargeNumber& a, const LargeNumber& b);
    friend bool operator>(const LargeNumber& a, const LargeNumber& b) { return b < a; }
    friend bool operator<=(const LargeNumber& a, const LargeNumber& b) { return a < b || a == b; }
    friend bool operator>=(const LargeNumber& a, const LargeNumber& b) { return b <= a; }
    friend bool operator==(const LargeNumber& a, const LargeNumber& b) {
        return a.mantissa_ == b.mantissa_ && a.exponent_ == b.exponent_;
    }

    LargeNumber Reciprocal() const { return Normalized(1.0 / mantissa_, -exponent_); }
    // Nearest integer, halves to the even neighbour; exponents above 16 have no fraction left.
    LargeNumber Round() const {
        if (exponent_ > 16 || !IsFinite()) return *this;
        if (exponent_ <= -2) return LargeNumber();
        return LargeNumber(RoundHalfEven(ToDouble()));
    }
    static LargeNumber Min(const LargeNumber& a, const LargeNumber& b) { return b < a ? b : a; }
    static LargeNumber Max(const LargeNumber& a, const LargeNumber& b) { return a < b ? b : a; }
    // (ln 10 / ln base) x log10(value); base 0 gives NaN. For base 1000 an exact power of 1000
    // lands on or just above its whole number, never below, which the formatter's grouping needs.
    double Log(double base) const;
    double ToDouble() const;

    // Two decimals ("0.00", "9.99", "-1.50"), "." as the point whatever the locale.
    std::string ToFixedString() const;
    // 15 significant digits without exponent for exponents -6..20 ("10.01", "1234"); trailing
    // zeros dropped; other exponents in scientific form ("1.5E+25").
    std::string ToGeneralString() const;
    // The same texts written into buf (no terminator); return the length. buf must hold
    // kTextBufferSize characters. Used by the formatter to build its one string.
    std::size_t WriteFixed(char* buf) const;
    std::size_t WriteGeneral(char* buf) const;
    static constexpr std::size_t kTextBufferSize = 352;

    // Correctly rounded 10^t for t in [kMinPower, kMaxPower].
    static constexpr int kMinPower = -323;
    static constexpr int kMaxPower = 308;
    static double PowerOfTen(int t) { return kPowersOfTen[t - kMinPower]; }

    // Halves to even; exact for every double (the default rounding mode does the work).
    static double RoundHalfEven(double x) {
        constexpr double k = 4503599627370496.0; // 2^52: above it every double is an integer
        const double ax = std::fabs(x);
        if (!(ax < k)) return x;
        return std::copysign((ax + k) - k, x);
    }

    static LargeNumber Normalized(double mantissa, std::int64_t exponent);

private:
    static LargeNumber Raw(double mantissa, std::int64_t exponent) {
        LargeNumber n;
        n.mantissa_ = mantissa;
        n.exponent_ = exponent;
        return n;
    }
    static LargeNumber NormalizedSubnormal(double mantissa, std::int64_t exponent);
    static bool LessSlow(const LargeNumber& a, const LargeNumber& b);

    static const double kPowersOfTen[kMaxPower - kMinPower + 1];

    double mantissa_ = 0.0;
    std::int64_t exponent_ = 0;
};

// The power t is found from the binary exponent and the table rather than from log10, so it never
// misrounds next to a power of ten: t is the largest with 10^t <= |m|, so m / 10^t >= 1, and the
// one rounding that can still reach 10 is a value exactly equal to 1 x 10^(t+1).
inline LargeNumber LargeNumber::Normalized(double m, std::int64_t e) {
    if (m >= 1.0 && m < 10.0) return Raw(m, e);
    const double a = std::fabs(m);
    if (!(a <= std::numeric_limits<double>::max())) return Raw(m, e); // infinity or NaN
    if (a < std::numeric_limits<double>::min()) return NormalizedSubnormal(m, e);
    const int binaryExponent = static_cast<int>(std::bit_cast<std::uint64_t>(a) >> 52) - 1023;
    int t = (binaryExponent * 78913) >> 18; // floor(binaryExponent x log10 2)
    if (a >= PowerOfTen(t + 1)) ++t;
    double r = m / PowerOfTen(t);
    if (std::fabs(r) >= 10.0) {
        r /= 10.0;
        ++t;
    }
    return Raw(r, e + t);
}

inline LargeNumber operator+(const LargeNumber& a, const LargeNumber& b) {
    if (a.mantissa_ == 0.0) return b;
    if (b.mantissa_ == 0.0) return a;
    if (!std::isfinite(a.mantissa_ + b.mantissa_)) return LargeNumber::Raw(a.mantissa_ + b.mantissa_, 0);
    const bool aIsBig = a.exponent_ >= b.exponent_;
    const LargeNumber& big = aIsBig ? a : b;
    const LargeNumber& small = aIsBig ? b : a;
    // Unsigned, so exponents read back from a damaged store cannot overflow the difference.
    const std::uint64_t gap = static_cast<std::uint64_t>(big.exponent_) - static_cast<std::uint64_t>(small.exponent_);
    if (gap > 17) return big;
    const double m = LargeNumber::RoundHalfEven(
        1e14 * big.mantissa_ + 1e14 * small.mantissa_ * LargeNumber::PowerOfTen(-static_cast<int>(gap)));
    // Without cancellation m is a whole number in [1e14, 2e15): its power is 14 or 15, and no
    // whole number below 1e15 divides by 1e14 to 10, so these are what Normalized gives.
    const double am = std::fabs(m);
    if (am >= 1e14 && am < 1e15) return LargeNumber::Raw(m / 1e14, big.exponent_);
    if (am >= 1e15 && am < 1e16) return LargeNumber::Raw(m / 1e15, big.exponent_ + 1);
    return LargeNumber::Normalized(m, big.exponent_ - 14);
}

inline bool operator<(const LargeNumber& a, const LargeNumber& b) {
    // Money is almost always positive and finite: decide that case without branches. A double
    // in (0, 10) has bits in [1, bits of 10), and negatives, zero, infinity and NaN fall outside.
    constexpr std::uint64_t kTen = std::bit_cast<std::uint64_t>(10.0);
    const bool aPlain = std::bit_cast<std::uint64_t>(a.mantissa_) - 1 < kTen - 1;
    const bool bPlain = std::bit_cast<std::uint64_t>(b.mantissa_) - 1 < kTen - 1;
    // For such mantissas the bits order as the values do, so (exponent, bits) is one 128-bit key.
    if (aPlain & bPlain) {
        const auto key = [](const LargeNumber& n) {
            return static_cast<__int128>(n.exponent_) << 64 | std::bit_cast<std::uint64_t>(n.mantissa_);
        };
        return key(a) < key(b);
    }
    return LargeNumber::LessSlow(a, b);
}
