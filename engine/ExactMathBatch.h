// The exact fast functions of ExactMath.h over arrays, for the voice's
// per-sample passes: two arguments at a time in SSE2 registers, four with AVX2,
// eight with AVX-512 (ExactMathBatchAvx512.cpp; chosen at run time, see
// lanes::widestLaneSet). Each lane runs exactly the operations of the scalar
// function and makes the same tie check, so every result is bit for bit the
// scalar one, and so the reference; a pair or quad with an argument outside the
// fast range, or a result the check cannot prove, goes the scalar way. Where a
// check is cheaper a little wider (it then doubts some lanes the scalar would
// not), those lanes too go the scalar way, which decides them exactly. No fused
// multiply-add anywhere. The kernels all widths share (the polynomials and the
// argument reductions) are in ExactMathKernels.h; what stays here is what each
// instruction set does its own way, in code that must be compiled for it.
//
// Pure functions; any thread, no allocation; x and y may be the same array.
#pragma once

#include "engine/ExactMath.h"
#include "engine/FloatLanes.h"

#include <climits>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

namespace t617::exactmath
{
#if defined(__SSE2__)
namespace detail
{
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

// True when neither lane lies near a float tie (nearFloatTie with tieMargin):
// (dropped - (2^28 - margin)) mod 2^29 <= 2 margin, on the low 32 bits of each
// lane, which hold the 29 dropped bits. Results below the normal floats never
// reach here: the fast ranges are cut so that none is (exp2), or the results
// equal their arguments so closely that rounding cannot tell (sin, tan of tiny
// arguments); the test over every float shows it.
inline bool neitherNearTie (__m128d v) noexcept
{
    const __m128i offset = _mm_and_si128 (_mm_sub_epi32 (_mm_castpd_si128 (v), _mm_set1_epi32 ((int) (0x10000000u - tieMargin))),
                                          _mm_set1_epi32 (0x1FFFFFFF));
    const __m128i near = _mm_cmplt_epi32 (offset, _mm_set1_epi32 ((int) (2 * tieMargin + 1)));
    return (_mm_movemask_ps (_mm_castsi128_ps (near)) & 5) == 0;
}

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

// The sine kernel in the lanes of an even quadrant, the cosine kernel in the
// odd ones. Consecutive samples of a slow sine nearly always share the
// quadrant's parity: then only the kernel they need.
inline __m128d sineOrCosine (__m128d r, __m128d odd, const Constants<DoubleLanes2>& c) noexcept
{
    __m128d s, co;
    switch (_mm_movemask_pd (odd))
    {
        case 0:  sinKernel (r, s, c); return s;
        case 3:  cosKernel (r, co, c); return co;
        default: sinKernel (r, s, c); cosKernel (r, co, c); return select (odd, co, s);
    }
}

// x = k pi/2 + r as splitHalfPi; false when a lane needs the scalar way. k
// holds the quadrant in its low bits only. Any |r| below lostLimit goes the
// scalar way: that takes the reductions that lost too much, zeros (r = x for
// k = 0; the kernels would give +0 for -0) and, needlessly but rarely, tiny
// arguments, which the scalar way computes exactly as well.
inline bool reduceHalfPi (__m128d x, __m128i& k, __m128d& r, const Constants<DoubleLanes2>& c) noexcept
{
    if (! bothBelow (_mm_andnot_pd (c[vcSignMask], x), c[vcTrigLimit]))
        return false;
    __m128d shifted;
    splitHalfPi (x, shifted, r, c);
    k = _mm_castpd_si128 (shifted);
    return _mm_movemask_pd (_mm_cmpge_pd (_mm_andnot_pd (c[vcSignMask], r), c[vcLostLimit])) == 3;
}

// A run the fast way cannot do, or whose results it cannot prove (near a float
// tie), goes the scalar way: rare, so kept out of the loops.
template <float (*scalar) (float), int count>
__attribute__ ((noinline)) void scalarRun (const float* x, float* y) noexcept
{
    for (int i = 0; i < count; ++i)
        y[i] = scalar (x[i]);
}

// The loop of the two-wide functions: Way::fast computes a pair, or says
// false as soon as an argument lies outside its fast range; a pair it cannot do
// or prove goes the scalar way. Returns how many it did (a multiple of two).
template <typename Way>
inline int twoAtATime (const float* x, float* y, int n) noexcept
{
    const Way way;
    int i = 0;
    for (; i + 2 <= n; i += 2)
    {
        __m128d v;
        if (way.fast (loadTwo (x + i), v) && neitherNearTie (v))
            storeTwo (y + i, v);
        else
            scalarRun<Way::scalar, 2> (x + i, y + i);
    }
    return i;
}

struct Exp2Pairs
{
    static constexpr float (*scalar) (float) = exactmath::exp2;
    Constants<DoubleLanes2> c;

    bool fast (__m128d xd, __m128d& v) const noexcept
    {
        if (! bothBelow (_mm_andnot_pd (c[vcSignMask], xd), c[vcExp2BatchLimit]))
            return false;
        __m128d shifted, steps, r, q;
        splitSixtyFourths (xd, shifted, steps, r, c);
        const __m128i k = integerOf (shifted);
        const int k0 = _mm_cvtsi128_si32 (k) & 63;
        const int k1 = _mm_cvtsi128_si32 (_mm_srli_si128 (k, 8)) & 63;
        const __m128d t = _mm_loadh_pd (_mm_load_sd (exp2Table + k0), exp2Table + k1);
        // 2^floor(k / 64): k + 1023 x 64 is positive for |k| <= 64000.
        const __m128i biased = _mm_add_epi64 (k, _mm_set1_epi64x (1023 * 64));
        const __m128d scale = _mm_castsi128_pd (_mm_slli_epi64 (_mm_srli_epi64 (biased, 6), 52));
        exp2MinusOneSmall (r, q, c);
        v = (t + t * q) * scale;
        return true;
    }
};

struct SinPairs
{
    static constexpr float (*scalar) (float) = exactmath::sin;
    Constants<DoubleLanes2> c;

    bool fast (__m128d xd, __m128d& v) const noexcept
    {
        __m128i k;
        __m128d r;
        if (! reduceHalfPi (xd, k, r, c))
            return false;
        const __m128d sign = _mm_and_pd (laneHasBit (k, 2), c[vcSignMask]);
        v = _mm_xor_pd (sineOrCosine (r, laneHasBit (k, 1), c), sign);
        return true;
    }
};

struct TanPairs
{
    static constexpr float (*scalar) (float) = exactmath::tan;
    Constants<DoubleLanes2> c;

    bool fast (__m128d xd, __m128d& v) const noexcept
    {
        __m128i k;
        __m128d r;
        if (! reduceHalfPi (xd, k, r, c))
            return false;
        __m128d s, co;
        sinKernel (r, s, c);
        cosKernel (r, co, c);
        const __m128d odd = laneHasBit (k, 1);
        const __m128d minusCo = _mm_xor_pd (co, c[vcSignMask]);
        v = _mm_div_pd (select (odd, minusCo, s), select (odd, s, co));
        return true;
    }
};

#if defined(__GNUC__) && defined(__x86_64__)
// The same four arguments at a time, for processors with AVX2 (chosen at run
// time). Lane for lane the same operations again; no fused multiply-add.
#define T617_AVX2 __attribute__ ((target ("avx2")))
T617_AVX2 inline __m256d select (__m256d mask, __m256d a, __m256d b) noexcept { return _mm256_blendv_pd (b, a, mask); }
T617_AVX2 inline __m256d loadFour (const float* x) noexcept { return _mm256_cvtps_pd (_mm_loadu_ps (x)); }
T617_AVX2 inline void storeFour (float* y, __m256d v) noexcept { _mm_storeu_ps (y, _mm256_cvtpd_ps (v)); }
T617_AVX2 inline bool allBelow (__m256d a, __m256d limit) noexcept
{
    return _mm256_movemask_pd (_mm256_cmp_pd (a, limit, _CMP_LT_OQ)) == 15;
}
T617_AVX2 inline bool noneNearTie (__m256d v) noexcept
{
    const __m256i offset = _mm256_and_si256 (
        _mm256_sub_epi32 (_mm256_castpd_si256 (v), _mm256_set1_epi32 ((int) (0x10000000u - tieMargin))),
        _mm256_set1_epi32 (0x1FFFFFFF));
    const __m256i near = _mm256_cmpgt_epi32 (_mm256_set1_epi32 ((int) (2 * tieMargin + 1)), offset);
    return (_mm256_movemask_ps (_mm256_castsi256_ps (near)) & 0x55) == 0;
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

T617_AVX2 inline __m256d sineOrCosine (__m256d r, __m256d odd, const Constants<DoubleLanes4>& c) noexcept
{
    __m256d s, co;
    switch (_mm256_movemask_pd (odd))
    {
        case 0:  sinKernel (r, s, c); return s;
        case 15: cosKernel (r, co, c); return co;
        default: sinKernel (r, s, c); cosKernel (r, co, c); return select (odd, co, s);
    }
}

T617_AVX2 inline bool reduceHalfPi (__m256d x, __m256i& k, __m256d& r, const Constants<DoubleLanes4>& c) noexcept
{
    if (! allBelow (_mm256_andnot_pd (c[vcSignMask], x), c[vcTrigLimit]))
        return false;
    __m256d shifted;
    splitHalfPi (x, shifted, r, c);
    k = _mm256_castpd_si256 (shifted);
    return _mm256_movemask_pd (_mm256_cmp_pd (_mm256_andnot_pd (c[vcSignMask], r), c[vcLostLimit], _CMP_GE_OQ)) == 15;
}

// twoAtATime four at a time, for AVX2.
template <typename Way>
T617_AVX2 inline int fourAtATime (const float* x, float* y, int n) noexcept
{
    const Way way;
    int i = 0;
    for (; i + 4 <= n; i += 4)
    {
        __m256d v;
        if (way.fast (loadFour (x + i), v) && noneNearTie (v))
            storeFour (y + i, v);
        else
            scalarRun<Way::scalar, 4> (x + i, y + i);
    }
    return i;
}

struct Exp2Quads
{
    static constexpr float (*scalar) (float) = exactmath::exp2;
    Constants<DoubleLanes4> c;

    T617_AVX2 bool fast (__m256d xd, __m256d& v) const noexcept
    {
        if (! allBelow (_mm256_andnot_pd (c[vcSignMask], xd), c[vcExp2BatchLimit]))
            return false;
        __m256d shifted, steps, r, q;
        splitSixtyFourths (xd, shifted, steps, r, c);
        const __m256i k = integerOf (shifted);
        const __m256d t = _mm256_i64gather_pd (exp2Table, _mm256_and_si256 (k, _mm256_set1_epi64x (63)), 8);
        const __m256i biased = _mm256_add_epi64 (k, _mm256_set1_epi64x (1023 * 64));
        const __m256d scale = _mm256_castsi256_pd (_mm256_slli_epi64 (_mm256_srli_epi64 (biased, 6), 52));
        exp2MinusOneSmall (r, q, c);
        v = (t + t * q) * scale;
        return true;
    }
};

struct SinQuads
{
    static constexpr float (*scalar) (float) = exactmath::sin;
    Constants<DoubleLanes4> c;

    T617_AVX2 bool fast (__m256d xd, __m256d& v) const noexcept
    {
        __m256i k;
        __m256d r;
        if (! reduceHalfPi (xd, k, r, c))
            return false;
        const __m256d sign = _mm256_and_pd (laneHasBit (k, 2), c[vcSignMask]);
        v = _mm256_xor_pd (sineOrCosine (r, laneHasBit (k, 1), c), sign);
        return true;
    }
};

struct TanQuads
{
    static constexpr float (*scalar) (float) = exactmath::tan;
    Constants<DoubleLanes4> c;

    T617_AVX2 bool fast (__m256d xd, __m256d& v) const noexcept
    {
        __m256i k;
        __m256d r;
        if (! reduceHalfPi (xd, k, r, c))
            return false;
        __m256d s, co;
        sinKernel (r, s, c);
        cosKernel (r, co, c);
        const __m256d odd = laneHasBit (k, 1);
        const __m256d minusCo = _mm256_xor_pd (co, c[vcSignMask]);
        v = _mm256_div_pd (select (odd, minusCo, s), select (odd, s, co));
        return true;
    }
};

// Each returns how many arguments it did (a multiple of four); the caller does
// the rest.
T617_AVX2 inline int exp2Batch4 (const float* x, float* y, int n) noexcept { return fourAtATime<Exp2Quads> (x, y, n); }
T617_AVX2 inline int sinBatch4 (const float* x, float* y, int n) noexcept { return fourAtATime<SinQuads> (x, y, n); }
T617_AVX2 inline int tanBatch4 (const float* x, float* y, int n) noexcept { return fourAtATime<TanQuads> (x, y, n); }
#undef T617_AVX2

// Eight at a time, likewise returning how many they did.
int exp2Batch8 (const float* x, float* y, int n) noexcept;
int sinBatch8 (const float* x, float* y, int n) noexcept;
int tanBatch8 (const float* x, float* y, int n) noexcept;
int tanhBatch8 (const float* x, float* y, int n) noexcept;
#else
inline int exp2Batch4 (const float*, float*, int) noexcept { return 0; }
inline int sinBatch4 (const float*, float*, int) noexcept { return 0; }
inline int tanBatch4 (const float*, float*, int) noexcept { return 0; }
inline int exp2Batch8 (const float*, float*, int) noexcept { return 0; }
inline int sinBatch8 (const float*, float*, int) noexcept { return 0; }
inline int tanBatch8 (const float*, float*, int) noexcept { return 0; }
inline int tanhBatch8 (const float*, float*, int) noexcept { return 0; }
#endif

// Two, four or eight, as lanes::widestLaneSet allows.
inline int allowedBatchLanes() noexcept
{
    const lanes::LaneSet set = lanes::widestLaneSet();
    return set == lanes::LaneSet::avx512 ? 8 : set == lanes::LaneSet::avx2 ? 4 : 2;
}

// Runs the widest kernels allowed from the start of the array, then the
// narrower ones over what they left; returns how many are done.
template <int (*eight) (const float*, float*, int), int (*four) (const float*, float*, int)>
inline int runWideBatch (const float* x, float* y, int n) noexcept
{
    const int width = allowedBatchLanes();
    int i = 0;
    if (width >= 8)
        i = eight (x, y, n);
    if (width >= 4)
        i += four (x + i, y + i, n - i);
    return i;
}
} // namespace detail
#endif

// How many arguments the array functions take at a time: two, or the widest
// lanes allowed (lanes::limitLaneSet).
inline int batchLanes() noexcept
{
#if defined(__SSE2__)
    return detail::allowedBatchLanes();
#else
    return 1;
#endif
}

inline void exp2Batch (const float* x, float* y, int n) noexcept
{
    int i = 0;
#if defined(__SSE2__)
    i = detail::runWideBatch<detail::exp2Batch8, detail::exp2Batch4> (x, y, n);
    i += detail::twoAtATime<detail::Exp2Pairs> (x + i, y + i, n - i);
#endif
    for (; i < n; ++i)
        y[i] = exactmath::exp2 (x[i]);
}

inline void sinBatch (const float* x, float* y, int n) noexcept
{
    int i = 0;
#if defined(__SSE2__)
    i = detail::runWideBatch<detail::sinBatch8, detail::sinBatch4> (x, y, n);
    i += detail::twoAtATime<detail::SinPairs> (x + i, y + i, n - i);
#endif
    for (; i < n; ++i)
        y[i] = exactmath::sin (x[i]);
}

inline void tanBatch (const float* x, float* y, int n) noexcept
{
    int i = 0;
#if defined(__SSE2__)
    i = detail::runWideBatch<detail::tanBatch8, detail::tanBatch4> (x, y, n);
    i += detail::twoAtATime<detail::TanPairs> (x + i, y + i, n - i);
#endif
    for (; i < n; ++i)
        y[i] = exactmath::tan (x[i]);
}

// tanh eight at a time with AVX-512, else in pairs (tanh2).
inline void tanhBatch (const float* x, float* y, int n) noexcept
{
    int i = 0;
#if defined(__SSE2__)
    if (detail::allowedBatchLanes() >= 8)
        i = detail::tanhBatch8 (x, y, n);
#endif
    for (; i + 2 <= n; i += 2)
        tanh2 (x[i], x[i + 1], y[i], y[i + 1]);
    for (; i < n; ++i)
        y[i] = exactmath::tanh (x[i]);
}
} // namespace t617::exactmath
