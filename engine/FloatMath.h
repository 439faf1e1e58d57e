// Single-precision maths for the engine and the table builders.
//
// Every float function here is evaluated at a higher precision and rounded back
// to float once: exp, pow, sin, cos, tan and tanh in double, asin, log2 and fmod
// in long double (x87 extended on x86-64). Results therefore do not depend on
// which float approximations the C library or the vectoriser would pick, and the
// same rule holds in every engine file. Use these, never the <cmath> float
// overloads, in engine/ code.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

namespace t617::fmath
{
inline float exp (float x) noexcept { return (float) std::exp ((double) x); }
inline float exp2 (float x) noexcept { return (float) std::exp2 ((double) x); }
inline float pow (float x, float y) noexcept { return (float) std::pow ((double) x, (double) y); }
inline float sin (float x) noexcept { return (float) std::sin ((double) x); }
inline float cos (float x) noexcept { return (float) std::cos ((double) x); }
inline float tan (float x) noexcept { return (float) std::tan ((double) x); }
inline float tanh (float x) noexcept { return (float) std::tanh ((double) x); }
inline float sqrt (float x) noexcept { return std::sqrt (x); } // correctly rounded already

inline void sincos (float x, float& s, float& c) noexcept
{
    s = sin (x);
    c = cos (x);
}

inline float asin (float x) noexcept { return (float) std::asin ((long double) x); }
inline float log2 (float x) noexcept { return (float) std::log2 ((long double) x); }
inline float fmod (float x, float y) noexcept { return (float) std::fmod ((long double) x, (long double) y); }

// nearest(v): the nearest integer, halves away from zero, in single precision.
inline float roundHalfAway (float x) noexcept { return std::round (x); }
inline int nearest (float x) noexcept { return (int) std::lround (x); }

//==============================================================================
// Fast double-precision evaluations for the per-sample paths of the voice. Each
// is accurate to about one unit in the last place of a double (at most a few),
// so a result rounded to float equals the one of the library function above
// except when the exact value lies within a few double ulps of a float rounding
// boundary (about one argument in 10^8); FloatMathTest compares them over the
// ranges the voice uses. Outside its fast range each falls back to the library.
namespace detail
{
// 2^(j/64), j = 0..63, correctly rounded.
alignas (64) inline constexpr double exp2Table[64] = {
    0x1p+0, 0x1.02c9a3e778061p+0,
    0x1.059b0d3158574p+0, 0x1.0874518759bc8p+0,
    0x1.0b5586cf9890fp+0, 0x1.0e3ec32d3d1a2p+0,
    0x1.11301d0125b51p+0, 0x1.1429aaea92dep+0,
    0x1.172b83c7d517bp+0, 0x1.1a35beb6fcb75p+0,
    0x1.1d4873168b9aap+0, 0x1.2063b88628cd6p+0,
    0x1.2387a6e756238p+0, 0x1.26b4565e27cddp+0,
    0x1.29e9df51fdee1p+0, 0x1.2d285a6e4030bp+0,
    0x1.306fe0a31b715p+0, 0x1.33c08b26416ffp+0,
    0x1.371a7373aa9cbp+0, 0x1.3a7db34e59ff7p+0,
    0x1.3dea64c123422p+0, 0x1.4160a21f72e2ap+0,
    0x1.44e086061892dp+0, 0x1.486a2b5c13cdp+0,
    0x1.4bfdad5362a27p+0, 0x1.4f9b2769d2ca7p+0,
    0x1.5342b569d4f82p+0, 0x1.56f4736b527dap+0,
    0x1.5ab07dd485429p+0, 0x1.5e76f15ad2148p+0,
    0x1.6247eb03a5585p+0, 0x1.6623882552225p+0,
    0x1.6a09e667f3bcdp+0, 0x1.6dfb23c651a2fp+0,
    0x1.71f75e8ec5f74p+0, 0x1.75feb564267c9p+0,
    0x1.7a11473eb0187p+0, 0x1.7e2f336cf4e62p+0,
    0x1.82589994cce13p+0, 0x1.868d99b4492edp+0,
    0x1.8ace5422aa0dbp+0, 0x1.8f1ae99157736p+0,
    0x1.93737b0cdc5e5p+0, 0x1.97d829fde4e5p+0,
    0x1.9c49182a3f09p+0, 0x1.a0c667b5de565p+0,
    0x1.a5503b23e255dp+0, 0x1.a9e6b5579fdbfp+0,
    0x1.ae89f995ad3adp+0, 0x1.b33a2b84f15fbp+0,
    0x1.b7f76f2fb5e47p+0, 0x1.bcc1e904bc1d2p+0,
    0x1.c199bdd85529cp+0, 0x1.c67f12e57d14bp+0,
    0x1.cb720dcef9069p+0, 0x1.d072d4a07897cp+0,
    0x1.d5818dcfba487p+0, 0x1.da9e603db3285p+0,
    0x1.dfc97337b9b5fp+0, 0x1.e502ee78b3ff6p+0,
    0x1.ea4afa2a490dap+0, 0x1.efa1bee615a27p+0,
    0x1.f50765b6e454p+0, 0x1.fa7c1819e90d8p+0
};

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

// Float versions with the rounding of the functions above: the argument widened
// to double, the result rounded to float once.
inline float exp2F (float x) noexcept { return (float) exp2Fast ((double) x); }
inline float expF (float x) noexcept { return (float) expFast ((double) x); }
inline float sinF (float x) noexcept { return (float) sinFast ((double) x); }
inline float tanF (float x) noexcept { return (float) tanFast ((double) x); }

//==============================================================================
// The float functions above over arrays, two arguments at a time in SSE2
// registers. Each lane runs exactly the operations of the scalar function, so
// every result is bit-identical to it; a pair with an argument outside the fast
// range goes the scalar way.
#if defined(__SSE2__)
namespace detail
{
// The constants of the vector code, each in both lanes.
struct Both
{
    alignas (16) double v[2];
    constexpr Both (double x) noexcept : v { x, x } {}
};

enum VectorConstant
{
    vcSignMask, vcShifter, vcOne, vcHalf, vc64, vcInv64, vcExp2Limit, vcTrigLimit,
    vcE1, vcE2, vcE3, vcE4, vcE5, vcE6,
    vcInvHalfPi, vcHalfPi1, vcHalfPi1t, vcLostLimit,
    vcS1, vcS2, vcS3, vcS4, vcS5, vcS6,
    vcC1, vcC2, vcC3, vcC4, vcC5, vcC6,
    vcCosSmall, vcCosLarge, vcCosLargeQx,
    vcCount
};

alignas (16) inline constexpr Both vectorConstants[vcCount] = {
    -0.0, shifter, 1.0, 0.5, 64.0, 1.0 / 64.0, exp2Limit, trigLimit,
    e1, e2, e3, e4, e5, e6,
    invHalfPi, halfPi1, halfPi1t, lostLimit,
    s1, s2, s3, s4, s5, s6,
    c1, c2, c3, c4, c5, c6,
    cosSmall, cosLarge, cosLargeQx
};

// The table through a pointer the compiler cannot see through: it then reads
// each constant as a memory operand instead of rebuilding it from a scalar at
// every use.
struct Constants
{
    const Both* table;
    Constants() noexcept : table (vectorConstants) { __asm__ ("" : "+r" (table)); }
    __m128d operator[] (int i) const noexcept { return _mm_load_pd (table[i].v); }
};

inline __m128d add (__m128d a, __m128d b) noexcept { return _mm_add_pd (a, b); }
inline __m128d sub (__m128d a, __m128d b) noexcept { return _mm_sub_pd (a, b); }
inline __m128d mul (__m128d a, __m128d b) noexcept { return _mm_mul_pd (a, b); }
inline __m128d select (__m128d mask, __m128d a, __m128d b) noexcept
{
    return _mm_or_pd (_mm_and_pd (mask, a), _mm_andnot_pd (mask, b));
}
inline __m128d loadTwo (const float* x) noexcept
{
    return _mm_cvtps_pd (_mm_castsi128_ps (_mm_loadl_epi64 (reinterpret_cast<const __m128i*> (x))));
}
inline void storeTwo (float* y, __m128d v) noexcept { _mm_storel_pi (reinterpret_cast<__m64*> (y), _mm_cvtpd_ps (v)); }
inline bool bothBelow (__m128d a, __m128d limit) noexcept { return _mm_movemask_pd (_mm_cmplt_pd (a, limit)) == 3; }

// The whole number held in the low bits of x + 1.5 x 2^52, per lane.
inline __m128i integerOf (__m128d shifted) noexcept
{
    return _mm_sub_epi64 (_mm_castpd_si128 (shifted), _mm_set1_epi64x (0x4338000000000000ll));
}

// All ones in the lanes whose integer has the given bit (1 or 2) set.
inline __m128d laneHasBit (__m128i k, int bit) noexcept
{
    const __m128i b = _mm_set1_epi32 (bit);
    const __m128i low = _mm_cmpeq_epi32 (_mm_and_si128 (k, b), b);
    return _mm_castsi128_pd (_mm_shuffle_epi32 (low, _MM_SHUFFLE (2, 2, 0, 0)));
}

inline __m128d exp2MinusOneSmall (__m128d r, const Constants& c) noexcept
{
    __m128d p = mul (r, c[vcE6]);
    p = mul (r, add (c[vcE5], p));
    p = mul (r, add (c[vcE4], p));
    p = mul (r, add (c[vcE3], p));
    p = mul (r, add (c[vcE2], p));
    return mul (r, add (c[vcE1], p));
}

inline __m128d sinKernel (__m128d x, const Constants& c) noexcept
{
    const __m128d z = mul (x, x);
    const __m128d v = mul (z, x);
    __m128d r = mul (z, c[vcS6]);
    r = mul (z, add (c[vcS5], r));
    r = mul (z, add (c[vcS4], r));
    r = add (c[vcS2], mul (z, add (c[vcS3], r)));
    return add (x, mul (v, add (c[vcS1], mul (z, r))));
}

inline __m128d cosKernel (__m128d x, const Constants& c) noexcept
{
    const __m128d z = mul (x, x);
    __m128d r = mul (z, c[vcC6]);
    r = mul (z, add (c[vcC5], r));
    r = mul (z, add (c[vcC4], r));
    r = mul (z, add (c[vcC3], r));
    r = mul (z, add (c[vcC2], r));
    r = mul (z, add (c[vcC1], r));
    const __m128d ax = _mm_andnot_pd (c[vcSignMask], x);
    const __m128d halfZ = mul (c[vcHalf], z);
    const __m128d zr = mul (z, r);
    const __m128d small = sub (c[vcOne], sub (halfZ, zr));
    const __m128i cutBits = _mm_and_si128 (_mm_sub_epi64 (_mm_castpd_si128 (ax), _mm_set1_epi64x ((int64_t) quarterBits)),
                                           _mm_set1_epi64x ((int64_t) highWordMask));
    const __m128d qx = select (_mm_cmpgt_pd (ax, c[vcCosLarge]), c[vcCosLargeQx], _mm_castsi128_pd (cutBits));
    const __m128d large = sub (sub (c[vcOne], qx), sub (sub (halfZ, qx), zr));
    return select (_mm_cmplt_pd (ax, c[vcCosSmall]), small, large);
}

// x = k pi/2 + r as reduceHalfPi; false when a lane needs the scalar way.
inline bool reduceHalfPi (__m128d x, __m128i& k, __m128d& r, const Constants& c) noexcept
{
    if (! bothBelow (_mm_andnot_pd (c[vcSignMask], x), c[vcTrigLimit]))
        return false;
    const __m128d shifted = add (mul (x, c[vcInvHalfPi]), c[vcShifter]);
    const __m128d kd = sub (shifted, c[vcShifter]);
    k = integerOf (shifted);
    r = sub (sub (x, mul (kd, c[vcHalfPi1])), mul (kd, c[vcHalfPi1t]));
    const __m128d lost = _mm_and_pd (_mm_cmpneq_pd (kd, _mm_setzero_pd()),
                                     _mm_cmplt_pd (_mm_andnot_pd (c[vcSignMask], r), c[vcLostLimit]));
    return _mm_movemask_pd (lost) == 0;
}

// The rare pairs outside the fast range, kept out of the loops.
__attribute__ ((noinline)) inline void exp2Pair (const float* x, float* y) noexcept
{
    y[0] = exp2F (x[0]);
    y[1] = exp2F (x[1]);
}
__attribute__ ((noinline)) inline void sinPair (const float* x, float* y) noexcept
{
    y[0] = sinF (x[0]);
    y[1] = sinF (x[1]);
}
__attribute__ ((noinline)) inline void tanPair (const float* x, float* y) noexcept
{
    y[0] = tanF (x[0]);
    y[1] = tanF (x[1]);
}

#if defined(__GNUC__) && defined(__x86_64__)
// The same four arguments at a time, for processors with AVX2 (chosen at run
// time). Lane for lane the same operations again; no fused multiply-add.
#define T617_AVX2 __attribute__ ((target ("avx2")))
T617_AVX2 inline __m256d load4 (const Both& c) noexcept { return _mm256_broadcast_pd (reinterpret_cast<const __m128d*> (c.v)); }

struct Constants4
{
    const Both* table;
    Constants4() noexcept : table (vectorConstants) { __asm__ ("" : "+r" (table)); }
    T617_AVX2 __m256d operator[] (int i) const noexcept { return load4 (table[i]); }
};

T617_AVX2 inline __m256d add (__m256d a, __m256d b) noexcept { return _mm256_add_pd (a, b); }
T617_AVX2 inline __m256d sub (__m256d a, __m256d b) noexcept { return _mm256_sub_pd (a, b); }
T617_AVX2 inline __m256d mul (__m256d a, __m256d b) noexcept { return _mm256_mul_pd (a, b); }
T617_AVX2 inline __m256d select (__m256d mask, __m256d a, __m256d b) noexcept { return _mm256_blendv_pd (b, a, mask); }
T617_AVX2 inline __m256d loadFour (const float* x) noexcept { return _mm256_cvtps_pd (_mm_loadu_ps (x)); }
T617_AVX2 inline void storeFour (float* y, __m256d v) noexcept { _mm_storeu_ps (y, _mm256_cvtpd_ps (v)); }
T617_AVX2 inline bool allBelow (__m256d a, __m256d limit) noexcept
{
    return _mm256_movemask_pd (_mm256_cmp_pd (a, limit, _CMP_LT_OQ)) == 15;
}
T617_AVX2 inline __m256i integerOf (__m256d shifted) noexcept
{
    return _mm256_sub_epi64 (_mm256_castpd_si256 (shifted), _mm256_set1_epi64x (0x4338000000000000ll));
}
T617_AVX2 inline __m256d laneHasBit (__m256i k, int bit) noexcept
{
    const __m256i b = _mm256_set1_epi64x (bit);
    return _mm256_castsi256_pd (_mm256_cmpeq_epi64 (_mm256_and_si256 (k, b), b));
}

T617_AVX2 inline __m256d exp2MinusOneSmall (__m256d r, const Constants4& c) noexcept
{
    __m256d p = mul (r, c[vcE6]);
    p = mul (r, add (c[vcE5], p));
    p = mul (r, add (c[vcE4], p));
    p = mul (r, add (c[vcE3], p));
    p = mul (r, add (c[vcE2], p));
    return mul (r, add (c[vcE1], p));
}

T617_AVX2 inline __m256d sinKernel (__m256d x, const Constants4& c) noexcept
{
    const __m256d z = mul (x, x);
    const __m256d v = mul (z, x);
    __m256d r = mul (z, c[vcS6]);
    r = mul (z, add (c[vcS5], r));
    r = mul (z, add (c[vcS4], r));
    r = add (c[vcS2], mul (z, add (c[vcS3], r)));
    return add (x, mul (v, add (c[vcS1], mul (z, r))));
}

T617_AVX2 inline __m256d cosKernel (__m256d x, const Constants4& c) noexcept
{
    const __m256d z = mul (x, x);
    __m256d r = mul (z, c[vcC6]);
    r = mul (z, add (c[vcC5], r));
    r = mul (z, add (c[vcC4], r));
    r = mul (z, add (c[vcC3], r));
    r = mul (z, add (c[vcC2], r));
    r = mul (z, add (c[vcC1], r));
    const __m256d ax = _mm256_andnot_pd (c[vcSignMask], x);
    const __m256d halfZ = mul (c[vcHalf], z);
    const __m256d zr = mul (z, r);
    const __m256d small = sub (c[vcOne], sub (halfZ, zr));
    const __m256i cutBits = _mm256_and_si256 (_mm256_sub_epi64 (_mm256_castpd_si256 (ax), _mm256_set1_epi64x ((int64_t) quarterBits)),
                                              _mm256_set1_epi64x ((int64_t) highWordMask));
    const __m256d qx = select (_mm256_cmp_pd (ax, c[vcCosLarge], _CMP_GT_OQ), c[vcCosLargeQx], _mm256_castsi256_pd (cutBits));
    const __m256d large = sub (sub (c[vcOne], qx), sub (sub (halfZ, qx), zr));
    return select (_mm256_cmp_pd (ax, c[vcCosSmall], _CMP_LT_OQ), small, large);
}

T617_AVX2 inline bool reduceHalfPi (__m256d x, __m256i& k, __m256d& r, const Constants4& c) noexcept
{
    if (! allBelow (_mm256_andnot_pd (c[vcSignMask], x), c[vcTrigLimit]))
        return false;
    const __m256d shifted = add (mul (x, c[vcInvHalfPi]), c[vcShifter]);
    const __m256d kd = sub (shifted, c[vcShifter]);
    k = integerOf (shifted);
    r = sub (sub (x, mul (kd, c[vcHalfPi1])), mul (kd, c[vcHalfPi1t]));
    const __m256d lost = _mm256_and_pd (_mm256_cmp_pd (kd, _mm256_setzero_pd(), _CMP_NEQ_UQ),
                                        _mm256_cmp_pd (_mm256_andnot_pd (c[vcSignMask], r), c[vcLostLimit], _CMP_LT_OQ));
    return _mm256_movemask_pd (lost) == 0;
}

// Each returns how many arguments it did (a multiple of four); the caller does
// the rest.
T617_AVX2 inline int exp2FBatch4 (const float* x, float* y, int n) noexcept
{
    const Constants4 c;
    int i = 0;
    for (; i + 4 <= n; i += 4)
    {
        const __m256d xd = loadFour (x + i);
        if (! allBelow (_mm256_andnot_pd (c[vcSignMask], xd), c[vcExp2Limit]))
        {
            exp2Pair (x + i, y + i);
            exp2Pair (x + i + 2, y + i + 2);
            continue;
        }
        const __m256d shifted = add (mul (xd, c[vc64]), c[vcShifter]);
        const __m256d kd = sub (shifted, c[vcShifter]);
        const __m256d r = sub (xd, mul (kd, c[vcInv64]));
        const __m256i k = integerOf (shifted);
        const __m256d t = _mm256_i64gather_pd (exp2Table, _mm256_and_si256 (k, _mm256_set1_epi64x (63)), 8);
        const __m256i biased = _mm256_add_epi64 (k, _mm256_set1_epi64x (1023 * 64));
        const __m256d scale = _mm256_castsi256_pd (_mm256_slli_epi64 (_mm256_srli_epi64 (biased, 6), 52));
        const __m256d q = exp2MinusOneSmall (r, c);
        storeFour (y + i, mul (add (t, mul (t, q)), scale));
    }
    return i;
}

T617_AVX2 inline int sinFBatch4 (const float* x, float* y, int n) noexcept
{
    const Constants4 c;
    int i = 0;
    for (; i + 4 <= n; i += 4)
    {
        __m256i k;
        __m256d r;
        if (! reduceHalfPi (loadFour (x + i), k, r, c))
        {
            sinPair (x + i, y + i);
            sinPair (x + i + 2, y + i + 2);
            continue;
        }
        const __m256d v = select (laneHasBit (k, 1), cosKernel (r, c), sinKernel (r, c));
        const __m256d sign = _mm256_and_pd (laneHasBit (k, 2), c[vcSignMask]);
        storeFour (y + i, _mm256_xor_pd (v, sign));
    }
    return i;
}

T617_AVX2 inline int tanFBatch4 (const float* x, float* y, int n) noexcept
{
    const Constants4 c;
    int i = 0;
    for (; i + 4 <= n; i += 4)
    {
        __m256i k;
        __m256d r;
        if (! reduceHalfPi (loadFour (x + i), k, r, c))
        {
            tanPair (x + i, y + i);
            tanPair (x + i + 2, y + i + 2);
            continue;
        }
        const __m256d s = sinKernel (r, c);
        const __m256d co = cosKernel (r, c);
        const __m256d odd = laneHasBit (k, 1);
        const __m256d minusCo = _mm256_xor_pd (co, c[vcSignMask]);
        storeFour (y + i, _mm256_div_pd (select (odd, minusCo, s), select (odd, s, co)));
    }
    return i;
}
#undef T617_AVX2

// Reads the processor's features, set up by the runtime before main: no lock.
inline bool hasAvx2() noexcept { return __builtin_cpu_supports ("avx2"); }
#else
inline bool hasAvx2() noexcept { return false; }
inline int exp2FBatch4 (const float*, float*, int) noexcept { return 0; }
inline int sinFBatch4 (const float*, float*, int) noexcept { return 0; }
inline int tanFBatch4 (const float*, float*, int) noexcept { return 0; }
#endif
} // namespace detail
#endif

inline void exp2FBatch (const float* x, float* y, int n) noexcept
{
    int i = 0;
#if defined(__SSE2__)
    using namespace detail;
    if (hasAvx2())
        i = exp2FBatch4 (x, y, n);
    const Constants c;
    for (; i + 2 <= n; i += 2)
    {
        const __m128d xd = loadTwo (x + i);
        if (! bothBelow (_mm_andnot_pd (c[vcSignMask], xd), c[vcExp2Limit]))
        {
            exp2Pair (x + i, y + i);
            continue;
        }
        const __m128d shifted = add (mul (xd, c[vc64]), c[vcShifter]);
        const __m128d kd = sub (shifted, c[vcShifter]);
        const __m128d r = sub (xd, mul (kd, c[vcInv64]));
        const __m128i k = integerOf (shifted);
        const int k0 = _mm_cvtsi128_si32 (k) & 63;
        const int k1 = _mm_cvtsi128_si32 (_mm_srli_si128 (k, 8)) & 63;
        const __m128d t = _mm_loadh_pd (_mm_load_sd (exp2Table + k0), exp2Table + k1);
        // 2^floor(k / 64): k + 1023 x 64 is positive for |k| <= 64000.
        const __m128i biased = _mm_add_epi64 (k, _mm_set1_epi64x (1023 * 64));
        const __m128d scale = _mm_castsi128_pd (_mm_slli_epi64 (_mm_srli_epi64 (biased, 6), 52));
        const __m128d q = exp2MinusOneSmall (r, c);
        storeTwo (y + i, mul (add (t, mul (t, q)), scale));
    }
#endif
    for (; i < n; ++i)
        y[i] = exp2F (x[i]);
}

inline void sinFBatch (const float* x, float* y, int n) noexcept
{
    int i = 0;
#if defined(__SSE2__)
    using namespace detail;
    if (hasAvx2())
        i = sinFBatch4 (x, y, n);
    const Constants c;
    for (; i + 2 <= n; i += 2)
    {
        __m128i k;
        __m128d r;
        if (! reduceHalfPi (loadTwo (x + i), k, r, c))
        {
            sinPair (x + i, y + i);
            continue;
        }
        const __m128d v = select (laneHasBit (k, 1), cosKernel (r, c), sinKernel (r, c));
        const __m128d sign = _mm_and_pd (laneHasBit (k, 2), c[vcSignMask]);
        storeTwo (y + i, _mm_xor_pd (v, sign));
    }
#endif
    for (; i < n; ++i)
        y[i] = sinF (x[i]);
}

inline void tanFBatch (const float* x, float* y, int n) noexcept
{
    int i = 0;
#if defined(__SSE2__)
    using namespace detail;
    if (hasAvx2())
        i = tanFBatch4 (x, y, n);
    const Constants c;
    for (; i + 2 <= n; i += 2)
    {
        __m128i k;
        __m128d r;
        if (! reduceHalfPi (loadTwo (x + i), k, r, c))
        {
            tanPair (x + i, y + i);
            continue;
        }
        const __m128d s = sinKernel (r, c);
        const __m128d co = cosKernel (r, c);
        const __m128d odd = laneHasBit (k, 1);
        const __m128d minusCo = _mm_xor_pd (co, c[vcSignMask]);
        storeTwo (y + i, _mm_div_pd (select (odd, minusCo, s), select (odd, s, co)));
    }
#endif
    for (; i < n; ++i)
        y[i] = tanF (x[i]);
}

// roundHalfAway and nearest without a library call; identical results (nearestFast
// for |x| < 2^31, where nearest is defined).
inline float roundHalfAwayFast (float x) noexcept
{
    // Branch-free, and with selects on bits, so that loops over it vectorise and
    // a random fraction never mispredicts. From 2^23 on a float is whole (or
    // infinite, or NaN): the result is x itself.
    uint32_t bits;
    std::memcpy (&bits, &x, sizeof bits);
    const uint32_t magnitude = bits & 0x7fffffffu;
    const uint32_t fractional = 0u - (uint32_t) (magnitude < 0x4b000000u); // |x| < 2^23: all ones
    const uint32_t inRangeBits = magnitude & fractional;                   // |x|, or 0
    float inRange;
    std::memcpy (&inRange, &inRangeBits, sizeof inRange);
    int32_t whole = (int32_t) inRange;
    whole += (int32_t) (inRange - (float) whole >= 0.5f); // exact difference
    const float rounded = (float) whole;
    uint32_t roundedBits;
    std::memcpy (&roundedBits, &rounded, sizeof roundedBits);
    roundedBits |= bits & 0x80000000u; // the sign of x, also for -0
    const uint32_t resultBits = (roundedBits & fractional) | (bits & ~fractional);
    float result;
    std::memcpy (&result, &resultBits, sizeof result);
    return result;
}

inline int nearestFast (float x) noexcept { return (int) roundHalfAwayFast (x); }
} // namespace t617::fmath
