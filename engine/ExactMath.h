// The engine's fast transcendental functions, each bit for bit the reference
// maths of FloatMath.h (the library function evaluated in double and rounded to
// float once), only faster. A fast double evaluation, accurate to a few double
// ulps, decides every float it can prove: one whose double lies farther than
// tieMargin ulps from a point half-way between two floats (and in the normal
// float range) rounds as the library's would. The rare rest, and arguments out of
// the fast ranges, go to the library. So no engine result depends on a fast
// approximation, and the tests compare against the library bit for bit.
//
// ExactMathBatch.h holds the same functions over arrays. Pure functions; any
// thread, no allocation.
#pragma once

#include "engine/ExactMathTables.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace t617::exactmath
{
// Double ulps around a float tie within which a fast result is not trusted: far
// above the error of every fast evaluation here (at most 30 ulps, tanh's).
inline constexpr uint64_t tieMargin = 1024;

// True when a double lies within `margin` double ulps of a point half-way
// between two floats, where an error that small could change its rounding.
inline bool nearFloatTie (double x, uint64_t margin) noexcept
{
    uint64_t bits;
    std::memcpy (&bits, &x, sizeof bits);
    const uint64_t dropped = bits & 0x1FFFFFFFu; // the 29 bits a float drops
    return dropped - (0x10000000u - margin) <= 2 * margin;
}

// True when a fast double result, within a few ulps of the exact value, rounds
// to the float the library's double would: away from ties, and a normal float
// (below 2^-126 a float drops more than 29 bits).
inline bool roundsSurely (double y) noexcept
{
    return std::abs (y) >= 0x1p-126 && ! nearFloatTie (y, tieMargin);
}

//==============================================================================
// Fast double evaluations. Each is accurate to a few ulps of a double;
// FloatMathTest measures them against an extended-precision reference.
namespace detail
{
inline double bitsToDouble (uint64_t b) noexcept
{
    double d;
    std::memcpy (&d, &b, sizeof d);
    return d;
}

inline uint64_t doubleToBits (double d) noexcept
{
    uint64_t b;
    std::memcpy (&b, &d, sizeof b);
    return b;
}

// 2^(k/64) for an integer k with |k| < 64 x 1000: table entry times a power of two.
inline double exp2Scaled (int64_t k, double q) noexcept
{
    const double t = exp2Table[k & 63];
    const double scale = bitsToDouble ((uint64_t) ((k >> 6) + 1023) << 52);
    return (t + t * q) * scale; // t (1 + q) as t + t q, then an exact scaling
}

// The constants of the fast functions (shared with their vector versions).
constexpr double shifter = 6755399441055744.0; // 1.5 x 2^52: x + shifter - shifter rounds x
// 2^r - 1: ln^n 2 / n!
constexpr double e1 = 0.6931471805599453094, e2 = 0.2402265069591007123, e3 = 0.0555041086648215800,
                 e4 = 0.0096181291076284772, e5 = 0.0013333558146428443, e6 = 0.0001540353039338161;
// sin and cos on [-pi/4, pi/4]: the classic minimax polynomials of fdlibm,
// better than one ulp there.
constexpr double s1 = -1.66666666666666324348e-01, s2 = 8.33333333332248946124e-03,
                 s3 = -1.98412698298579493134e-04, s4 = 2.75573137070700676789e-06,
                 s5 = -2.50507602534068634195e-08, s6 = 1.58969099521155010221e-10;
constexpr double c1 = 4.16666666666666019037e-02, c2 = -1.38888888888741095749e-03,
                 c3 = 2.48015872894767294178e-05, c4 = -2.75573143513906633035e-07,
                 c5 = 2.08757232129817482790e-09, c6 = -1.13596475577881948265e-11;
constexpr double cosSmall = 0x1.33333p-2;                // about 0.3
constexpr double cosLarge = 0.78125;
constexpr double cosLargeQx = 0.28125;
constexpr uint64_t quarterBits = 0x0020000000000000ull;  // 2 in the exponent field: divides by 4
constexpr uint64_t highWordMask = 0xffffffff00000000ull;
// x = k pi/2 + r
constexpr double invHalfPi = 6.36619772367581382433e-01;
constexpr double halfPi1 = 1.57079632673412561417e+00;  // first 33 bits of pi/2
constexpr double halfPi1t = 6.07710050650619224932e-11; // pi/2 - halfPi1
constexpr double lostLimit = 0x1p-12;                   // below this (k != 0) the reduction lost too much
constexpr double exp2Limit = 1000.0, trigLimit = 1024.0;

// Round to the nearest integer (ties to even) for |x| < 2^51, without a call.
inline double roundToIntegral (double x) noexcept { return (x + shifter) - shifter; }

// 2^r - 1 for |r| <= 1/128 (Taylor series of e^(r ln 2) to degree 6).
inline double exp2MinusOneSmall (double r) noexcept
{
    return r * (e1 + r * (e2 + r * (e3 + r * (e4 + r * (e5 + r * e6)))));
}

// e^r - 1 for |r| <= ln 2 / 128 (Taylor series to degree 6).
inline double expMinusOneSmall (double r) noexcept
{
    return r * (1.0 + r * (1.0 / 2.0 + r * (1.0 / 6.0 + r * (1.0 / 24.0 + r * (1.0 / 120.0 + r * (1.0 / 720.0))))));
}

// Sine and cosine kernels on [-pi/4, pi/4].
inline double sinKernel (double x) noexcept
{
    const double z = x * x;
    const double v = z * x;
    const double r = s2 + z * (s3 + z * (s4 + z * (s5 + z * s6)));
    return x + v * (s1 + z * r);
}

inline double cosKernel (double x) noexcept
{
    const double z = x * x;
    const double r = z * (c1 + z * (c2 + z * (c3 + z * (c4 + z * (c5 + z * c6)))));
    const double ax = std::abs (x);
    if (ax < cosSmall)
        return 1.0 - (0.5 * z - z * r);
    // 1 - z/2 as (1 - qx) - (z/2 - qx): qx, a quarter of |x| cut to a short
    // mantissa (0.28125 above 0.78125), makes 1 - qx exact.
    const double qx = ax > cosLarge ? cosLargeQx : bitsToDouble ((doubleToBits (ax) - quarterBits) & highWordMask);
    const double hz = 0.5 * z - qx;
    const double a = 1.0 - qx;
    return a - (hz - z * r);
}

// x = k pi/2 + r with |r| <= about pi/4, for 0 < |x| < 1024. Returns false when
// the reduction would lose accuracy (r tiny next to a multiple of pi/2).
inline bool reduceHalfPi (double x, int& k, double& r) noexcept
{
    const double kd = roundToIntegral (x * invHalfPi);
    k = (int) kd;
    r = (x - kd * halfPi1) - kd * halfPi1t; // kd x halfPi1 and the first difference are exact
    return k == 0 || std::abs (r) >= lostLimit;
}
} // namespace detail

// 2^x in double precision.
inline double exp2Fast (double x) noexcept
{
    if (! (std::abs (x) < detail::exp2Limit))
        return std::exp2 (x);
    const double kd = detail::roundToIntegral (x * 64.0);
    const double r = x - kd * (1.0 / 64.0); // exact
    return detail::exp2Scaled ((int64_t) kd, detail::exp2MinusOneSmall (r));
}

// e^x in double precision.
inline double expFast (double x) noexcept
{
    if (! (std::abs (x) < 700.0))
        return std::exp (x);
    constexpr double invLn2Over64 = 92.332482616893656877; // 64 / ln 2
    constexpr double ln2Over64Hi = 6.93147180369123816490e-01 / 64.0; // 32 significant bits
    constexpr double ln2Over64Lo = 1.90821492927058770002e-10 / 64.0;
    const double kd = detail::roundToIntegral (x * invLn2Over64);
    const double r = (x - kd * ln2Over64Hi) - kd * ln2Over64Lo;
    return detail::exp2Scaled ((int64_t) kd, detail::expMinusOneSmall (r));
}

inline double sinFast (double x) noexcept
{
    int k;
    double r;
    if (! (std::abs (x) < detail::trigLimit) || ! detail::reduceHalfPi (x, k, r))
        return std::sin (x);
    switch (k & 3)
    {
        case 0:  return detail::sinKernel (r);
        case 1:  return detail::cosKernel (r);
        case 2:  return -detail::sinKernel (r);
        default: return -detail::cosKernel (r);
    }
}

inline double tanFast (double x) noexcept
{
    int k;
    double r;
    if (! (std::abs (x) < detail::trigLimit) || ! detail::reduceHalfPi (x, k, r))
        return std::tan (x);
    const double s = detail::sinKernel (r);
    const double c = detail::cosKernel (r);
    return (k & 1) == 0 ? s / c : -c / s;
}

// e^y for 0 <= y <= 20: y = k ln2/32 + r, a table step and a degree-6 series.
inline double expOfSmall (double y) noexcept
{
    constexpr double invStep = 0x1.71547652b82fep+5;             // 32 / ln 2
    constexpr double stepHi = 6.93147180369123816490e-01 / 32.0;  // ln 2 / 32 in two parts
    constexpr double stepLo = 1.90821492927058770002e-10 / 32.0;
    const double kd = (y * invStep + 0x1.8p52) - 0x1.8p52;
    const auto k = (int64_t) kd;
    const double r = (y - kd * stepHi) - kd * stepLo;
    const double p = r + r * r * (0.5 + r * (1.0 / 6.0 + r * (1.0 / 24.0 + r * (1.0 / 120.0 + r * (1.0 / 720.0)))));
    const double t = detail::exp2Table[2 * (k & 31)]; // 2^((k mod 32) / 32)
    const uint64_t scaleBits = (uint64_t) (1023 + (k >> 5)) << 52;
    double scale;
    std::memcpy (&scale, &scaleBits, sizeof scale);
    return (t + t * p) * scale;
}

//==============================================================================
// The float functions, bit for bit (float) f ((double) x).
inline float exp2 (float x) noexcept
{
    const double y = exp2Fast ((double) x);
    return roundsSurely (y) ? (float) y : (float) std::exp2 ((double) x);
}

inline float exp (float x) noexcept
{
    const double y = expFast ((double) x);
    return roundsSurely (y) ? (float) y : (float) std::exp ((double) x);
}

inline float tan (float x) noexcept
{
    const double y = tanFast ((double) x);
    return roundsSurely (y) ? (float) y : (float) std::tan ((double) x);
}

// (float) tanh ((double) x), bit for bit. The fast value (within 30 double ulps
// of the library's) is used wherever that error cannot change the float; ties,
// tiny and odd arguments go to the library. Checked over every float.
inline float tanh (float x) noexcept
{
    const double xd = x;
    const double ax = std::abs (xd);
    if (ax < 10.0)
    {
        if (ax >= 0x1p-20)
        {
            double t;
            if (ax < 0x1p-5)
            {
                const double z = ax * ax;
                t = ax + ax * z * (-1.0 / 3.0 + z * (2.0 / 15.0 + z * (-17.0 / 315.0 + z * (62.0 / 2835.0 + z * (-1382.0 / 155925.0)))));
            }
            else
            {
                const double e = expOfSmall (2.0 * ax);
                t = (e - 1.0) / (e + 1.0);
            }
            if (! nearFloatTie (t, tieMargin))
                return (float) (xd < 0.0 ? -t : t);
        }
    }
    else if (ax <= 1.0e300)
    {
        return x > 0.0f ? 1.0f : -1.0f; // 1 - tanh(10) = 4e-9 is below half a float ulp
    }
    return (float) std::tanh (xd);
}

// Two tanh at once, each bit for bit tanh above: where both arguments take the
// same path, the lanes repeat its double operations side by side.
inline void tanh2 (float x0, float x1, float& y0, float& y1) noexcept
{
#if defined(__GNUC__)
    using Double2 = double __attribute__ ((vector_size (16)));
    using Bits2 = uint64_t __attribute__ ((vector_size (16)));

    const double d0 = x0, d1 = x1;
    const double a0 = std::abs (d0), a1 = std::abs (d1);
    const Double2 ax { a0, a1 };
    Double2 t;
    if (a0 >= 0x1p-5 && a0 < 10.0 && a1 >= 0x1p-5 && a1 < 10.0)
    {
        // expOfSmall (2 ax), lane by lane.
        constexpr double invStep = 0x1.71547652b82fep+5;
        constexpr double stepHi = 6.93147180369123816490e-01 / 32.0;
        constexpr double stepLo = 1.90821492927058770002e-10 / 32.0;
        const Double2 round { 0x1.8p52, 0x1.8p52 };
        const Double2 y = 2.0 * ax;
        const Double2 shifted = y * invStep + round;
        const Double2 kd = shifted - round;
        const Bits2 k = (Bits2) shifted - (Bits2) round; // kd as an integer, 0 <= kd < 2^10
        const Double2 r = (y - kd * stepHi) - kd * stepLo;
        const Double2 p = r + r * r * (0.5 + r * (1.0 / 6.0 + r * (1.0 / 24.0 + r * (1.0 / 120.0 + r * (1.0 / 720.0)))));
        const Double2 steps { detail::exp2Table[2 * (k[0] & 31)], detail::exp2Table[2 * (k[1] & 31)] };
        const Double2 scale = (Double2) (((k >> 5) + 1023) << 52);
        const Double2 e = (steps + steps * p) * scale;
        t = (e - 1.0) / (e + 1.0);
    }
    else if (a0 >= 0x1p-20 && a0 < 0x1p-5 && a1 >= 0x1p-20 && a1 < 0x1p-5)
    {
        const Double2 z = ax * ax;
        t = ax + ax * z * (-1.0 / 3.0 + z * (2.0 / 15.0 + z * (-17.0 / 315.0 + z * (62.0 / 2835.0 + z * (-1382.0 / 155925.0)))));
    }
    else
    {
        y0 = tanh (x0);
        y1 = tanh (x1);
        return;
    }
    y0 = nearFloatTie (t[0], tieMargin) ? (float) std::tanh (d0) : (float) (d0 < 0.0 ? -t[0] : t[0]);
    y1 = nearFloatTie (t[1], tieMargin) ? (float) std::tanh (d1) : (float) (d1 < 0.0 ? -t[1] : t[1]);
#else
    y0 = tanh (x0);
    y1 = tanh (x1);
#endif
}

// sin of a float widened to double, |x| <= 8: x = 2 pi k / 256 + r, the first
// product and difference exact, then the angle sum with short series for r
// (|r| <= 0.0123); within 3 double ulps of the library's sine.
inline double sinOfFloat (double x) noexcept
{
    constexpr double invStep = 0x1.45f306dc9c883p+5; // 256 / 2 pi
    constexpr double stepHi = 0x1.921fb54442000p-6;  // 2 pi / 256 in two parts
    constexpr double stepLo = 0x1.a308d313198a3p-47;
    const double k = (x * invStep + 0x1.8p52) - 0x1.8p52;
    const detail::SinCos& step = detail::sinSteps[(int64_t) k & 255];
    const double r = (x - k * stepHi) - k * stepLo;
    const double z = r * r;
    const double sinR = r + r * z * (-1.0 / 6.0 + z * (1.0 / 120.0 - z * (1.0 / 5040.0)));
    const double cosR = 1.0 - z * (0.5 - z * (1.0 / 24.0 - z * (1.0 / 720.0)));
    return step.s * cosR + step.c * sinR;
}

// (float) sin ((double) x), bit for bit, the same way as tanh above. Checked
// over every float.
inline float sin (float x) noexcept
{
    const double xd = x;
    const double ax = std::abs (xd);
    if (ax <= 8.0 && ax >= 0x1p-12)
    {
        const double s = sinOfFloat (xd);
        if (! nearFloatTie (s, tieMargin))
            return (float) s;
    }
    return (float) std::sin (xd);
}
} // namespace t617::exactmath
