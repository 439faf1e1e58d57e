// The engine's fast transcendental functions, each bit for bit the reference
// maths of FloatMath.h (the library function evaluated in double and rounded to
// float once), only faster. A fast double evaluation, accurate to a few double
// ulps, decides every float it can prove: one whose double lies farther than
// tieMargin ulps from a point half-way between two floats (and in the normal
// float range) rounds as the library's would. The rare rest, and arguments out of
// the fast ranges, go to the library. So no engine result depends on a fast
// approximation, and the tests compare against the library bit for bit.
//
// ExactMathBatch.h holds the same functions over arrays; the kernels both share
// are in ExactMathKernels.h. Pure functions; any thread, no allocation.
#pragma once

#include "engine/ExactMathKernels.h"
#include "engine/ExactMathTables.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace t617::exactmath
{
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

// Round to the nearest integer (ties to even) for |x| < 2^51, without a call.
inline double roundToIntegral (double x) noexcept { return (x + shifter) - shifter; }

// e^r - 1 for |r| <= ln 2 / 128 (Taylor series to degree 6).
inline double expMinusOneSmall (double r) noexcept
{
    return r * (1.0 + r * (1.0 / 2.0 + r * (1.0 / 6.0 + r * (1.0 / 24.0 + r * (1.0 / 120.0 + r * (1.0 / 720.0))))));
}

// x = k pi/2 + r as splitHalfPi, for 0 < |x| < 1024. Returns false when the
// reduction would lose accuracy (r tiny next to a multiple of pi/2).
inline bool reduceHalfPi (double x, int& k, double& r) noexcept
{
    double shifted;
    splitHalfPi (x, shifted, r);
    k = (int) (shifted - shifter);
    return k == 0 || std::abs (r) >= lostLimit;
}
} // namespace detail

// 2^x in double precision.
inline double exp2Fast (double x) noexcept
{
    if (! (std::abs (x) < detail::exp2Limit))
        return std::exp2 (x);
    double shifted, steps, r, q;
    detail::splitSixtyFourths (x, shifted, steps, r);
    detail::exp2MinusOneSmall (r, q);
    return detail::exp2Scaled ((int64_t) (shifted - detail::shifter), q);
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
    double v;
    if ((k & 1) == 0)
        detail::sinKernel (r, v);
    else
        detail::cosKernel (r, v);
    return (k & 2) == 0 ? v : -v;
}

inline double tanFast (double x) noexcept
{
    int k;
    double r;
    if (! (std::abs (x) < detail::trigLimit) || ! detail::reduceHalfPi (x, k, r))
        return std::tan (x);
    double s, c;
    detail::sinKernel (r, s);
    detail::cosKernel (r, c);
    return (k & 1) == 0 ? s / c : -c / s;
}

// e^y for 0 <= y <= 20: y = k ln2/32 + r, a table step and a degree-6 series.
inline double expOfSmall (double y) noexcept
{
    double shifted, kd, p;
    detail::splitLn2Steps (y, shifted, kd, p);
    const auto k = (int64_t) kd;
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
                detail::tanhOfSmall (ax, t);
            else
                detail::tanhFromExp (expOfSmall (2.0 * ax), t);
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
#if defined(__SSE2__)
    using Bits2 = detail::LaneBits<detail::DoubleLanes2>;
    const detail::Constants<detail::DoubleLanes2> c;

    const double d0 = x0, d1 = x1;
    const double a0 = std::abs (d0), a1 = std::abs (d1);
    const __m128d ax { a0, a1 };
    __m128d t;
    if (a0 >= 0x1p-5 && a0 < 10.0 && a1 >= 0x1p-5 && a1 < 10.0)
    {
        // expOfSmall (2 ax), lane by lane.
        __m128d shifted, kd, p;
        detail::splitLn2Steps (c[detail::vcTwo] * ax, shifted, kd, p, c);
        const Bits2 k = (Bits2) shifted - (Bits2) c[detail::vcShifter]; // kd as an integer, 0 <= kd < 2^10
        const __m128d steps { detail::exp2Table[2 * (k[0] & 31)], detail::exp2Table[2 * (k[1] & 31)] };
        const __m128d scale = (__m128d) (((k >> 5) + 1023) << 52);
        detail::tanhFromExp ((steps + steps * p) * scale, t, c);
    }
    else if (a0 >= 0x1p-20 && a0 < 0x1p-5 && a1 >= 0x1p-20 && a1 < 0x1p-5)
    {
        detail::tanhOfSmall (ax, t, c);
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
