// The exact fast functions of ExactMath.h against the reference ones of
// FloatMath.h they stand in for: over dense sweeps of the arguments the voice
// gives them, and over a stride through every float, rounded to float they must
// agree bit for bit, and their fast double evaluations must stay within a few
// ulps of an extended-precision reference (the margin of the tie check rests on
// that). The array versions must equal the scalar ones, and the rounding helpers
// must agree exactly.
#include "engine/ExactMathBatch.h"
#include "engine/FloatMath.h"
#include "tests/engine/ScopedLaneSet.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace t617
{
namespace
{
uint32_t floatBits (float x)
{
    uint32_t b;
    std::memcpy (&b, &x, sizeof b);
    return b;
}

// Distance in float ulps between two finite floats of the same sign.
int64_t floatUlps (float a, float b)
{
    const auto key = [] (float x) {
        const auto bits = (int64_t) floatBits (x);
        return (bits & 0x80000000) != 0 ? -(bits & 0x7fffffff) : bits;
    };
    const int64_t d = key (a) - key (b);
    return d < 0 ? -d : d;
}

// Error of a double result in ulps of the reference.
double doubleUlps (double value, long double reference)
{
    if ((long double) value == reference)
        return 0.0;
    const long double ulp = std::ldexp (1.0L, std::ilogb ((double) reference) - 52);
    return (double) (std::abs ((long double) value - reference) / ulp);
}

struct Comparison
{
    int64_t samples = 0;
    int64_t identical = 0;
    int64_t maxFloatUlps = 0;
    double maxDoubleUlps = 0.0;
};

Comparison compare (const std::vector<float>& args, const std::function<float (float)>& fast,
                    const std::function<float (float)>& library, const std::function<double (double)>& fastDouble,
                    const std::function<long double (long double)>& reference)
{
    Comparison c;
    for (const float x : args)
    {
        const float a = fast (x);
        const float b = library (x);
        ++c.samples;
        if (floatBits (a) == floatBits (b))
            ++c.identical;
        else
            c.maxFloatUlps = std::max (c.maxFloatUlps, floatUlps (a, b));
        c.maxDoubleUlps = std::max (c.maxDoubleUlps, doubleUlps (fastDouble ((double) x), reference ((long double) x)));
    }
    return c;
}

void expectAgreement (const Comparison& c, const char* what)
{
    SCOPED_TRACE (what);
    ASSERT_GE (c.samples, 1000000);
    EXPECT_EQ (c.identical, c.samples) << c.samples - c.identical << " differ";
    EXPECT_EQ (c.maxFloatUlps, 0);
    EXPECT_LE (c.maxDoubleUlps, 4.0);
}

// n floats evenly spread over [from, to], plus n random ones in the same range.
std::vector<float> sweep (float from, float to, int n, uint32_t seed)
{
    std::vector<float> v;
    v.reserve ((size_t) n * 2);
    for (int i = 0; i < n; ++i)
        v.push_back (from + (to - from) * ((float) i / (float) (n - 1)));
    std::mt19937 rng (seed);
    std::uniform_real_distribution<float> dist (from, to);
    for (int i = 0; i < n; ++i)
        v.push_back (dist (rng));
    return v;
}

// Every float from x upwards, n of them.
std::vector<float> consecutive (float x, int n)
{
    std::vector<float> v;
    v.reserve ((size_t) n);
    for (int i = 0; i < n; ++i)
    {
        v.push_back (x);
        x = std::nextafter (x, std::numeric_limits<float>::infinity());
    }
    return v;
}

TEST (FloatMathTest, Exp2FastMatchesTheLibraryOverPitches)
{
    // The voice's pitches: (p - 69) / 12 for notes far beyond the keyboard.
    std::vector<float> args;
    for (const float p : sweep (-120.0f, 260.0f, 600000, 1))
        args.push_back ((p - 69.0f) / 12.0f);
    const auto around = consecutive (-0.01f, 100000);
    args.insert (args.end(), around.begin(), around.end());
    const auto c = compare (args, exactmath::exp2, fmath::exp2, exactmath::exp2Fast,
                            [] (long double x) { return std::exp2 (x); });
    expectAgreement (c, "exp2");
}

TEST (FloatMathTest, Exp2FastIsExactOnWholeOctaves)
{
    for (int e = -60; e <= 60; ++e)
        EXPECT_EQ (exactmath::exp2Fast ((double) e), std::ldexp (1.0, e));
    EXPECT_EQ (exactmath::exp2 (0.5f), fmath::exp2 (0.5f));
    EXPECT_TRUE (std::isnan (exactmath::exp2Fast (std::nan (""))));
    EXPECT_EQ (exactmath::exp2Fast (2000.0), std::exp2 (2000.0));
    EXPECT_EQ (exactmath::exp2Fast (-2000.0), 0.0);
}

TEST (FloatMathTest, ExpFastMatchesTheLibrary)
{
    // The "T617" filter's coefficient exp(-2 pi fc / fs), and a wider range.
    auto args = sweep (-2.9f, 0.0f, 400000, 2);
    const auto wide = sweep (-80.0f, 80.0f, 200000, 3);
    args.insert (args.end(), wide.begin(), wide.end());
    const auto c = compare (args, exactmath::exp, fmath::exp, exactmath::expFast, [] (long double x) { return std::exp (x); });
    expectAgreement (c, "exp");
    EXPECT_EQ (exactmath::expFast (0.0), 1.0);
    EXPECT_EQ (exactmath::expFast (-1000.0), 0.0);
}

TEST (FloatMathTest, SinFastMatchesTheLibraryOverPhases)
{
    // 2 pi x phase for every phase the LFOs and oscillators reach, and beyond.
    std::vector<float> args;
    for (const float ph : sweep (0.0f, 1.0f, 500000, 4))
        args.push_back (6.2831855f * ph);
    const auto wide = sweep (-200.0f, 200.0f, 100000, 5);
    args.insert (args.end(), wide.begin(), wide.end());
    const auto tiny = consecutive (1.0e-6f, 50000);
    args.insert (args.end(), tiny.begin(), tiny.end());
    const auto c = compare (args, exactmath::sin, fmath::sin, exactmath::sinFast, [] (long double x) { return std::sin (x); });
    expectAgreement (c, "sin");
    EXPECT_EQ (exactmath::sinFast (0.0), 0.0);
    EXPECT_EQ (exactmath::sin (1.0e6f), fmath::sin (1.0e6f));
}

TEST (FloatMathTest, TanFastMatchesTheLibraryOverCutoffs)
{
    // tan (fc x pi / fs) for cutoffs from 16 Hz to 0.45 fs at the usual rates.
    std::vector<float> args;
    for (const float fs : { 44100.0f, 48000.0f, 96000.0f, 192000.0f })
    {
        const float piOverFs = 3.1415927f / fs;
        for (const float fc : sweep (16.0f, 0.45f * fs, 150000, (uint32_t) fs))
            args.push_back (fc * piOverFs);
    }
    const auto wide = sweep (-1.56f, 1.56f, 100000, 6);
    args.insert (args.end(), wide.begin(), wide.end());
    const auto c = compare (args, exactmath::tan, fmath::tan, exactmath::tanFast, [] (long double x) { return std::tan (x); });
    expectAgreement (c, "tan");
    EXPECT_EQ (exactmath::tanFast (0.0), 0.0);
    EXPECT_EQ (exactmath::tan (3000.0f), fmath::tan (3000.0f));
}

// The array versions in runs of every length up to 19, so that the eight-,
// four- and two-wide parts and the one-at-a-time rest all run, with every width
// the processor has; each result must be the scalar one bit for bit, also for
// arguments outside the fast ranges.
void expectBatchIsScalar (const std::vector<float>& args, void (*batch) (const float*, float*, int),
                          float (*scalar) (float), const char* what)
{
    SCOPED_TRACE (what);
    std::vector<float> out (args.size());
    for (const auto set : test::availableLaneSets())
    {
        const test::ScopedLaneSet limit (set);
        SCOPED_TRACE ("lanes " + std::to_string (exactmath::batchLanes()));
        size_t at = 0;
        for (int length = 1; at < args.size(); length = length % 19 + 1)
        {
            const int n = (int) std::min<size_t> ((size_t) length, args.size() - at);
            batch (args.data() + at, out.data() + at, n);
            at += (size_t) n;
        }
        for (size_t i = 0; i < args.size(); ++i)
            ASSERT_EQ (floatBits (out[i]), floatBits (scalar (args[i]))) << args[i];
    }
}

TEST (FloatMathTest, ArrayVersionsEqualTheScalarOnes)
{
    std::vector<float> pitches;
    for (const float p : sweep (-120.0f, 260.0f, 200000, 11))
        pitches.push_back ((p - 69.0f) / 12.0f);
    for (const float x : { 999.9f, 1000.0f, -1000.0f, 5000.0f, -5000.0f, 0.0f, -0.0f })
        pitches.push_back (x);
    pitches.push_back (std::numeric_limits<float>::infinity());
    pitches.push_back (std::nanf (""));
    expectBatchIsScalar (pitches, exactmath::exp2Batch, exactmath::exp2, "exp2");

    std::vector<float> angles;
    for (const float ph : sweep (0.0f, 1.0f, 200000, 12))
        angles.push_back (6.2831855f * ph);
    const auto wide = sweep (-2000.0f, 2000.0f, 50000, 13);
    angles.insert (angles.end(), wide.begin(), wide.end());
    for (const float x : { 1.5707964f, 3.1415927f, 4.712389f, 1023.9f, 1024.0f, -0.0f })
        angles.push_back (x);
    // Runs across each quadrant edge whose arguments all stay far enough from
    // it for the fast way: a group there mixes the sine and cosine kernels.
    for (int k = -4; k <= 4; ++k)
        for (int i = -20; i < 20; ++i)
            angles.push_back ((float) k * 1.5707964f + ((float) i + 0.5f) * 0.001f);
    angles.push_back (std::nanf (""));
    expectBatchIsScalar (angles, exactmath::sinBatch, exactmath::sin, "sin");

    std::vector<float> cutoffs;
    for (const float fc : sweep (16.0f, 21600.0f, 200000, 14))
        cutoffs.push_back (fc * (3.1415927f / 48000.0f));
    cutoffs.insert (cutoffs.end(), wide.begin(), wide.end());
    cutoffs.push_back (std::nanf (""));
    expectBatchIsScalar (cutoffs, exactmath::tanBatch, exactmath::tan, "tan");

    // Saturator inputs: both fast ranges, their edges and mixed runs.
    std::vector<float> drives = sweep (-12.0f, 12.0f, 200000, 15);
    for (const float edge : { 0x1p-20f, 0x1p-5f, 10.0f })
        for (const float sign : { 1.0f, -1.0f })
        {
            const auto around = consecutive (sign * edge * 0.99999f, 40);
            drives.insert (drives.end(), around.begin(), around.end());
        }
    for (const float x : { 0.0f, -0.0f, 1.0e-30f, 1.0e30f, -1.0e30f })
        drives.push_back (x);
    drives.push_back (std::numeric_limits<float>::infinity());
    drives.push_back (std::nanf (""));
    expectBatchIsScalar (drives, exactmath::tanhBatch, exactmath::tanh, "tanh");
}

// Each checked function against its reference over a stride through all 2^32
// floats (every 509th, so every exponent and both signs), and around the edges
// of its fast range and of the normal floats; the array versions against the
// scalar ones on the same arguments.
TEST (FloatMathTest, CheckedFunctionsEqualTheReferenceOverAllFloats)
{
    std::vector<float> args;
    for (uint64_t u = 0; u < 0x100000000ull; u += 509)
    {
        const auto b = (uint32_t) u;
        float x;
        std::memcpy (&x, &b, sizeof x);
        args.push_back (x);
    }
    for (const float zero : { 0.0f, -0.0f }) // at every place of a run of eight, for the array versions
        args.insert (args.end(), 8, zero);
    for (const float edge : { 0x1p-126f, 0x1p-12f, 1.0f, 1.5707964f, 87.0f, 126.0f, 150.0f, 700.0f, 1000.0f, 1024.0f })
        for (const float sign : { 1.0f, -1.0f })
        {
            const auto around = consecutive (sign * edge * 0.99999f, 300);
            args.insert (args.end(), around.begin(), around.end());
        }

    struct Case
    {
        const char* name;
        float (*checked) (float);
        float (*reference) (float);
        void (*batch) (const float*, float*, int);
    };
    const Case cases[] = {
        { "exp2", exactmath::exp2, fmath::exp2, exactmath::exp2Batch },
        { "exp", exactmath::exp, fmath::exp, nullptr },
        { "sin", exactmath::sin, fmath::sin, exactmath::sinBatch },
        { "tan", exactmath::tan, fmath::tan, exactmath::tanBatch },
        { "tanh", exactmath::tanh, fmath::tanh, exactmath::tanhBatch },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        for (const float x : args)
            ASSERT_EQ (floatBits (c.checked (x)), floatBits (c.reference (x))) << x;
        if (c.batch != nullptr)
            expectBatchIsScalar (args, c.batch, c.checked, c.name);
    }
}

TEST (FloatMathTest, FastRoundingIsIdentical)
{
    std::vector<float> args;
    for (int i = -2000000; i <= 2000000; ++i)
        args.push_back ((float) i / 1024.0f);
    for (int i = -100000; i <= 100000; ++i)
    {
        const float half = (float) i + 0.5f;
        args.push_back (half);
        args.push_back (std::nextafter (half, 0.0f));
        args.push_back (std::nextafter (half, 1.0e9f));
        args.push_back (std::nextafter (half, -1.0e9f));
    }
    for (const float x : { 0.0f, -0.0f, 0.49999997f, -0.49999997f, 8388607.5f, -8388607.5f, 8388608.0f, 1.0e9f,
                           -3.0e9f, FLT_MIN, -FLT_MIN, 1.0e-40f, -1.0e-40f })
        args.push_back (x);
    std::mt19937 rng (7);
    for (int i = 0; i < 1000000; ++i)
    {
        uint32_t b = rng();
        float x;
        std::memcpy (&x, &b, sizeof x);
        args.push_back (x);
    }

    for (const float x : args)
    {
        if (std::isnan (x))
        {
            ASSERT_TRUE (std::isnan (fmath::roundHalfAwayFast (x)));
            continue;
        }
        ASSERT_EQ (floatBits (fmath::roundHalfAwayFast (x)), floatBits (fmath::roundHalfAway (x))) << x;
        if (std::abs (x) < 2.0e9f)
        {
            ASSERT_EQ (fmath::nearestFast (x), fmath::nearest (x)) << x;
        }
    }
    EXPECT_TRUE (std::isnan (fmath::roundHalfAwayFast (std::nanf (""))));
    EXPECT_EQ (fmath::roundHalfAwayFast (std::numeric_limits<float>::infinity()), std::numeric_limits<float>::infinity());
}
} // namespace
} // namespace t617
