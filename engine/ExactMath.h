// Float tanh and sine for the master chain and the ROM engine, bit for bit the
// library functions evaluated in double and rounded to float (the rule every
// engine file follows, see FloatMath.h), only faster: a fast double evaluation,
// with the library deciding the rare arguments whose float the fast error could
// change. Checked against the library over all 2^32 float inputs.
//
// Pure functions; any thread, no allocation.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

namespace t617
{
namespace exactmath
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

// 2^(j/32), j = 0..31.
alignas (64) inline constexpr double exp2Steps[32] = {
    0x1.0000000000000p+0, 0x1.059b0d3158574p+0, 0x1.0b5586cf9890fp+0, 0x1.11301d0125b51p+0,
    0x1.172b83c7d517bp+0, 0x1.1d4873168b9aap+0, 0x1.2387a6e756238p+0, 0x1.29e9df51fdee1p+0,
    0x1.306fe0a31b715p+0, 0x1.371a7373aa9cbp+0, 0x1.3dea64c123422p+0, 0x1.44e086061892dp+0,
    0x1.4bfdad5362a27p+0, 0x1.5342b569d4f82p+0, 0x1.5ab07dd485429p+0, 0x1.6247eb03a5585p+0,
    0x1.6a09e667f3bcdp+0, 0x1.71f75e8ec5f74p+0, 0x1.7a11473eb0187p+0, 0x1.82589994cce13p+0,
    0x1.8ace5422aa0dbp+0, 0x1.93737b0cdc5e5p+0, 0x1.9c49182a3f090p+0, 0x1.a5503b23e255dp+0,
    0x1.ae89f995ad3adp+0, 0x1.b7f76f2fb5e47p+0, 0x1.c199bdd85529cp+0, 0x1.cb720dcef9069p+0,
    0x1.d5818dcfba487p+0, 0x1.dfc97337b9b5fp+0, 0x1.ea4afa2a490dap+0, 0x1.f50765b6e4540p+0,
};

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
    const double t = exp2Steps[k & 31];
    const uint64_t scaleBits = (uint64_t) (1023 + (k >> 5)) << 52;
    double scale;
    std::memcpy (&scale, &scaleBits, sizeof scale);
    return (t + t * p) * scale;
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
            if (! nearFloatTie (t, 1024))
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
        const Double2 steps { exp2Steps[k[0] & 31], exp2Steps[k[1] & 31] };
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
    y0 = nearFloatTie (t[0], 1024) ? (float) std::tanh (d0) : (float) (d0 < 0.0 ? -t[0] : t[0]);
    y1 = nearFloatTie (t[1], 1024) ? (float) std::tanh (d1) : (float) (d1 < 0.0 ? -t[1] : t[1]);
#else
    y0 = tanh (x0);
    y1 = tanh (x1);
#endif
}

struct SinCos
{
    double s, c;
};

// sin and cos of 2 pi j / 256, j = 0..255, correctly rounded (exact zeros).
alignas (64) inline constexpr SinCos sinSteps[256] = {
    { 0x0.0p+0, 0x1.0000000000000p+0 }, { 0x1.92155f7a3667ep-6, 0x1.ffd886084cd0dp-1 },
    { 0x1.91f65f10dd814p-5, 0x1.ff621e3796d7ep-1 }, { 0x1.2d52092ce19f6p-4, 0x1.fe9cdad01883ap-1 },
    { 0x1.917a6bc29b42cp-4, 0x1.fd88da3d12526p-1 }, { 0x1.f564e56a9730ep-4, 0x1.fc26470e19fd3p-1 },
    { 0x1.2c8106e8e613ap-3, 0x1.fa7557f08a517p-1 }, { 0x1.5e214448b3fc6p-3, 0x1.f8764fa714ba9p-1 },
    { 0x1.8f8b83c69a60bp-3, 0x1.f6297cff75cb0p-1 }, { 0x1.c0b826a7e4f63p-3, 0x1.f38f3ac64e589p-1 },
    { 0x1.f19f97b215f1bp-3, 0x1.f0a7efb9230d7p-1 }, { 0x1.111d262b1f677p-2, 0x1.ed740e7684963p-1 },
    { 0x1.294062ed59f06p-2, 0x1.e9f4156c62ddap-1 }, { 0x1.4135c94176601p-2, 0x1.e6288ec48e112p-1 },
    { 0x1.58f9a75ab1fddp-2, 0x1.e212104f686e5p-1 }, { 0x1.7088530fa459fp-2, 0x1.ddb13b6ccc23cp-1 },
    { 0x1.87de2a6aea963p-2, 0x1.d906bcf328d46p-1 }, { 0x1.9ef7943a8ed8ap-2, 0x1.d4134d14dc93ap-1 },
    { 0x1.b5d1009e15cc0p-2, 0x1.ced7af43cc773p-1 }, { 0x1.cc66e9931c45ep-2, 0x1.c954b213411f5p-1 },
    { 0x1.e2b5d3806f63bp-2, 0x1.c38b2f180bdb1p-1 }, { 0x1.f8ba4dbf89abap-2, 0x1.bd7c0ac6f952ap-1 },
    { 0x1.073879922ffeep-1, 0x1.b728345196e3ep-1 }, { 0x1.11eb3541b4b23p-1, 0x1.b090a58150200p-1 },
    { 0x1.1c73b39ae68c8p-1, 0x1.a9b66290ea1a3p-1 }, { 0x1.26d054cdd12dfp-1, 0x1.a29a7a0462782p-1 },
    { 0x1.30ff7fce17035p-1, 0x1.9b3e047f38741p-1 }, { 0x1.3affa292050b9p-1, 0x1.93a22499263fbp-1 },
    { 0x1.44cf325091dd6p-1, 0x1.8bc806b151741p-1 }, { 0x1.4e6cabbe3e5e9p-1, 0x1.83b0e0bff976ep-1 },
    { 0x1.57d69348ceca0p-1, 0x1.7b5df226aafafp-1 }, { 0x1.610b7551d2cdfp-1, 0x1.72d0837efff96p-1 },
    { 0x1.6a09e667f3bcdp-1, 0x1.6a09e667f3bcdp-1 }, { 0x1.72d0837efff96p-1, 0x1.610b7551d2cdfp-1 },
    { 0x1.7b5df226aafafp-1, 0x1.57d69348ceca0p-1 }, { 0x1.83b0e0bff976ep-1, 0x1.4e6cabbe3e5e9p-1 },
    { 0x1.8bc806b151741p-1, 0x1.44cf325091dd6p-1 }, { 0x1.93a22499263fbp-1, 0x1.3affa292050b9p-1 },
    { 0x1.9b3e047f38741p-1, 0x1.30ff7fce17035p-1 }, { 0x1.a29a7a0462782p-1, 0x1.26d054cdd12dfp-1 },
    { 0x1.a9b66290ea1a3p-1, 0x1.1c73b39ae68c8p-1 }, { 0x1.b090a58150200p-1, 0x1.11eb3541b4b23p-1 },
    { 0x1.b728345196e3ep-1, 0x1.073879922ffeep-1 }, { 0x1.bd7c0ac6f952ap-1, 0x1.f8ba4dbf89abap-2 },
    { 0x1.c38b2f180bdb1p-1, 0x1.e2b5d3806f63bp-2 }, { 0x1.c954b213411f5p-1, 0x1.cc66e9931c45ep-2 },
    { 0x1.ced7af43cc773p-1, 0x1.b5d1009e15cc0p-2 }, { 0x1.d4134d14dc93ap-1, 0x1.9ef7943a8ed8ap-2 },
    { 0x1.d906bcf328d46p-1, 0x1.87de2a6aea963p-2 }, { 0x1.ddb13b6ccc23cp-1, 0x1.7088530fa459fp-2 },
    { 0x1.e212104f686e5p-1, 0x1.58f9a75ab1fddp-2 }, { 0x1.e6288ec48e112p-1, 0x1.4135c94176601p-2 },
    { 0x1.e9f4156c62ddap-1, 0x1.294062ed59f06p-2 }, { 0x1.ed740e7684963p-1, 0x1.111d262b1f677p-2 },
    { 0x1.f0a7efb9230d7p-1, 0x1.f19f97b215f1bp-3 }, { 0x1.f38f3ac64e589p-1, 0x1.c0b826a7e4f63p-3 },
    { 0x1.f6297cff75cb0p-1, 0x1.8f8b83c69a60bp-3 }, { 0x1.f8764fa714ba9p-1, 0x1.5e214448b3fc6p-3 },
    { 0x1.fa7557f08a517p-1, 0x1.2c8106e8e613ap-3 }, { 0x1.fc26470e19fd3p-1, 0x1.f564e56a9730ep-4 },
    { 0x1.fd88da3d12526p-1, 0x1.917a6bc29b42cp-4 }, { 0x1.fe9cdad01883ap-1, 0x1.2d52092ce19f6p-4 },
    { 0x1.ff621e3796d7ep-1, 0x1.91f65f10dd814p-5 }, { 0x1.ffd886084cd0dp-1, 0x1.92155f7a3667ep-6 },
    { 0x1.0000000000000p+0, 0x0.0p+0 }, { 0x1.ffd886084cd0dp-1, -0x1.92155f7a3667ep-6 },
    { 0x1.ff621e3796d7ep-1, -0x1.91f65f10dd814p-5 }, { 0x1.fe9cdad01883ap-1, -0x1.2d52092ce19f6p-4 },
    { 0x1.fd88da3d12526p-1, -0x1.917a6bc29b42cp-4 }, { 0x1.fc26470e19fd3p-1, -0x1.f564e56a9730ep-4 },
    { 0x1.fa7557f08a517p-1, -0x1.2c8106e8e613ap-3 }, { 0x1.f8764fa714ba9p-1, -0x1.5e214448b3fc6p-3 },
    { 0x1.f6297cff75cb0p-1, -0x1.8f8b83c69a60bp-3 }, { 0x1.f38f3ac64e589p-1, -0x1.c0b826a7e4f63p-3 },
    { 0x1.f0a7efb9230d7p-1, -0x1.f19f97b215f1bp-3 }, { 0x1.ed740e7684963p-1, -0x1.111d262b1f677p-2 },
    { 0x1.e9f4156c62ddap-1, -0x1.294062ed59f06p-2 }, { 0x1.e6288ec48e112p-1, -0x1.4135c94176601p-2 },
    { 0x1.e212104f686e5p-1, -0x1.58f9a75ab1fddp-2 }, { 0x1.ddb13b6ccc23cp-1, -0x1.7088530fa459fp-2 },
    { 0x1.d906bcf328d46p-1, -0x1.87de2a6aea963p-2 }, { 0x1.d4134d14dc93ap-1, -0x1.9ef7943a8ed8ap-2 },
    { 0x1.ced7af43cc773p-1, -0x1.b5d1009e15cc0p-2 }, { 0x1.c954b213411f5p-1, -0x1.cc66e9931c45ep-2 },
    { 0x1.c38b2f180bdb1p-1, -0x1.e2b5d3806f63bp-2 }, { 0x1.bd7c0ac6f952ap-1, -0x1.f8ba4dbf89abap-2 },
    { 0x1.b728345196e3ep-1, -0x1.073879922ffeep-1 }, { 0x1.b090a58150200p-1, -0x1.11eb3541b4b23p-1 },
    { 0x1.a9b66290ea1a3p-1, -0x1.1c73b39ae68c8p-1 }, { 0x1.a29a7a0462782p-1, -0x1.26d054cdd12dfp-1 },
    { 0x1.9b3e047f38741p-1, -0x1.30ff7fce17035p-1 }, { 0x1.93a22499263fbp-1, -0x1.3affa292050b9p-1 },
    { 0x1.8bc806b151741p-1, -0x1.44cf325091dd6p-1 }, { 0x1.83b0e0bff976ep-1, -0x1.4e6cabbe3e5e9p-1 },
    { 0x1.7b5df226aafafp-1, -0x1.57d69348ceca0p-1 }, { 0x1.72d0837efff96p-1, -0x1.610b7551d2cdfp-1 },
    { 0x1.6a09e667f3bcdp-1, -0x1.6a09e667f3bcdp-1 }, { 0x1.610b7551d2cdfp-1, -0x1.72d0837efff96p-1 },
    { 0x1.57d69348ceca0p-1, -0x1.7b5df226aafafp-1 }, { 0x1.4e6cabbe3e5e9p-1, -0x1.83b0e0bff976ep-1 },
    { 0x1.44cf325091dd6p-1, -0x1.8bc806b151741p-1 }, { 0x1.3affa292050b9p-1, -0x1.93a22499263fbp-1 },
    { 0x1.30ff7fce17035p-1, -0x1.9b3e047f38741p-1 }, { 0x1.26d054cdd12dfp-1, -0x1.a29a7a0462782p-1 },
    { 0x1.1c73b39ae68c8p-1, -0x1.a9b66290ea1a3p-1 }, { 0x1.11eb3541b4b23p-1, -0x1.b090a58150200p-1 },
    { 0x1.073879922ffeep-1, -0x1.b728345196e3ep-1 }, { 0x1.f8ba4dbf89abap-2, -0x1.bd7c0ac6f952ap-1 },
    { 0x1.e2b5d3806f63bp-2, -0x1.c38b2f180bdb1p-1 }, { 0x1.cc66e9931c45ep-2, -0x1.c954b213411f5p-1 },
    { 0x1.b5d1009e15cc0p-2, -0x1.ced7af43cc773p-1 }, { 0x1.9ef7943a8ed8ap-2, -0x1.d4134d14dc93ap-1 },
    { 0x1.87de2a6aea963p-2, -0x1.d906bcf328d46p-1 }, { 0x1.7088530fa459fp-2, -0x1.ddb13b6ccc23cp-1 },
    { 0x1.58f9a75ab1fddp-2, -0x1.e212104f686e5p-1 }, { 0x1.4135c94176601p-2, -0x1.e6288ec48e112p-1 },
    { 0x1.294062ed59f06p-2, -0x1.e9f4156c62ddap-1 }, { 0x1.111d262b1f677p-2, -0x1.ed740e7684963p-1 },
    { 0x1.f19f97b215f1bp-3, -0x1.f0a7efb9230d7p-1 }, { 0x1.c0b826a7e4f63p-3, -0x1.f38f3ac64e589p-1 },
    { 0x1.8f8b83c69a60bp-3, -0x1.f6297cff75cb0p-1 }, { 0x1.5e214448b3fc6p-3, -0x1.f8764fa714ba9p-1 },
    { 0x1.2c8106e8e613ap-3, -0x1.fa7557f08a517p-1 }, { 0x1.f564e56a9730ep-4, -0x1.fc26470e19fd3p-1 },
    { 0x1.917a6bc29b42cp-4, -0x1.fd88da3d12526p-1 }, { 0x1.2d52092ce19f6p-4, -0x1.fe9cdad01883ap-1 },
    { 0x1.91f65f10dd814p-5, -0x1.ff621e3796d7ep-1 }, { 0x1.92155f7a3667ep-6, -0x1.ffd886084cd0dp-1 },
    { 0x0.0p+0, -0x1.0000000000000p+0 }, { -0x1.92155f7a3667ep-6, -0x1.ffd886084cd0dp-1 },
    { -0x1.91f65f10dd814p-5, -0x1.ff621e3796d7ep-1 }, { -0x1.2d52092ce19f6p-4, -0x1.fe9cdad01883ap-1 },
    { -0x1.917a6bc29b42cp-4, -0x1.fd88da3d12526p-1 }, { -0x1.f564e56a9730ep-4, -0x1.fc26470e19fd3p-1 },
    { -0x1.2c8106e8e613ap-3, -0x1.fa7557f08a517p-1 }, { -0x1.5e214448b3fc6p-3, -0x1.f8764fa714ba9p-1 },
    { -0x1.8f8b83c69a60bp-3, -0x1.f6297cff75cb0p-1 }, { -0x1.c0b826a7e4f63p-3, -0x1.f38f3ac64e589p-1 },
    { -0x1.f19f97b215f1bp-3, -0x1.f0a7efb9230d7p-1 }, { -0x1.111d262b1f677p-2, -0x1.ed740e7684963p-1 },
    { -0x1.294062ed59f06p-2, -0x1.e9f4156c62ddap-1 }, { -0x1.4135c94176601p-2, -0x1.e6288ec48e112p-1 },
    { -0x1.58f9a75ab1fddp-2, -0x1.e212104f686e5p-1 }, { -0x1.7088530fa459fp-2, -0x1.ddb13b6ccc23cp-1 },
    { -0x1.87de2a6aea963p-2, -0x1.d906bcf328d46p-1 }, { -0x1.9ef7943a8ed8ap-2, -0x1.d4134d14dc93ap-1 },
    { -0x1.b5d1009e15cc0p-2, -0x1.ced7af43cc773p-1 }, { -0x1.cc66e9931c45ep-2, -0x1.c954b213411f5p-1 },
    { -0x1.e2b5d3806f63bp-2, -0x1.c38b2f180bdb1p-1 }, { -0x1.f8ba4dbf89abap-2, -0x1.bd7c0ac6f952ap-1 },
    { -0x1.073879922ffeep-1, -0x1.b728345196e3ep-1 }, { -0x1.11eb3541b4b23p-1, -0x1.b090a58150200p-1 },
    { -0x1.1c73b39ae68c8p-1, -0x1.a9b66290ea1a3p-1 }, { -0x1.26d054cdd12dfp-1, -0x1.a29a7a0462782p-1 },
    { -0x1.30ff7fce17035p-1, -0x1.9b3e047f38741p-1 }, { -0x1.3affa292050b9p-1, -0x1.93a22499263fbp-1 },
    { -0x1.44cf325091dd6p-1, -0x1.8bc806b151741p-1 }, { -0x1.4e6cabbe3e5e9p-1, -0x1.83b0e0bff976ep-1 },
    { -0x1.57d69348ceca0p-1, -0x1.7b5df226aafafp-1 }, { -0x1.610b7551d2cdfp-1, -0x1.72d0837efff96p-1 },
    { -0x1.6a09e667f3bcdp-1, -0x1.6a09e667f3bcdp-1 }, { -0x1.72d0837efff96p-1, -0x1.610b7551d2cdfp-1 },
    { -0x1.7b5df226aafafp-1, -0x1.57d69348ceca0p-1 }, { -0x1.83b0e0bff976ep-1, -0x1.4e6cabbe3e5e9p-1 },
    { -0x1.8bc806b151741p-1, -0x1.44cf325091dd6p-1 }, { -0x1.93a22499263fbp-1, -0x1.3affa292050b9p-1 },
    { -0x1.9b3e047f38741p-1, -0x1.30ff7fce17035p-1 }, { -0x1.a29a7a0462782p-1, -0x1.26d054cdd12dfp-1 },
    { -0x1.a9b66290ea1a3p-1, -0x1.1c73b39ae68c8p-1 }, { -0x1.b090a58150200p-1, -0x1.11eb3541b4b23p-1 },
    { -0x1.b728345196e3ep-1, -0x1.073879922ffeep-1 }, { -0x1.bd7c0ac6f952ap-1, -0x1.f8ba4dbf89abap-2 },
    { -0x1.c38b2f180bdb1p-1, -0x1.e2b5d3806f63bp-2 }, { -0x1.c954b213411f5p-1, -0x1.cc66e9931c45ep-2 },
    { -0x1.ced7af43cc773p-1, -0x1.b5d1009e15cc0p-2 }, { -0x1.d4134d14dc93ap-1, -0x1.9ef7943a8ed8ap-2 },
    { -0x1.d906bcf328d46p-1, -0x1.87de2a6aea963p-2 }, { -0x1.ddb13b6ccc23cp-1, -0x1.7088530fa459fp-2 },
    { -0x1.e212104f686e5p-1, -0x1.58f9a75ab1fddp-2 }, { -0x1.e6288ec48e112p-1, -0x1.4135c94176601p-2 },
    { -0x1.e9f4156c62ddap-1, -0x1.294062ed59f06p-2 }, { -0x1.ed740e7684963p-1, -0x1.111d262b1f677p-2 },
    { -0x1.f0a7efb9230d7p-1, -0x1.f19f97b215f1bp-3 }, { -0x1.f38f3ac64e589p-1, -0x1.c0b826a7e4f63p-3 },
    { -0x1.f6297cff75cb0p-1, -0x1.8f8b83c69a60bp-3 }, { -0x1.f8764fa714ba9p-1, -0x1.5e214448b3fc6p-3 },
    { -0x1.fa7557f08a517p-1, -0x1.2c8106e8e613ap-3 }, { -0x1.fc26470e19fd3p-1, -0x1.f564e56a9730ep-4 },
    { -0x1.fd88da3d12526p-1, -0x1.917a6bc29b42cp-4 }, { -0x1.fe9cdad01883ap-1, -0x1.2d52092ce19f6p-4 },
    { -0x1.ff621e3796d7ep-1, -0x1.91f65f10dd814p-5 }, { -0x1.ffd886084cd0dp-1, -0x1.92155f7a3667ep-6 },
    { -0x1.0000000000000p+0, 0x0.0p+0 }, { -0x1.ffd886084cd0dp-1, 0x1.92155f7a3667ep-6 },
    { -0x1.ff621e3796d7ep-1, 0x1.91f65f10dd814p-5 }, { -0x1.fe9cdad01883ap-1, 0x1.2d52092ce19f6p-4 },
    { -0x1.fd88da3d12526p-1, 0x1.917a6bc29b42cp-4 }, { -0x1.fc26470e19fd3p-1, 0x1.f564e56a9730ep-4 },
    { -0x1.fa7557f08a517p-1, 0x1.2c8106e8e613ap-3 }, { -0x1.f8764fa714ba9p-1, 0x1.5e214448b3fc6p-3 },
    { -0x1.f6297cff75cb0p-1, 0x1.8f8b83c69a60bp-3 }, { -0x1.f38f3ac64e589p-1, 0x1.c0b826a7e4f63p-3 },
    { -0x1.f0a7efb9230d7p-1, 0x1.f19f97b215f1bp-3 }, { -0x1.ed740e7684963p-1, 0x1.111d262b1f677p-2 },
    { -0x1.e9f4156c62ddap-1, 0x1.294062ed59f06p-2 }, { -0x1.e6288ec48e112p-1, 0x1.4135c94176601p-2 },
    { -0x1.e212104f686e5p-1, 0x1.58f9a75ab1fddp-2 }, { -0x1.ddb13b6ccc23cp-1, 0x1.7088530fa459fp-2 },
    { -0x1.d906bcf328d46p-1, 0x1.87de2a6aea963p-2 }, { -0x1.d4134d14dc93ap-1, 0x1.9ef7943a8ed8ap-2 },
    { -0x1.ced7af43cc773p-1, 0x1.b5d1009e15cc0p-2 }, { -0x1.c954b213411f5p-1, 0x1.cc66e9931c45ep-2 },
    { -0x1.c38b2f180bdb1p-1, 0x1.e2b5d3806f63bp-2 }, { -0x1.bd7c0ac6f952ap-1, 0x1.f8ba4dbf89abap-2 },
    { -0x1.b728345196e3ep-1, 0x1.073879922ffeep-1 }, { -0x1.b090a58150200p-1, 0x1.11eb3541b4b23p-1 },
    { -0x1.a9b66290ea1a3p-1, 0x1.1c73b39ae68c8p-1 }, { -0x1.a29a7a0462782p-1, 0x1.26d054cdd12dfp-1 },
    { -0x1.9b3e047f38741p-1, 0x1.30ff7fce17035p-1 }, { -0x1.93a22499263fbp-1, 0x1.3affa292050b9p-1 },
    { -0x1.8bc806b151741p-1, 0x1.44cf325091dd6p-1 }, { -0x1.83b0e0bff976ep-1, 0x1.4e6cabbe3e5e9p-1 },
    { -0x1.7b5df226aafafp-1, 0x1.57d69348ceca0p-1 }, { -0x1.72d0837efff96p-1, 0x1.610b7551d2cdfp-1 },
    { -0x1.6a09e667f3bcdp-1, 0x1.6a09e667f3bcdp-1 }, { -0x1.610b7551d2cdfp-1, 0x1.72d0837efff96p-1 },
    { -0x1.57d69348ceca0p-1, 0x1.7b5df226aafafp-1 }, { -0x1.4e6cabbe3e5e9p-1, 0x1.83b0e0bff976ep-1 },
    { -0x1.44cf325091dd6p-1, 0x1.8bc806b151741p-1 }, { -0x1.3affa292050b9p-1, 0x1.93a22499263fbp-1 },
    { -0x1.30ff7fce17035p-1, 0x1.9b3e047f38741p-1 }, { -0x1.26d054cdd12dfp-1, 0x1.a29a7a0462782p-1 },
    { -0x1.1c73b39ae68c8p-1, 0x1.a9b66290ea1a3p-1 }, { -0x1.11eb3541b4b23p-1, 0x1.b090a58150200p-1 },
    { -0x1.073879922ffeep-1, 0x1.b728345196e3ep-1 }, { -0x1.f8ba4dbf89abap-2, 0x1.bd7c0ac6f952ap-1 },
    { -0x1.e2b5d3806f63bp-2, 0x1.c38b2f180bdb1p-1 }, { -0x1.cc66e9931c45ep-2, 0x1.c954b213411f5p-1 },
    { -0x1.b5d1009e15cc0p-2, 0x1.ced7af43cc773p-1 }, { -0x1.9ef7943a8ed8ap-2, 0x1.d4134d14dc93ap-1 },
    { -0x1.87de2a6aea963p-2, 0x1.d906bcf328d46p-1 }, { -0x1.7088530fa459fp-2, 0x1.ddb13b6ccc23cp-1 },
    { -0x1.58f9a75ab1fddp-2, 0x1.e212104f686e5p-1 }, { -0x1.4135c94176601p-2, 0x1.e6288ec48e112p-1 },
    { -0x1.294062ed59f06p-2, 0x1.e9f4156c62ddap-1 }, { -0x1.111d262b1f677p-2, 0x1.ed740e7684963p-1 },
    { -0x1.f19f97b215f1bp-3, 0x1.f0a7efb9230d7p-1 }, { -0x1.c0b826a7e4f63p-3, 0x1.f38f3ac64e589p-1 },
    { -0x1.8f8b83c69a60bp-3, 0x1.f6297cff75cb0p-1 }, { -0x1.5e214448b3fc6p-3, 0x1.f8764fa714ba9p-1 },
    { -0x1.2c8106e8e613ap-3, 0x1.fa7557f08a517p-1 }, { -0x1.f564e56a9730ep-4, 0x1.fc26470e19fd3p-1 },
    { -0x1.917a6bc29b42cp-4, 0x1.fd88da3d12526p-1 }, { -0x1.2d52092ce19f6p-4, 0x1.fe9cdad01883ap-1 },
    { -0x1.91f65f10dd814p-5, 0x1.ff621e3796d7ep-1 }, { -0x1.92155f7a3667ep-6, 0x1.ffd886084cd0dp-1 }
};

// sin of a float widened to double, |x| <= 8: x = 2 pi k / 256 + r, the first
// product and difference exact, then the angle sum with short series for r
// (|r| <= 0.0123); within 3 double ulps of the library's sine.
inline double sinOfFloat (double x) noexcept
{
    constexpr double invStep = 0x1.45f306dc9c883p+5; // 256 / 2 pi
    constexpr double stepHi = 0x1.921fb54442000p-6;  // 2 pi / 256 in two parts
    constexpr double stepLo = 0x1.a308d313198a3p-47;
    const double k = (x * invStep + 0x1.8p52) - 0x1.8p52;
    const SinCos& step = sinSteps[(int64_t) k & 255];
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
        if (! nearFloatTie (s, 1024))
            return (float) s;
    }
    return (float) std::sin (xd);
}
} // namespace exactmath
} // namespace t617
