// The array functions of ExactMathBatch.h eight arguments at a time, for
// processors with AVX-512 (chosen at run time). Lane for lane the operations of
// the two- and four-wide code, in the same order, with the same scalar
// fall-back; the tie check is a little wider (noneNearTie); exp2 and tanh scale
// with vscalefpd, exact like the multiplication by a power of two it replaces.
// This file is built without contraction, since AVX-512 has fused multiply-add of
// its own.
#include "engine/ExactMathBatch.h"

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>

#include <cstddef>

namespace t617::exactmath::detail
{
namespace
{
#define T617_AVX512 __attribute__ ((target ("avx512f,avx512dq")))

// The integer constants of the code below. Read from memory like the others:
// built from a general register, each would cost two vector operations at
// every use, since the compiler rebuilds rather than keeps them.
enum BitsConstant
{
    bcBit1, bcBit2, bcBit16, bcBit32, bcTieOffset, bcTieWindow,
    bcQuarter, bcHighWord,
    bcCount
};

alignas (64) constexpr uint64_t bitsConstants[bcCount] = {
    1, 2, 16, 32, 0x10000000u - tieMargin, 0x1FFFF000,
    quarterBits, highWordMask
};

struct Constants8
{
    const Both* table;
    const uint64_t* bitsTable;
    Constants8() noexcept : table (vectorConstants), bitsTable (bitsConstants)
    {
        __asm__ ("" : "+r" (table), "+r" (bitsTable));
    }
    T617_AVX512 __m512d operator[] (int i) const noexcept { return _mm512_set1_pd (table[i].v[0]); }
    T617_AVX512 __m512i bits (int i) const noexcept { return _mm512_set1_epi64 ((int64_t) bitsTable[i]); }
};

T617_AVX512 inline __m512d add (__m512d a, __m512d b) noexcept { return _mm512_add_pd (a, b); }
T617_AVX512 inline __m512d sub (__m512d a, __m512d b) noexcept { return _mm512_sub_pd (a, b); }
T617_AVX512 inline __m512d mul (__m512d a, __m512d b) noexcept { return _mm512_mul_pd (a, b); }
T617_AVX512 inline __m512d select (__mmask8 mask, __m512d a, __m512d b) noexcept { return _mm512_mask_blend_pd (mask, b, a); }
T617_AVX512 inline __m512d absolute (__m512d a, const Constants8& c) noexcept { return _mm512_andnot_pd (c[vcSignMask], a); }
T617_AVX512 inline __m512d loadEight (const float* x) noexcept { return _mm512_cvtps_pd (_mm256_loadu_ps (x)); }
T617_AVX512 inline void storeEight (float* y, __m512d v) noexcept { _mm256_storeu_ps (y, _mm512_cvtpd_ps (v)); }
T617_AVX512 inline bool allBelow (__m512d a, __m512d limit) noexcept
{
    return _mm512_cmp_pd_mask (a, limit, _CMP_LT_OQ) == 0xFF;
}

// neitherNearTie on 64-bit lanes, in one test: a lane counts as near when its
// offset's 29 low bits lie below 2^12, a window that holds the scalar's (up to
// 2 tieMargin) and a little more. A lane it doubts needlessly goes the scalar
// way, which decides it exactly, so the results stay the scalar ones.
T617_AVX512 inline bool noneNearTie (__m512d v, const Constants8& c) noexcept
{
    static_assert (2 * tieMargin < 0x1000);
    const __m512i offset = _mm512_sub_epi64 (_mm512_castpd_si512 (v), c.bits (bcTieOffset));
    return _mm512_test_epi64_mask (offset, c.bits (bcTieWindow)) == 0xFF;
}

T617_AVX512 inline __mmask8 laneHasBit (__m512i k, BitsConstant bit, const Constants8& c) noexcept
{
    return _mm512_test_epi64_mask (k, c.bits (bit));
}

T617_AVX512 inline __m512d exp2MinusOneSmall (__m512d r, const Constants8& c) noexcept
{
    __m512d p = mul (r, c[vcE6]);
    p = mul (r, add (c[vcE5], p));
    p = mul (r, add (c[vcE4], p));
    p = mul (r, add (c[vcE3], p));
    p = mul (r, add (c[vcE2], p));
    return mul (r, add (c[vcE1], p));
}

T617_AVX512 inline __m512d sinKernel (__m512d x, const Constants8& c) noexcept
{
    const __m512d z = mul (x, x);
    const __m512d v = mul (z, x);
    __m512d r = mul (z, c[vcS6]);
    r = mul (z, add (c[vcS5], r));
    r = mul (z, add (c[vcS4], r));
    r = add (c[vcS2], mul (z, add (c[vcS3], r)));
    return add (x, mul (v, add (c[vcS1], mul (z, r))));
}

T617_AVX512 inline __m512d cosKernel (__m512d x, const Constants8& c) noexcept
{
    const __m512d z = mul (x, x);
    __m512d r = mul (z, c[vcC6]);
    r = mul (z, add (c[vcC5], r));
    r = mul (z, add (c[vcC4], r));
    r = mul (z, add (c[vcC3], r));
    r = mul (z, add (c[vcC2], r));
    r = mul (z, add (c[vcC1], r));
    const __m512d ax = absolute (x, c);
    const __m512d halfZ = mul (c[vcHalf], z);
    const __m512d zr = mul (z, r);
    // With qx = 0 the long form is the short one, operation for operation
    // (subtracting zero changes nothing): so one form, qx zero below cosSmall.
    const __mmask8 notSmall = _mm512_cmp_pd_mask (ax, c[vcCosSmall], _CMP_NLT_UQ);
    const __m512i cutBits = _mm512_maskz_and_epi64 (notSmall, _mm512_sub_epi64 (_mm512_castpd_si512 (ax), c.bits (bcQuarter)),
                                                    c.bits (bcHighWord));
    const __m512d qx = _mm512_mask_mov_pd (_mm512_castsi512_pd (cutBits), _mm512_cmp_pd_mask (ax, c[vcCosLarge], _CMP_GT_OQ),
                                           c[vcCosLargeQx]);
    return sub (sub (c[vcOne], qx), sub (sub (halfZ, qx), zr));
}

// As sineOrCosine of the narrower lanes: only the kernel a group needs when its
// lanes share the quadrant's parity.
T617_AVX512 inline __m512d sineOrCosine (__m512d r, __mmask8 odd, const Constants8& c) noexcept
{
    switch (odd)
    {
        case 0:    return sinKernel (r, c);
        case 0xFF: return cosKernel (r, c);
        default:   return select (odd, cosKernel (r, c), sinKernel (r, c));
    }
}

// exp2Table in eight registers, read with permutes (a gather costs more):
// the low four bits of k pick one of sixteen entries in each pair of
// registers, the next two bits pick the pair.
struct Exp2Table
{
    __m512d part[8];
    T617_AVX512 Exp2Table() noexcept
    {
        for (int i = 0; i < 8; ++i)
            part[i] = _mm512_loadu_pd (exp2Table + 8 * i);
    }
    T617_AVX512 __m512d at (__m512i k, const Constants8& c) const noexcept
    {
        const __m512d from0 = _mm512_permutex2var_pd (part[0], k, part[1]);
        const __m512d from16 = _mm512_permutex2var_pd (part[2], k, part[3]);
        const __m512d from32 = _mm512_permutex2var_pd (part[4], k, part[5]);
        const __m512d from48 = _mm512_permutex2var_pd (part[6], k, part[7]);
        const __mmask8 bit4 = laneHasBit (k, bcBit16, c);
        const __mmask8 bit5 = laneHasBit (k, bcBit32, c);
        return select (bit5, select (bit4, from48, from32), select (bit4, from16, from0));
    }
};

// tanh's two fast ways over eight lanes, as tanh takes them: e^(2|x|) from a
// table step and a series for |x| in [2^-5, 10), an odd series in [2^-20, 2^-5).
T617_AVX512 inline __m512d tanhOfLarge (__m512d ax, const Exp2Table& table, const Constants8& c) noexcept
{
    const __m512d round = _mm512_set1_pd (0x1.8p52);
    const __m512d y = mul (_mm512_set1_pd (2.0), ax);
    const __m512d shifted = add (mul (y, _mm512_set1_pd (0x1.71547652b82fep+5)), round);
    const __m512d kd = sub (shifted, round);
    const __m512d r = sub (sub (y, mul (kd, _mm512_set1_pd (6.93147180369123816490e-01 / 32.0))),
                           mul (kd, _mm512_set1_pd (1.90821492927058770002e-10 / 32.0)));
    __m512d q = add (_mm512_set1_pd (1.0 / 120.0), mul (r, _mm512_set1_pd (1.0 / 720.0)));
    q = add (_mm512_set1_pd (1.0 / 24.0), mul (r, q));
    q = add (_mm512_set1_pd (1.0 / 6.0), mul (r, q));
    q = add (_mm512_set1_pd (0.5), mul (r, q));
    const __m512d p = add (r, mul (mul (r, r), q));
    // Entry 2 (k mod 32): the table reads the low six bits only.
    const __m512d t = table.at (_mm512_slli_epi64 (_mm512_castpd_si512 (shifted), 1), c);
    const __m512d e = _mm512_scalef_pd (add (t, mul (t, p)), mul (kd, _mm512_set1_pd (1.0 / 32.0))); // times 2^floor(k / 32)
    const __m512d one = _mm512_set1_pd (1.0);
    return _mm512_div_pd (sub (e, one), add (e, one));
}

T617_AVX512 inline __m512d tanhOfSmall (__m512d ax) noexcept
{
    const __m512d z = mul (ax, ax);
    __m512d q = add (_mm512_set1_pd (62.0 / 2835.0), mul (z, _mm512_set1_pd (-1382.0 / 155925.0)));
    q = add (_mm512_set1_pd (-17.0 / 315.0), mul (z, q));
    q = add (_mm512_set1_pd (2.0 / 15.0), mul (z, q));
    q = add (_mm512_set1_pd (-1.0 / 3.0), mul (z, q));
    return add (ax, mul (mul (ax, z), q));
}

// A group of eight the fast way cannot do, or whose results it cannot prove
// (near a float tie), goes the scalar way: rare, so kept out of the loop.
template <float (*scalar) (float)>
__attribute__ ((noinline)) void scalarEight (const float* x, float* y) noexcept
{
    for (int i = 0; i < 8; ++i)
        y[i] = scalar (x[i]);
}

// The loop all functions share. Way::fast computes a group of eight without a
// branch and says whether all of it lay in its range; the loop runs `groups`
// of them side by side, so that their long dependent chains overlap, then
// stores each group it can prove. Returns how many it did (a multiple of
// eight).
template <typename Way, std::size_t groups>
T617_AVX512 inline int eightAtATime (const float* x, float* y, int n) noexcept
{
    const Way way;
    int i = 0;
    constexpr int step = 8 * (int) groups;
    for (; i + step <= n; i += step)
    {
        __m512d v[groups];
        bool inRange[groups];
        #pragma GCC unroll 8
        for (std::size_t g = 0; g < groups; ++g)
            inRange[g] = way.fast (loadEight (x + i + 8 * (int) g), v[g]);
        #pragma GCC unroll 8
        for (std::size_t g = 0; g < groups; ++g)
        {
            const int at = i + 8 * (int) g;
            if (inRange[g] && noneNearTie (v[g], way.c))
                storeEight (y + at, v[g]);
            else
                scalarEight<Way::scalar> (x + at, y + at);
        }
    }
    if constexpr (groups > 1)
        i += eightAtATime<Way, 1> (x + i, y + i, n - i);
    return i;
}

// x = k pi/2 + r as reduceHalfPi, without a branch: true when every lane may
// go on the fast way. k holds the quadrant in its low bits only. Any |r| below
// lostLimit goes the scalar way: that takes the reductions that lost too much,
// zeros (r = x for k = 0) and, needlessly but rarely, tiny arguments, which the
// scalar way computes exactly as well.
T617_AVX512 inline bool reduceHalfPiAll (__m512d x, __m512i& k, __m512d& r, const Constants8& c) noexcept
{
    const __mmask8 inRange = _mm512_cmp_pd_mask (absolute (x, c), c[vcTrigLimit], _CMP_LT_OQ);
    const __m512d shifted = add (mul (x, c[vcInvHalfPi]), c[vcShifter]);
    const __m512d kd = sub (shifted, c[vcShifter]);
    k = _mm512_castpd_si512 (shifted);
    r = sub (sub (x, mul (kd, c[vcHalfPi1])), mul (kd, c[vcHalfPi1t]));
    const __mmask8 kept = _mm512_cmp_pd_mask (absolute (r, c), c[vcLostLimit], _CMP_GE_OQ);
    return (inRange & kept) == 0xFF;
}

struct Exp2Way
{
    static constexpr float (*scalar) (float) = exactmath::exp2;
    Constants8 c;
    Exp2Table table;

    T617_AVX512 bool fast (__m512d xd, __m512d& v) const noexcept
    {
        const __mmask8 inRange = _mm512_cmp_pd_mask (absolute (xd, c), c[vcExp2BatchLimit], _CMP_LT_OQ);
        const __m512d shifted = add (mul (xd, c[vc64]), c[vcShifter]);
        const __m512d kd = sub (shifted, c[vcShifter]);
        const __m512d kd64 = mul (kd, c[vcInv64]);
        const __m512d r = sub (xd, kd64);
        // The table reads only the low six bits, which shifted holds as k does.
        const __m512d t = table.at (_mm512_castpd_si512 (shifted), c);
        const __m512d q = exp2MinusOneSmall (r, c);
        // Times 2^floor(k / 64), as exact as the scalar's multiplication: the
        // fast range keeps every result a normal number.
        v = _mm512_scalef_pd (add (t, mul (t, q)), kd64);
        return inRange == 0xFF;
    }
};

struct SinWay
{
    static constexpr float (*scalar) (float) = exactmath::sin;
    Constants8 c;

    T617_AVX512 bool fast (__m512d xd, __m512d& s) const noexcept
    {
        __m512i k;
        __m512d r;
        const bool inRange = reduceHalfPiAll (xd, k, r, c);
        const __m512d v = sineOrCosine (r, laneHasBit (k, bcBit1, c), c);
        s = _mm512_mask_xor_pd (v, laneHasBit (k, bcBit2, c), v, c[vcSignMask]);
        return inRange;
    }
};

struct TanWay
{
    static constexpr float (*scalar) (float) = exactmath::tan;
    Constants8 c;

    T617_AVX512 bool fast (__m512d xd, __m512d& v) const noexcept
    {
        __m512i k;
        __m512d r;
        const bool inRange = reduceHalfPiAll (xd, k, r, c);
        const __m512d s = sinKernel (r, c);
        const __m512d co = cosKernel (r, c);
        const __mmask8 odd = laneHasBit (k, bcBit1, c);
        const __m512d minusCo = _mm512_xor_pd (co, c[vcSignMask]);
        v = _mm512_div_pd (select (odd, minusCo, s), select (odd, s, co));
        return inRange;
    }
};

struct TanhWay
{
    static constexpr float (*scalar) (float) = exactmath::tanh;
    Constants8 c;
    Exp2Table table;

    T617_AVX512 bool fast (__m512d xd, __m512d& v) const noexcept
    {
        const __m512d ax = absolute (xd, c);
        const __mmask8 large = _mm512_cmp_pd_mask (ax, _mm512_set1_pd (0x1p-5), _CMP_GE_OQ)
                               & _mm512_cmp_pd_mask (ax, _mm512_set1_pd (10.0), _CMP_LT_OQ);
        const __mmask8 small = _mm512_cmp_pd_mask (ax, _mm512_set1_pd (0x1p-20), _CMP_GE_OQ)
                               & _mm512_cmp_pd_mask (ax, _mm512_set1_pd (0x1p-5), _CMP_LT_OQ);
        const __m512d t = select (large, tanhOfLarge (ax, table, c), tanhOfSmall (ax));
        const __mmask8 negative = _mm512_cmp_pd_mask (xd, _mm512_setzero_pd(), _CMP_LT_OQ);
        v = _mm512_mask_xor_pd (t, negative, t, c[vcSignMask]);
        return (large | small) == 0xFF;
    }
};
} // namespace

T617_AVX512 int exp2Batch8 (const float* x, float* y, int n) noexcept { return eightAtATime<Exp2Way, 2> (x, y, n); }
T617_AVX512 int sinBatch8 (const float* x, float* y, int n) noexcept { return eightAtATime<SinWay, 2> (x, y, n); }
T617_AVX512 int tanBatch8 (const float* x, float* y, int n) noexcept { return eightAtATime<TanWay, 2> (x, y, n); }
T617_AVX512 int tanhBatch8 (const float* x, float* y, int n) noexcept { return eightAtATime<TanhWay, 2> (x, y, n); }
#undef T617_AVX512
} // namespace t617::exactmath::detail
#endif
