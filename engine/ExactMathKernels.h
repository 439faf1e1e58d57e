// The kernels of the exact fast maths (ExactMath.h), written once over the lane
// type: a double for the scalar functions, or two, four or eight doubles in a
// vector register (__m128d, __m256d, __m512d) for the array functions
// (ExactMathBatch.h for SSE2 and AVX2, ExactMathBatchAvx512.cpp). Each lane
// runs the scalar's IEEE operations in the scalar's order, so every width gives
// the scalar's bits; no fused multiply-add (the AVX-512 code, whose instruction
// set has it, is built without contraction). FloatMathTest proves the array
// functions equal to the scalar ones over every float in every lane set.
//
// Vectors go in and out by reference: these templates are compiled for the
// baseline and inlined into functions compiled for AVX2 or AVX-512, and a wide
// vector passed by value between the two changes the calling convention (clang
// refuses it, GCC warns). For the same reason they use the compiler's vector
// operators only, no intrinsics. What each instruction set does its own way
// stays with the array functions, once per width: the loads, reading the
// power-of-two table, the scaling, the masks, the tie check and the loops
// around them. Those need intrinsics, which compile only inside a function
// built for their instruction set, so one width's loop cannot serve another.
//
// Pure functions; any thread, no allocation.
#pragma once

#include <cstdint>
#include <cstring>

namespace t617::exactmath
{
// Double ulps around a float tie within which a fast result is not trusted: far
// above the error of every fast evaluation here (at most 30 ulps, tanh's).
inline constexpr uint64_t tieMargin = 1024;

namespace detail
{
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
// y = k ln 2 / 32 + r
constexpr double invLn2Step = 0x1.71547652b82fep+5;            // 32 / ln 2
constexpr double ln2StepHi = 6.93147180369123816490e-01 / 32.0; // ln 2 / 32 in two parts
constexpr double ln2StepLo = 1.90821492927058770002e-10 / 32.0;
// tanh below 2^-5: its Taylor series to degree 11.
constexpr double t1 = -1.0 / 3.0, t2 = 2.0 / 15.0, t3 = -17.0 / 315.0, t4 = 62.0 / 2835.0, t5 = -1382.0 / 155925.0;

// The constants as the lanes read them, by index.
enum VectorConstant
{
    vcSignMask, vcShifter, vcOne, vcHalf, vcTwo, vc64, vcInv64, vcInv32, vcTrigLimit, vcExp2BatchLimit,
    vcE1, vcE2, vcE3, vcE4, vcE5, vcE6,
    vcInvHalfPi, vcHalfPi1, vcHalfPi1t, vcLostLimit,
    vcS1, vcS2, vcS3, vcS4, vcS5, vcS6,
    vcC1, vcC2, vcC3, vcC4, vcC5, vcC6,
    vcCosSmall, vcCosLarge, vcCosLargeQx,
    vcInvLn2Step, vcLn2StepHi, vcLn2StepLo, vcSixth, vcInv24, vcInv120, vcInv720,
    vcT1, vcT2, vcT3, vcT4, vcT5, vcTanhSeriesFrom, vcTanhExpFrom, vcTanhExpTo,
    vcCount
};

enum BitsConstant
{
    bcMagnitude, bcQuarter, bcHighWord, bcBit1, bcBit2, bcBit16, bcBit32, bcTieOffset, bcTieWindow,
    bcCount
};

// Each constant in four lanes, the widest that code reads whole.
struct alignas (32) FourLanes
{
    double v[4];
    constexpr FourLanes (double x) noexcept : v { x, x, x, x } {}
};

struct alignas (32) FourBits
{
    uint64_t v[4];
    constexpr FourBits (uint64_t x) noexcept : v { x, x, x, x } {}
};

alignas (64) inline constexpr FourLanes vectorConstants[vcCount] = {
    -0.0, shifter, 1.0, 0.5, 2.0, 64.0, 1.0 / 64.0, 1.0 / 32.0, trigLimit,
    126.0, // the array functions' exp2 range: 2^x stays a normal float
    e1, e2, e3, e4, e5, e6,
    invHalfPi, halfPi1, halfPi1t, lostLimit,
    s1, s2, s3, s4, s5, s6,
    c1, c2, c3, c4, c5, c6,
    cosSmall, cosLarge, cosLargeQx,
    invLn2Step, ln2StepHi, ln2StepLo, 1.0 / 6.0, 1.0 / 24.0, 1.0 / 120.0, 1.0 / 720.0,
    t1, t2, t3, t4, t5, 0x1p-20, 0x1p-5, 10.0 // tanh's fast ways: the series from 2^-20, e^2x from 2^-5 to 10
};

alignas (64) inline constexpr FourBits bitsConstants[bcCount] = {
    0x7fffffffffffffffull, quarterBits, highWordMask, 1, 2, 16, 32,
    0x10000000u - tieMargin, 0x1FFFF000 // the eight-wide tie check (ExactMathBatchAvx512.cpp)
};

// The lane types of SSE2, AVX2 and AVX-512 (__m128d, __m256d, __m512d without
// the aliasing attribute, which a template argument would drop) for naming
// them as template arguments.
typedef double DoubleLanes2 __attribute__ ((vector_size (16)));
typedef double DoubleLanes4 __attribute__ ((vector_size (32)));
typedef double DoubleLanes8 __attribute__ ((vector_size (64)));

// The bits of a value in lanes: uint64_t for a double, a vector of them for
// a vector.
template <typename V>
struct LaneBitsOf
{
    typedef uint64_t type __attribute__ ((vector_size (sizeof (V))));
};

template <>
struct LaneBitsOf<double>
{
    using type = uint64_t;
};

template <typename V>
using LaneBits = typename LaneBitsOf<V>::type;

template <typename To, typename From>
[[gnu::always_inline]] inline void copyBits (const From& from, To& to) noexcept
{
    static_assert (sizeof (To) == sizeof (From));
    std::memcpy (&to, &from, sizeof to);
}

// The constants for lanes of type V, through a pointer the compiler cannot see
// through: it then reads each constant from memory where an operation uses it,
// instead of keeping dozens in registers or rebuilding them. Two and four lanes
// read a constant whole; eight read one lane, which the operation spreads (an
// embedded broadcast). A vector may alias its element type, so the table of
// doubles may be read as vectors. For a double they are plain numbers.
template <typename V>
struct Constants
{
    static_assert (sizeof (V) <= sizeof (FourLanes));
    const FourLanes* table = vectorConstants;
    const FourBits* bitsTable = bitsConstants;
    Constants() noexcept { __asm__ ("" : "+r" (table), "+r" (bitsTable)); }
    const V& operator[] (VectorConstant i) const noexcept { return reinterpret_cast<const V&> (table[i]); }
    const LaneBits<V>& bits (BitsConstant i) const noexcept
    {
        return reinterpret_cast<const LaneBits<V>&> (bitsTable[i]);
    }
};

template <>
struct Constants<DoubleLanes8>
{
    const FourLanes* table = vectorConstants;
    const FourBits* bitsTable = bitsConstants;
    Constants() noexcept { __asm__ ("" : "+r" (table), "+r" (bitsTable)); }
    double operator[] (VectorConstant i) const noexcept { return table[i].v[0]; }
    uint64_t bits (BitsConstant i) const noexcept { return bitsTable[i].v[0]; }
};

template <>
struct Constants<double>
{
    constexpr double operator[] (VectorConstant i) const noexcept { return vectorConstants[i].v[0]; }
    constexpr uint64_t bits (BitsConstant i) const noexcept { return bitsConstants[i].v[0]; }
};

//==============================================================================
// x = k/64 + r with k whole and |r| <= 1/128, for |x| < 2^44: `shifted` holds
// k in its low bits (64 x rounded by adding 1.5 x 2^52), `steps` is k/64.
// Every step but the rounding is exact.
template <typename V>
[[gnu::always_inline]] inline void splitSixtyFourths (const V& x, V& shifted, V& steps, V& r,
                                                      const Constants<V>& c = {}) noexcept
{
    shifted = x * c[vc64] + c[vcShifter];
    steps = (shifted - c[vcShifter]) * c[vcInv64];
    r = x - steps;
}

// 2^r - 1 for |r| <= 1/128 (Taylor series of e^(r ln 2) to degree 6).
template <typename V>
[[gnu::always_inline]] inline void exp2MinusOneSmall (const V& r, V& result, const Constants<V>& c = {}) noexcept
{
    result = r * (c[vcE1] + r * (c[vcE2] + r * (c[vcE3] + r * (c[vcE4] + r * (c[vcE5] + r * c[vcE6])))));
}

// x = k pi/2 + r with |r| <= about pi/4, for |x| < 1024: `shifted` holds k in
// its low bits. k x halfPi1 and the first difference are exact; r loses
// accuracy only next to a multiple of pi/2 (k != 0, |r| < lostLimit).
template <typename V>
[[gnu::always_inline]] inline void splitHalfPi (const V& x, V& shifted, V& r, const Constants<V>& c = {}) noexcept
{
    shifted = x * c[vcInvHalfPi] + c[vcShifter];
    const V k = shifted - c[vcShifter];
    r = (x - k * c[vcHalfPi1]) - k * c[vcHalfPi1t];
}

// Sine and cosine on [-pi/4, pi/4].
template <typename V>
[[gnu::always_inline]] inline void sinKernel (const V& x, V& result, const Constants<V>& c = {}) noexcept
{
    const V z = x * x;
    const V v = z * x;
    const V r = c[vcS2] + z * (c[vcS3] + z * (c[vcS4] + z * (c[vcS5] + z * c[vcS6])));
    result = x + v * (c[vcS1] + z * r);
}

template <typename V>
[[gnu::always_inline]] inline void cosKernel (const V& x, V& result, const Constants<V>& c = {}) noexcept
{
    const V z = x * x;
    const V r = z * (c[vcC1] + z * (c[vcC2] + z * (c[vcC3] + z * (c[vcC4] + z * (c[vcC5] + z * c[vcC6])))));
    // 1 - z/2 as (1 - qx) - (z/2 - qx): qx, a quarter of |x| cut to a short
    // mantissa (0.28125 above 0.78125), makes 1 - qx exact. Below cosSmall qx
    // is zero, which gives 1 - (z/2 - z r) operation for operation
    // (subtracting zero changes nothing): so one form, without a branch.
    LaneBits<V> xBits;
    copyBits (x, xBits);
    const LaneBits<V> axBits = xBits & c.bits (bcMagnitude);
    V ax, cut;
    copyBits (axBits, ax);
    copyBits (ax < c[vcCosSmall] ? LaneBits<V> {} : (axBits - c.bits (bcQuarter)) & c.bits (bcHighWord), cut);
    const V qx = ax > c[vcCosLarge] ? c[vcCosLargeQx] : cut;
    result = (c[vcOne] - qx) - ((c[vcHalf] * z - qx) - z * r);
}

// y = k ln 2 / 32 + r for 0 <= y <= 20: `shifted` holds k in its low bits and
// `k` is k; p = e^r - 1 (degree-6 series), so that e^y = 2^(k/32) (1 + p).
template <typename V>
[[gnu::always_inline]] inline void splitLn2Steps (const V& y, V& shifted, V& k, V& p,
                                                  const Constants<V>& c = {}) noexcept
{
    shifted = y * c[vcInvLn2Step] + c[vcShifter];
    k = shifted - c[vcShifter];
    const V r = (y - k * c[vcLn2StepHi]) - k * c[vcLn2StepLo];
    p = r + r * r * (c[vcHalf] + r * (c[vcSixth] + r * (c[vcInv24] + r * (c[vcInv120] + r * c[vcInv720]))));
}

// tanh (x) from e = e^2x, for x at least 2^-5.
template <typename V>
[[gnu::always_inline]] inline void tanhFromExp (const V& e, V& result, const Constants<V>& c = {}) noexcept
{
    result = (e - c[vcOne]) / (e + c[vcOne]);
}

// tanh (x) for 0 <= x < 2^-5.
template <typename V>
[[gnu::always_inline]] inline void tanhOfSmall (const V& x, V& result, const Constants<V>& c = {}) noexcept
{
    const V z = x * x;
    result = x + x * z * (c[vcT1] + z * (c[vcT2] + z * (c[vcT3] + z * (c[vcT4] + z * c[vcT5]))));
}
} // namespace detail
} // namespace t617::exactmath
