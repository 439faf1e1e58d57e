// The thirty "Vex " laws, called directly (the 8-bit step reduction of the tables
// would blur their values): check values, the harmonics each law promises to keep
// or silence, and the time-domain shapes.
#include "tests/engine/WavetableTestHelpers.h"

#include "engine/VexLaws.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace t617::test
{
namespace
{
using HarmonicLaw = float (*) (int, float);
using TimeLaw = float (*) (float, float);

// twoPi is kept in double so the expected time-domain shapes are computed more precisely than the
// float laws.
constexpr double twoPi = 2.0 * juce::MathConstants<double>::pi;

// The sixteen frames map onto positions 0 to 1, with frame 15 at exactly 1.0 and frame 5 at 1/3.
float framePosition (int frame) { return (float) frame / 15.0f; }
// A phase is j / 2048 for a 2048-sample cycle, so j = 1024 sits at phase 0.5.
float phaseOf (int j) { return (float) j * (1.0f / 2048.0f); }

// The set collects every k in 1..upTo whose amplitude is not exactly 0.0f. A tiny but non-zero
// value therefore still counts as sounding.
std::set<int> soundingHarmonics (HarmonicLaw law, float p, int upTo)
{
    std::set<int> sounding;
    for (int k = 1; k <= upTo; ++k)
        if (law (k, p) != 0.0f)
            sounding.insert (k);
    return sounding;
}

TEST (VexLaws, CheckValuesAtTheFirstFrame)
{
    // Values are taken at p = 0 for k = 1 upward. The 5.1e-5 tolerance allows for rounding of
    // these four-decimal figures.
    const struct { const char* what; HarmonicLaw law; std::vector<double> expected; } cases[] = {
        { "Resonant 2", vexlaws::resonant2, { 3.3639, 1.1666, 0.4907, 0.1504, 0.0819 } },
        { "MalletSyn", vexlaws::malletSyn, { 1.0000, 0.0000, 0.0147, 0.8000, 0.0147, 0.0000 } },
        { "Wind Syn", vexlaws::windSyn, { 2.0473, 1.2000, 0.2956 } },
        { "FmntVocal", vexlaws::fmntVocal, { 0.3016, 0.2476, 0.8759, 0.8098 } },
    };

    for (const auto& c : cases)
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_NEAR (c.law ((int) i + 1, 0.0f), c.expected[i], 5.1e-5) << c.what << " k = " << i + 1;
}

TEST (VexLaws, HarmonicsThatSoundInGivenFrames)
{
    // Each row names a frame and a harmonic range. For example, ElectricP keeps the same upper
    // band through frame 14 and loses only its fundamental at frame 15.
    const struct { const char* what; HarmonicLaw law; int frame; int upTo; std::set<int> expected; } cases[] = {
        { "Resonant frame 0", vexlaws::resonant, 0, 16, { 1 } },
        { "Robotic frame 0", vexlaws::robotic, 0, 40, { 1 } },
        { "Robotic frame 1", vexlaws::robotic, 1, 40, { 1, 2, 5, 9, 11, 14, 31, 35, 40 } },
        { "Robotic frame 15", vexlaws::robotic, 15, 40, { 1, 2, 15, 17, 18, 28, 32, 37 } },
        { "Polated frame 0", vexlaws::polated, 0, 40, { 1, 2 } },
        { "Polated frame 3", vexlaws::polated, 3, 40, { 1, 2 } },
        { "ElectricP frame 0", vexlaws::electricP, 0, 30, { 1, 2, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18 } },
        { "ElectricP frame 14", vexlaws::electricP, 14, 30, { 1, 2, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18 } },
        { "ElectricP frame 15", vexlaws::electricP, 15, 30, { 2, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18 } },
        { "Feedback frame 0", vexlaws::feedback, 0, 4, { 2, 3, 4 } },
        { "SquareSaw frame 0", vexlaws::squareSaw, 0, 80, { 1, 2, 3 } },
    };

    for (const auto& c : cases)
        EXPECT_EQ (soundingHarmonics (c.law, framePosition (c.frame), c.upTo), c.expected) << c.what;

    // Robotic: the fundamental holds only its fixed 0.5 when the hash skips it.
    EXPECT_EQ (vexlaws::robotic (1, framePosition (1)), 0.5f);
}

TEST (VexLaws, ResonancePeaks)
{
    // The search starts at harmonic 2 so the fundamental is never chosen. The strict comparison
    // keeps the lowest k when two harmonics tie.
    auto loudest = [] (HarmonicLaw law, float p, int upTo) {
        int best = 2;
        for (int k = 2; k <= upTo; ++k)
            if (law (k, p) > law (best, p))
                best = k;
        return best;
    };

    EXPECT_EQ (loudest (vexlaws::resonant, 1.0f, 16), 8) << "frame 15 resonates on harmonic 8";
    EXPECT_EQ (loudest (vexlaws::resoHarms, 1.0f, 60), 38);
}

TEST (VexLaws, SilentHarmonicsStaySilentInEveryFrame)
{
    // Across all sixteen frames, Sqr-Sweep must leave every even harmonic up to 60 at exactly
    // zero. Organ Syn must zero the listed harmonics, none of which is among its registered ones,
    // and Clipper must zero harmonic 41.
    for (int f = 0; f < 16; ++f)
    {
        const float p = framePosition (f);
        for (int k = 2; k <= 60; k += 2)
            EXPECT_EQ (vexlaws::sqrSweep (k, p), 0.0f) << "Sqr-Sweep frame " << f << " k " << k;
        for (int k : { 7, 9, 10, 11, 12, 13, 14, 15, 17 })
            EXPECT_EQ (vexlaws::organSyn (k, p), 0.0f) << "Organ Syn frame " << f << " k " << k;
        EXPECT_EQ (vexlaws::clipper (41, p), 0.0f);
    }
}

TEST (VexLaws, PulSweepStartsAsASquare)
{
    // At p = 0 the spectrum must be a square wave's: 1/k on odd k and zero on even k. For example,
    // k = 3 gives 0.3333.
    for (int k = 1; k <= 100; ++k)
        EXPECT_NEAR (vexlaws::pulSweep (k, 0.0f), k % 2 == 1 ? 1.0 / k : 0.0, 1e-6) << k;
}

TEST (VexLaws, FeedbackFundamentalRisesOverTheFirstHalf)
{
    for (int f = 0; f < 16; ++f)
    {
        const float p = framePosition (f);
        // The expected value is traced from the corner. At f = 0, corner = 6.5 and unscaled = 1 /
        // sqrt(43.25) ≈ 0.152, but 2p = 0 gives 0. At f = 7 the factor is 2 × 7/15 ≈ 0.933, and
        // from f = 8 on it is dropped.
        const float corner = 6.0f * (1.0f - p) + 0.5f;
        const double unscaled = 1.0 / std::sqrt (1.0 + corner * corner);
        const double expected = f <= 7 ? unscaled * 2.0 * p : unscaled;
        EXPECT_NEAR (vexlaws::feedback (1, p), expected, 1e-6) << f;
    }
}

TEST (VexLaws, OrganSynHitsItsRegistrationsExactly)
{
    // The four registrations sit at frames 0, 5, 10 and 15, which are p = 0, 1/3, 2/3 and 1. Each
    // row gives the exact level expected for the corresponding harmonic.
    const float registrations[4][8] = {
        { 1.0f, 0.8f, 0.0f, 0.6f, 0.0f, 0.3f, 0.0f, 0.5f },
        { 1.0f, 0.0f, 0.7f, 0.0f, 0.5f, 0.0f, 0.4f, 0.0f },
        { 0.6f, 1.0f, 0.5f, 0.8f, 0.0f, 0.6f, 0.0f, 0.7f },
        { 1.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f },
    };
    const int harmonics[8] = { 1, 2, 3, 4, 5, 6, 8, 16 };

    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ (vexlaws::organSyn (harmonics[c], framePosition (5 * r)), registrations[r][c]) << r << ", " << c;

    // Between two registrations the levels blend.
    EXPECT_NEAR (vexlaws::organSyn (2, framePosition (2)), 0.8 * 0.6, 1e-6);
}

TEST (VexLaws, ClipperSpectrumSlidesAndDips)
{
    // At p = 0 the loudest harmonic is 6, and at p = 1 it is 9. The mid row works out to 0.35 ×
    // (0.048 + 0.568 × 0.5) = 0.35 × 0.332 = 0.1162.
    const struct { int k; float p; double expected; } cases[] = {
        { 1, 0.0f, 0.108 }, { 6, 0.0f, 1.0 }, { 9, 0.0f, 0.936 }, { 40, 0.0f, 0.007 },
        { 1, 1.0f, 0.108 }, { 4, 1.0f, 0.108 }, { 5, 1.0f, 0.597 }, { 9, 1.0f, 1.0 }, { 40, 1.0f, 0.017 },
        { 6, 0.5f, 0.35 * (0.048 + (0.616 - 0.048) * 0.5) }, // y = 4.5, between S[3] and S[4]
    };

    for (const auto& c : cases)
        EXPECT_NEAR (vexlaws::clipper (c.k, c.p), c.expected, 1e-6) << c.k << " at " << c.p;
}

TEST (VexLaws, FormantRowsAtTheTableEnds)
{
    // Each formant row is a floor of 0.3 plus Gaussian bumps of height 3 (width 0.9) at c1 and
    // height 2 (width 1.5) at c2, all divided by k. Between the table's ends the centres move from
    // 3.5 and 5.5 to 1.3 and 3.5.
    auto fmnt = [] (int k, double c1, double c2) {
        auto g = [] (double u) { return std::exp (-u * u); };
        return (0.3 + 3.0 * g ((k - c1) / 0.9) + 2.0 * g ((k - c2) / 1.5)) / k;
    };

    for (int k = 1; k <= 40; ++k)
    {
        EXPECT_NEAR (vexlaws::fmntVocal (k, 0.0f), fmnt (k, 3.5, 5.5), 1e-6) << k;
        EXPECT_NEAR (vexlaws::fmntVocal (k, 1.0f), fmnt (k, 1.3, 3.5), 1e-6) << k;
    }
}

TEST (VexLaws, TimeDomainShapes)
{
    // At p = 0, pwm is a half-duty square, while at p = 1 it is high only through sample 81. The
    // other shapes must start as a plain sine, a cosine-shaped ramp, a soft-clipped sine, and a
    // sine with a half-level third harmonic. The last of these is checked to the looser 1e-5.
    for (int j = 0; j < 2048; ++j)
    {
        const float x = phaseOf (j);
        ASSERT_EQ (vexlaws::pwm (x, 0.0f), j < 1024 ? 1.0f : -1.0f) << j;
        ASSERT_EQ (vexlaws::pwm (x, 1.0f), j <= 81 ? 1.0f : -1.0f) << j;
        ASSERT_NEAR (vexlaws::twoEchoes (x, 0.0f), std::sin (twoPi * j / 2048), 1e-6) << j;
        ASSERT_NEAR (vexlaws::sync (x, 0.0f), (0.6 + 0.4 * std::cos (twoPi * j / 2048)) * (1.0 - 2.0 * j / 2048), 1e-6) << j;
        ASSERT_NEAR (vexlaws::clipSweep (x, 0.0f), std::tanh (std::sin (twoPi * j / 2048)), 1e-6) << j;
        ASSERT_NEAR (vexlaws::percOrgan (x, 0.0f), std::sin (twoPi * j / 2048) + 0.5 * std::sin (3 * twoPi * j / 2048), 1e-5) << j;
    }

    // 2 Echoes swings to the three ramps at p = 0.25.
    EXPECT_NEAR (vexlaws::twoEchoes (0.1f, 0.25f), 0.5 * ((1 - 0.2) + 0.6 * (1 - 0.7) + 0.35 * (1 - 1.2)), 1e-5);
}

TEST (VexLaws, AllLawsAreFinite)
{
    // The lists hold 25 harmonic laws and 5 time laws, thirty in all. Each one is checked for
    // every frame, for k up to 100 or all 2048 phases, and the first non-finite value stops the
    // test.
    const HarmonicLaw harmonicLaws[] = {
        vexlaws::resonant, vexlaws::resonant2, vexlaws::malletSyn, vexlaws::sqrSweep, vexlaws::bellish,
        vexlaws::pulSweep, vexlaws::sawSweep, vexlaws::mellowSaw, vexlaws::feedback, vexlaws::addHarm,
        vexlaws::reso3Hp, vexlaws::windSyn, vexlaws::highHarm, vexlaws::clipper, vexlaws::organSyn,
        vexlaws::squareSaw, vexlaws::formant1, vexlaws::polated, vexlaws::transient, vexlaws::electricP,
        vexlaws::robotic, vexlaws::strongHarm, vexlaws::resoHarms, vexlaws::formant2, vexlaws::fmntVocal,
    };
    const TimeLaw timeLaws[] = { vexlaws::percOrgan, vexlaws::clipSweep, vexlaws::twoEchoes, vexlaws::sync, vexlaws::pwm };

    for (int f = 0; f < 16; ++f)
    {
        const float p = framePosition (f);
        for (auto law : harmonicLaws)
            for (int k = 1; k <= 100; ++k)
                ASSERT_TRUE (std::isfinite (law (k, p))) << f << ", " << k;
        for (auto law : timeLaws)
            for (int j = 0; j < 2048; ++j)
                ASSERT_TRUE (std::isfinite (law (phaseOf (j), p))) << f << ", " << j;
    }
}
} // namespace
} // namespace t617::test
