// The array functions of ExactMathBatch.h eight arguments at a time, for
// processors with AVX-512 (chosen at run time). Lane for lane the operations of
// the two- and four-wide code, the kernels of ExactMathKernels.h, with the same
// scalar fall-back; the tie check is a little wider (noneNearTie); exp2 and tanh
// scale with vscalefpd, exact like the multiplication by a power of two it
// replaces.
// Like the whole engine layer, this file is built without contraction, since
// AVX-512 has fused multiply-add of its own.
#include "engine/ExactMathBatch.h"

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>

#include <cstddef>

namespace t617::exactmath::detail
{
namespace
{
#define T617_AVX512 __attribute__ ((target ("avx512f,avx512dq")))

// The constants in all eight lanes, as the intrinsics take them.
struct Constants8 : Constants<DoubleLanes8>
{
    T617_AVX512 __m512d lanes (VectorConstant i) const noexcept { return _mm512_set1_pd ((*this)[i]); }
    T617_AVX512 __m512i bitLanes (BitsConstant i) const noexcept { return _mm512_set1_epi64 ((int64_t) bits (i)); }
};

T617_AVX512 inline __m512d select (__mmask8 mask, __m512d a, __m512d b) noexcept { return _mm512_mask_blend_pd (mask, b, a); }
T617_AVX512 inline __m512d absolute (__m512d a, const Constants8& c) noexcept { return _mm512_andnot_pd (c.lanes (vcSignMask), a); }
T617_AVX512 inline __m512d loadEight (const float* x) noexcept { return _mm512_cvtps_pd (_mm256_loadu_ps (x)); }
T617_AVX512 inline void storeEight (float* y, __m512d v) noexcept { _mm256_storeu_ps (y, _mm512_cvtpd_ps (v)); }

// neitherNearTie on 64-bit lanes, in one test: a lane counts as near when its
// offset's 29 low bits lie below 2^12, a window that holds the scalar's (up to
// 2 tieMargin) and a little more. A lane it doubts needlessly goes the scalar
// way, which decides it exactly, so the results stay the scalar ones.
T617_AVX512 inline bool noneNearTie (__m512d v, const Constants8& c) noexcept
{
    static_assert (2 * tieMargin < 0x1000);
    const __m512i offset = _mm512_sub_epi64 (_mm512_castpd_si512 (v), c.bitLanes (bcTieOffset));
    return _mm512_test_epi64_mask (offset, c.bitLanes (bcTieWindow)) == 0xFF;
}

T617_AVX512 inline __mmask8 laneHasBit (__m512i k, BitsConstant bit, const Constants8& c) noexcept
{
    return _mm512_test_epi64_mask (k, c.bitLanes (bit));
}

// As sineOrCosine of the narrower lanes: only the kernel a group needs when its
// lanes share the quadrant's parity.
T617_AVX512 inline __m512d sineOrCosine (__m512d r, __mmask8 odd, const Constants8& c) noexcept
{
    __m512d s, co;
    switch (odd)
    {
        case 0:    sinKernel (r, s, c); return s;
        case 0xFF: cosKernel (r, co, c); return co;
        default:   sinKernel (r, s, c); cosKernel (r, co, c); return select (odd, co, s);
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

// e^(2|x|) for tanh's fast way from 2^-5 to 10, as expOfSmall takes it.
T617_AVX512 inline __m512d expOfDoubled (__m512d ax, const Exp2Table& table, const Constants8& c) noexcept
{
    __m512d shifted, k, p;
    splitLn2Steps (c[vcTwo] * ax, shifted, k, p, c);
    // Entry 2 (k mod 32): the table reads the low six bits only.
    const __m512d t = table.at (_mm512_slli_epi64 (_mm512_castpd_si512 (shifted), 1), c);
    return _mm512_scalef_pd (t + t * p, k * c[vcInv32]); // times 2^floor(k / 32)
}

// The loop all functions share. Way::fast computes a group of eight without a
// branch and says whether all of it lay in its range; the loop runs `groups`
// of them side by side, so that their long dependent chains overlap, then
// stores each group it can prove; the rest go the scalar way (scalarRun). Returns how many it did (a multiple of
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
                scalarRun<Way::scalar, 8> (x + at, y + at);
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
    const __mmask8 inRange = _mm512_cmp_pd_mask (absolute (x, c), c.lanes (vcTrigLimit), _CMP_LT_OQ);
    __m512d shifted;
    splitHalfPi (x, shifted, r, c);
    k = _mm512_castpd_si512 (shifted);
    const __mmask8 kept = _mm512_cmp_pd_mask (absolute (r, c), c.lanes (vcLostLimit), _CMP_GE_OQ);
    return (inRange & kept) == 0xFF;
}

struct Exp2Way
{
    static constexpr float (*scalar) (float) = exactmath::exp2;
    Constants8 c;
    Exp2Table table;

    T617_AVX512 bool fast (__m512d xd, __m512d& v) const noexcept
    {
        const __mmask8 inRange = _mm512_cmp_pd_mask (absolute (xd, c), c.lanes (vcExp2BatchLimit), _CMP_LT_OQ);
        __m512d shifted, steps, r, q;
        splitSixtyFourths (xd, shifted, steps, r, c);
        // The table reads only the low six bits, which shifted holds as k does.
        const __m512d t = table.at (_mm512_castpd_si512 (shifted), c);
        exp2MinusOneSmall (r, q, c);
        // Times 2^floor(k / 64), as exact as the scalar's multiplication: the
        // fast range keeps every result a normal number.
        v = _mm512_scalef_pd (t + t * q, steps);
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
        s = _mm512_mask_xor_pd (v, laneHasBit (k, bcBit2, c), v, c.lanes (vcSignMask));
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
        __m512d s, co;
        sinKernel (r, s, c);
        cosKernel (r, co, c);
        const __mmask8 odd = laneHasBit (k, bcBit1, c);
        const __m512d minusCo = _mm512_xor_pd (co, c.lanes (vcSignMask));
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
        const __mmask8 large = _mm512_cmp_pd_mask (ax, c.lanes (vcTanhExpFrom), _CMP_GE_OQ)
                               & _mm512_cmp_pd_mask (ax, c.lanes (vcTanhExpTo), _CMP_LT_OQ);
        const __mmask8 small = _mm512_cmp_pd_mask (ax, c.lanes (vcTanhSeriesFrom), _CMP_GE_OQ)
                               & _mm512_cmp_pd_mask (ax, c.lanes (vcTanhExpFrom), _CMP_LT_OQ);
        __m512d ofLarge, ofSmall;
        tanhFromExp (expOfDoubled (ax, table, c), ofLarge, c);
        tanhOfSmall (ax, ofSmall, c);
        const __m512d t = select (large, ofLarge, ofSmall);
        const __mmask8 negative = _mm512_cmp_pd_mask (xd, _mm512_setzero_pd(), _CMP_LT_OQ);
        v = _mm512_mask_xor_pd (t, negative, t, c.lanes (vcSignMask));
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
