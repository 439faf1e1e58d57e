// The seventeen frame generators of "Analog" to "FM Bass": the shapes the
// generators promise at their fixed positions, the harmonic counts, and the check
// values of their amplitude laws.
#include "tests/engine/WavetableTestHelpers.h"

#include "engine/WaveGenerators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace t617::test
{
namespace
{
// n is the number of samples in one frame.
constexpr int n = Wavetable::frameSize;
constexpr double twoPi = 2.0 * juce::MathConstants<double>::pi;

using Generator = void (*) (int, float, float*);

struct NamedGenerator
{
    const char* name;
    Generator generate;
};

// Seventeen generators, each paired with the name shown in SCOPED_TRACE.
constexpr NamedGenerator generators[] = {
    { "Analog", wavegen::analog }, { "PWM", wavegen::pwm }, { "Additive", wavegen::additive },
    { "Vox", wavegen::vox }, { "Sync", wavegen::sync }, { "Organ", wavegen::organ },
    { "FM Bell", wavegen::fmBell }, { "Fold", wavegen::fold }, { "Steps", wavegen::steps },
    { "Reso Saw", wavegen::resoSaw }, { "Reso Square", wavegen::resoSquare }, { "Brass", wavegen::brass },
    { "DX Piano", wavegen::dxPiano }, { "DX Bells", wavegen::dxBells }, { "Hollow", wavegen::hollow },
    { "Strings", wavegen::strings }, { "FM Bass", wavegen::fmBass },
};

// Frames 0 to 31 map to positions 0 to 1, so frame 31 is position 1.0.
float framePosition (int frame) { return (float) frame / 31.0f; }

// The generator writes n samples into a zeroed buffer for the frame's position.
std::vector<float> generate (Generator g, int frame)
{
    std::vector<float> out (n, 0.0f);
    g (frame, framePosition (frame), out.data());
    return out;
}

// The amplitude comes from the measured first harmonic, so this checks the shape sample by sample,
// not its scale.
void expectSine (const std::vector<float>& x, double tolerance)
{
    const double amplitude = harmonicAmplitude (x.data(), 1);
    for (int j = 0; j < n; ++j)
        ASSERT_NEAR (x[(size_t) j], amplitude * std::sin (twoPi * j / n), tolerance) << j;
}

TEST (WaveGenerators, IgnoreTheFrameIndexAndWriteFiniteSamples)
{
    for (const auto& g : generators)
    {
        SCOPED_TRACE (g.name);
        for (float p : { 0.0f, 0.37f, 1.0f })
        {
            std::vector<float> a (n, 0.0f), b (n, 0.0f);
            // Frames 0 and 29 at the same position must match exactly, so the output depends only
            // on the position; the nonzero peak rules out an empty frame.
            g.generate (0, p, a.data());
            g.generate (29, p, b.data());
            EXPECT_EQ (a, b);
            EXPECT_TRUE (std::all_of (a.begin(), a.end(), [] (float v) { return std::isfinite (v); }));
            EXPECT_GT (peakOf (a.data()), 0.0f);
        }
    }
}

TEST (WaveGenerators, FramesThatArePureSines)
{
    // The fold runs the sine through asin (sin (...)) in single precision: near the
    // peaks a rounding of sin by one step below 1 moves asin by about 3e-4.
    const struct { const char* what; Generator g; int frame; double tolerance; } cases[] = {
        { "Analog", wavegen::analog, 0, 1e-6 }, { "Additive", wavegen::additive, 0, 1e-6 },
        { "Additive", wavegen::additive, 1, 1e-6 }, { "Additive", wavegen::additive, 2, 1e-6 },
        { "Fold", wavegen::fold, 0, 5e-4 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        expectSine (generate (c.g, c.frame), c.tolerance);
    }
}

TEST (WaveGenerators, ShapesAtTheTableEnds)
{
    // At position 1 Analog is a pulse that is +1 through sample 204 and -1 after it, with no
    // values in between.
    const auto pulse = generate (wavegen::analog, 31);
    for (int j = 0; j < n; ++j)
        ASSERT_EQ (pulse[(size_t) j], j <= 204 ? 1.0f : -1.0f) << "width-0.1 pulse, " << j;

    const auto square = generate (wavegen::pwm, 0);
    for (int j = 0; j < n; ++j)
        ASSERT_EQ (square[(size_t) j], j < 1024 ? 1.0f : -1.0f) << j;

    const auto narrow = generate (wavegen::pwm, 31);
    for (int j = 0; j < n; ++j)
        ASSERT_EQ (narrow[(size_t) j], j < 62 ? 1.0f : -1.0f) << "width 0.03, " << j;

    // "Sync" at r = 1: one falling ramp under the fade.
    const auto ramp = generate (wavegen::sync, 0);
    // A falling ramp from 1 to -1, multiplied by a linear fade from 1 down to 0.65.
    for (int j = 0; j < n; ++j)
        ASSERT_NEAR (ramp[(size_t) j], (1.0 - 2.0 * j / n) * (1.0 - 0.35 * j / n), 1e-6) << j;
}

TEST (WaveGenerators, HarmonicAndStepCounts)
{
    // Expected harmonic counts of Additive and level counts of Steps at each frame's position.
    const int additive[32] = { 1, 1, 1, 2, 2, 2, 3, 3, 4, 5, 6, 7, 9, 10, 12, 15,
                               17, 21, 25, 30, 36, 43, 51, 61, 73, 88, 105, 125, 150, 179, 214, 256 };
    const int steps[32] = { 32, 29, 26, 23, 20, 18, 16, 15, 13, 12, 10, 9, 8, 7, 7, 6,
                            5, 5, 4, 4, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2 };

    for (int f = 0; f < 32; ++f)
    {
        EXPECT_EQ (wavegen::additiveCount (framePosition (f)), additive[f]) << f;
        EXPECT_EQ (wavegen::stepCount (framePosition (f)), steps[f]) << f;
    }

    const auto last = generate (wavegen::additive, 31);
    // At frame 31 the top harmonic, 256, has amplitude 1/256, and harmonic 257 is absent.
    EXPECT_NEAR (harmonicAmplitude (last.data(), 256), 1.0 / 256.0, 1e-6);
    EXPECT_NEAR (harmonicAmplitude (last.data(), 257), 0.0, 1e-6);

    // "Steps": S distinct levels, q running 0 .. S - 1.
    for (int f : { 0, 10, 23, 31 })
    {
        const auto x = generate (wavegen::steps, f);
        const int count = steps[f];
        std::vector<float> levels;
        // Counts runs of equal neighbouring samples, not distinct values, so a level repeated
        // after another would be counted twice.
        for (float v : x)
            if (levels.empty() || levels.back() != v)
                levels.push_back (v);
        EXPECT_EQ ((int) levels.size(), count) << f;
        EXPECT_NEAR (x.front(), -0.5, 1e-6);
        // The last level follows q = S - 1; e.g. S = 2 gives 0.5 + 0.5 sin(pi) = 0.5.
        EXPECT_NEAR (x.back(), 0.5 + 0.5 * std::sin (twoPi * (count - 1) / count), 1e-6);
    }
}

TEST (WaveGenerators, AmplitudeCheckValues)
{
    // The expected values have four decimals, so 5.1e-5 covers their rounding.
    const struct { const char* what; float (*law) (int, float); int k; float p; double expected; } cases[] = {
        { "Vox", wavegen::voxAmplitude, 1, 0.0f, 0.0400 },
        { "Vox", wavegen::voxAmplitude, 2, 0.0f, -0.0200 },
        { "Vox", wavegen::voxAmplitude, 3, 0.0f, 0.0134 },
        { "Vox", wavegen::voxAmplitude, 4, 0.0f, -0.0169 },
        { "Vox", wavegen::voxAmplitude, 5, 0.0f, 0.1550 },
        { "Vox", wavegen::voxAmplitude, 6, 0.0f, -0.7557 },
        { "Vox", wavegen::voxAmplitude, 7, 0.0f, 0.9281 },
        { "Vox", wavegen::voxAmplitude, 8, 0.0f, -0.3722 },
        { "Reso Saw", wavegen::resoSawAmplitude, 1, 1.0f, 1.0002 },
        { "Reso Saw", wavegen::resoSawAmplitude, 64, 1.0f, 0.0552 },
        { "Strings", wavegen::stringsAmplitude, 1, 0.0f, 1.1247 },
        { "Strings", wavegen::stringsAmplitude, 2, 0.0f, 0.7814 },
        { "Strings", wavegen::stringsAmplitude, 3, 0.0f, 0.6492 },
    };

    for (const auto& c : cases)
        EXPECT_NEAR (c.law (c.k, c.p), c.expected, 5.1e-5) << c.what << " k = " << c.k;
}

TEST (WaveGenerators, VoxAtTheFirstVowel)
{
    const auto x = generate (wavegen::vox, 0);
    for (int k = 1; k <= 100; ++k)
    {
        // The imaginary part of the harmonic is its sine component, which should match the law
        // including its sign.
        const double sineAmplitude = harmonicOf (x.data(), k).imag();
        EXPECT_NEAR (sineAmplitude, wavegen::voxAmplitude (k, 0.0f), 2e-6) << k;
        // The sign check is skipped for near-zero harmonics, whose sign is just noise.
        if (std::abs (sineAmplitude) > 1e-5)
        {
            EXPECT_EQ (sineAmplitude > 0, k % 2 == 1) << "odd harmonics positive, " << k;
        }
    }

    // Harmonics 6 and 7 (660 and 770 Hz) straddle the first formant at 730 Hz.
    std::vector<double> amplitudes;
    for (int k = 1; k <= 100; ++k)
        amplitudes.push_back (harmonicAmplitude (x.data(), k));
    std::vector<size_t> order (amplitudes.size());
    std::iota (order.begin(), order.end(), 0);
    std::sort (order.begin(), order.end(), [&] (size_t a, size_t b) { return amplitudes[a] > amplitudes[b]; });
    // order holds zero-based indices, hence + 1; the two loudest harmonics must be 6 and 7, in
    // either order.
    EXPECT_EQ (std::min (order[0], order[1]) + 1, 6u);
    EXPECT_EQ (std::max (order[0], order[1]) + 1, 7u);
}

TEST (WaveGenerators, OrganRegistrationsAtTheEnds)
{
    // Digit 8 gives level 1, and each step down is 3 dB lower: digit 5 gives 10^(-9/20), about
    // 0.355. Digit 0 is silent.
    const auto level = [] (int digit) { return digit == 0 ? 0.0 : std::pow (10.0, 3.0 * (digit - 8) / 20.0); };
    const struct { int frame; const char* registration; } cases[] = { { 0, "888000000" }, { 31, "006876540" } };
    // The harmonic fed by each drawbar, in the order of the registration digits.
    const int drawbarHarmonic[9] = { 1, 3, 2, 4, 6, 8, 10, 12, 16 };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.frame);
        const auto x = generate (wavegen::organ, c.frame);
        for (int d = 0; d < 9; ++d)
        {
            const auto h = harmonicOf (x.data(), drawbarHarmonic[d]);
            EXPECT_NEAR (h.imag(), level (c.registration[d] - '0'), 2e-6) << "drawbar " << d;
            EXPECT_NEAR (h.real(), 0.0, 2e-6);
        }
        // Harmonics that no drawbar feeds must be absent.
        for (int k : { 5, 7, 9, 11, 13, 14, 15, 17 })
            EXPECT_NEAR (harmonicAmplitude (x.data(), k), 0.0, 2e-6) << k;
    }
}

TEST (WaveGenerators, ResoSquareHasNoEvenHarmonics)
{
    for (int f : { 0, 15, 31 })
    {
        const auto h = harmonicsOf (generate (wavegen::resoSquare, f).data());
        // Every even harmonic up to 1024 must stay below 1e-6.
        for (size_t k = 2; k <= 1024; k += 2)
            ASSERT_LT (std::abs (h[k]), 1e-6) << "frame " << f << " harmonic " << k;
    }
}

TEST (WaveGenerators, StringsPhasesAreFixed)
{
    // The phase of harmonic k is 2 pi code / 65536, checked in both end frames.
    const uint32_t codes[8] = { 30240, 52705, 14368, 64850, 54680, 60177, 23325, 64165 };

    for (int f : { 0, 31 })
    {
        const auto x = generate (wavegen::strings, f);
        for (int k = 1; k <= 8; ++k)
        {
            ASSERT_EQ (wavegen::stringsPhaseCode (k), codes[k - 1]);
            // A sin (2 pi k t + phi): the sine part is A cos phi, the cosine part A sin phi.
            const auto h = harmonicOf (x.data(), k);
            // atan2(A sin phi, A cos phi) recovers phi; remainder wraps the difference into [-pi,
            // pi] before comparing.
            const double phase = std::atan2 (h.real(), h.imag());
            const double expected = twoPi * codes[k - 1] / 65536.0;
            EXPECT_NEAR (std::remainder (phase - expected, twoPi), 0.0, 1e-4) << "frame " << f << " harmonic " << k;
            EXPECT_NEAR (std::abs (h), wavegen::stringsAmplitude (k, framePosition (f)), 1e-5);
        }
    }
}

TEST (WaveGenerators, SpectralTablesFollowTheirLaws)
{
    const struct { Generator g; float (*law) (int, float); int count; } cases[] = {
        { wavegen::resoSaw, wavegen::resoSawAmplitude, 512 },
        { wavegen::resoSquare, wavegen::resoSquareAmplitude, 512 },
        { wavegen::brass, wavegen::brassAmplitude, 400 },
        { wavegen::hollow, wavegen::hollowAmplitude, 300 },
    };

    for (const auto& c : cases)
        for (int f : { 0, 20 })
        {
            const auto h = harmonicsOf (generate (c.g, f).data());
            for (int k = 1; k < 1024; ++k)
            {
                // Harmonics above each table's count must be zero. Every harmonic must be a pure
                // sine with no cosine part, checked at frames 0 and 20.
                const double expected = k <= c.count ? c.law (k, framePosition (f)) : 0.0;
                ASSERT_NEAR (h[(size_t) k].imag(), expected, 2e-6) << k;
                ASSERT_NEAR (h[(size_t) k].real(), 0.0, 2e-6) << k;
            }
        }
}
} // namespace
} // namespace t617::test
