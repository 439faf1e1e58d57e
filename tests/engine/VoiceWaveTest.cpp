// The wavetable oscillators in the four wave modes of both engines: invert and
// flip, the wave position with "waRev" and its modulation, the "Vex" mode's held
// position steps, the band limit of "Clean" and the sameness of "Stepped" and
// "Vintage" in "Hybrid".
#include "tests/engine/VoiceTestRig.h"

#include <gtest/gtest.h>

#include <limits>

#include <string>

namespace t617
{
namespace
{
using namespace test;

const char* const modeNames[] = { "Smooth", "Stepped", "Vintage", "Vex" };

std::string caseName (bool hybrid, int mode)
{
    return std::string (hybrid ? "Hybrid " : "Clean ") + modeNames[mode];
}

// Each call builds a fresh rig, so two renders with the same params start from identical state;
// the exact sample comparisons below depend on that. Only the left channel is returned, e.g. 0.1 s
// gives 4410 samples at 44100 Hz.
std::vector<float> renderWave (EngineParams p, int note, double seconds)
{
    VoiceRig rig (44100.0, p);
    rig.start (note);
    rig.render (rig.seconds (seconds));
    return rig.left;
}

// Share of rising steps between neighbouring samples.
double risingShare (const std::vector<float>& x, size_t from)
{
    // Equal neighbours count in neither total, so held samples do not dilute the share. A signal
    // that never moves returns 0.5, which fails both the > 0.85 and the < 0.15 checks.
    size_t up = 0, moving = 0;
    for (size_t i = from + 1; i < x.size(); ++i)
    {
        if (x[i] != x[i - 1])
            ++moving;
        if (x[i] > x[i - 1])
            ++up;
    }
    return moving > 0 ? (double) up / (double) moving : 0.5;
}

// Negating a float is exact, so inverted output must equal the negated plain output bit for bit,
// in every mode, for both engines, flipped or not.
TEST (VoiceWave, InvertNegatesTheOutputExactly)
{
    for (const bool hybrid : { false, true })
        for (int mode = 0; mode < WaveMode::count; ++mode)
            for (const bool flip : { false, true })
            {
                SCOPED_TRACE (caseName (hybrid, mode) + (flip ? " flipped" : ""));
                EngineParams p = plainParams (&harmonicTable());
                setEngine (p, hybrid);
                p.wtMode = mode;
                p.waPos = 0.4f;
                p.waFlip = flip;
                const auto plain = renderWave (p, 57, 0.1);
                p.waInv = true;
                const auto inverted = renderWave (p, 57, 0.1);
                // Guards against a silent render, where every sample would trivially equal its own
                // negation.
                ASSERT_GT (rms (plain, 0, plain.size()), 0.01);
                for (size_t i = 0; i < plain.size(); ++i)
                    ASSERT_EQ (inverted[i], -plain[i]) << "sample " << i;
            }
}

TEST (VoiceWave, FlipPlaysTheCycleBackwards)
{
    // A rising ramp: most steps rise; flipped or inverted (not both) most fall.
    for (const bool hybrid : { false, true })
        for (int mode = 0; mode < WaveMode::count; ++mode)
            for (const bool flip : { false, true })
                for (const bool invert : { false, true })
                {
                    SCOPED_TRACE (caseName (hybrid, mode) + (flip ? " flip" : "") + (invert ? " invert" : ""));
                    EngineParams p = plainParams (&rampTable());
                    setEngine (p, hybrid);
                    p.wtMode = mode;
                    p.waFlip = flip;
                    p.waInv = invert;
                    const auto out = renderWave (p, 45, 0.3);
                    // Skips the first 2000 samples (about 45 ms) so the attack and the filter's
                    // settling are left out. At note 45 a ramp cycle lasts about 400 samples, with
                    // one short drop per cycle, so the share sits near 1 or near 0.
                    const double share = risingShare (out, 2000);
                    // Flip and invert each reverse the ramp's direction, so together they cancel
                    // back to a rising ramp.
                    if (flip == invert)
                        EXPECT_GT (share, 0.85);
                    else
                        EXPECT_LT (share, 0.15);
                }
}

TEST (VoiceWave, PositionSelectsTheFrame)
{
    ASSERT_TRUE (romTablesReady());
    struct Case
    {
        float pos;
        bool reverse;
        int harmonic;
    };
    // Four frames span the position range with three gaps, so position 1/3 lands on frame 1
    // (harmonic 2). A reversed case reads 1 - pos: {2/3, reversed} becomes 1/3 (harmonic 2), and
    // {0, reversed} becomes 1 (harmonic 4).
    const Case cases[] = { { 0.0f, false, 1 }, { 1.0f, false, 4 }, { 1.0f, true, 1 }, { 1.0f / 3.0f, false, 2 },
                           { 2.0f / 3.0f, true, 2 }, { 0.0f, true, 4 } };

    for (const bool hybrid : { false, true })
        for (int mode = 0; mode < WaveMode::count; ++mode)
            for (const auto& c : cases)
            {
                SCOPED_TRACE (caseName (hybrid, mode) + " at " + std::to_string (c.pos) + (c.reverse ? " reversed" : ""));
                EngineParams p = plainParams (&harmonicTable());
                setEngine (p, hybrid);
                p.wtMode = mode;
                p.waPos = c.pos;
                p.waRev = c.reverse;
                VoiceRig rig (44100.0, p);
                rig.start (45);
                rig.render (rig.seconds (0.5));
                // Clean plays note 45 at exactly 110 Hz; Hybrid takes its pitch from the frequency
                // ROM, so its reference is that table entry through romHz.
                const double fundamental = hybrid ? romHz (1155) : 110.0;
                // The tolerance is 0.2 % of the expected harmonic, measured after the first 2000
                // samples.
                EXPECT_NEAR (measureFrequency (rig.left, 44100.0, 2000, rig.left.size()), fundamental * c.harmonic,
                             fundamental * c.harmonic * 0.002);
                // The voice stores the position after waRev is applied, not the raw parameter.
                EXPECT_FLOAT_EQ (rig.voice.wavePosA, c.reverse ? 1.0f - c.pos : c.pos);
            }
}

TEST (VoiceWave, EnvelopeAndLfoMoveThePosition)
{
    for (const bool hybrid : { false, true })
    {
        SCOPED_TRACE (hybrid ? "Hybrid" : "Clean");
        EngineParams p = plainParams (&harmonicTable());
        setEngine (p, hybrid);
        // With a short attack and decay, sustain 1 and full envelope depth, the position reaches
        // 1, which selects frame 4 and gives four times the fundamental.
        p.waEnvPos = 1.0f;
        p.modAdsr[0] = 0.0005f;
        p.modAdsr[1] = 0.001f;
        p.modAdsr[2] = 1.0f;
        VoiceRig rig (44100.0, p);
        rig.start (45);
        rig.render (rig.seconds (0.3));
        EXPECT_FLOAT_EQ (rig.voice.wavePosA, 1.0f);
        const double fundamental = hybrid ? romHz (1155) : 110.0;
        EXPECT_NEAR (measureFrequency (rig.left, 44100.0, 2000, rig.left.size()), 4.0 * fundamental, 0.01 * fundamental);

        // The modulation LFO moves the position by half its value.
        p.waEnvPos = 0.0f;
        p.waPos = 0.2f;
        p.waLfoPos = 1.0f;
        VoiceRig lfoRig (44100.0, p);
        // 0.2 + 0.5 x 0.5 x waLfoPos 1 = 0.45. Rendering 100 samples lets the held LFO value reach
        // the position.
        lfoRig.modLfo = 0.5f;
        lfoRig.start (45);
        lfoRig.render (100);
        EXPECT_FLOAT_EQ (lfoRig.voice.wavePosA, 0.45f);
        // 0.2 + 0.5 x (-1) = -0.3, which the voice clamps to 0.
        lfoRig.modLfo = -1.0f;
        lfoRig.render (100);
        EXPECT_FLOAT_EQ (lfoRig.voice.wavePosA, 0.0f); // clamped
    }
}

TEST (VoiceWave, WaveBPlaysAtItsOwnRatio)
{
    ASSERT_TRUE (romTablesReady());
    for (const bool hybrid : { false, true })
    {
        SCOPED_TRACE (hybrid ? "Hybrid" : "Clean");
        EngineParams p = plainParams();
        setEngine (p, hybrid);
        // Wave A is muted, so only Wave B sounds: ratio 0.5 at note 69 gives 220 Hz in Clean and
        // half a ROM entry's pitch in Hybrid.
        p.waLevel = 0.0f;
        p.tableB = &sineTable();
        p.wbLevel = 0.5f;
        p.ratioB = 0.5f;
        const auto out = renderWave (p, 69, 1.0);
        // The absolute tolerance of 0.02 Hz over a one-second render checks the ratio precisely.
        EXPECT_NEAR (measureFrequency (out, 44100.0, 2000, out.size()), hybrid ? romHz (1347) : 220.0, 0.02);
    }
}

TEST (VoiceWave, SteppedAndVintageAreTheSameInHybridOnly)
{
    // p is reused across the loop; only the engine and the mode change between renders.
    EngineParams p = plainParams (&harmonicTable());
    p.waPos = 0.4f;
    for (const bool hybrid : { false, true })
    {
        setEngine (p, hybrid);
        p.wtMode = 1;
        const auto stepped = renderWave (p, 57, 0.1);
        p.wtMode = 2;
        const auto vintage = renderWave (p, 57, 0.1);
        // The rendered sample vectors are compared whole, so in Hybrid the two modes must agree on
        // every sample.
        if (hybrid)
            EXPECT_EQ (stepped, vintage);
        else
            EXPECT_NE (stepped, vintage);
    }
}

TEST (VoiceWave, CleanBandLimitSilencesFundamentalsAboveAQuarterOfTheRate)
{
    struct Case
    {
        int mode;
        double cyclesPerSample;
        bool silent;
    };
    // 0.24 and 0.26 cycles per sample straddle the quarter-rate limit. Vintage at 0.26 must still
    // sound, so the limit is checked for Smooth and Stepped.
    const Case cases[] = { { 0, 0.24, false }, { 0, 0.26, true }, { 1, 0.24, false }, { 1, 0.26, true },
                           { 2, 0.26, false } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (std::string (modeNames[c.mode]) + " at " + std::to_string (c.cyclesPerSample));
        EngineParams p = plainParams();
        // The cutoff is raised so the filter does not remove tones around 11 kHz.
        p.fltCutoff = 20000.0f;
        p.wtMode = c.mode;
        // At note 69 (440 Hz) this ratio gives the wanted rate: 0.26 x 44100 / 440 is about 26.06,
        // a fundamental of 11466 Hz.
        p.ratioA = (float) (c.cyclesPerSample * 44100.0 / 440.0);
        const auto out = renderWave (p, 69, 0.1);
        // Silence is checked as exactly zero RMS over every sample, while the audible case skips
        // the first 100 samples of attack.
        if (c.silent)
            EXPECT_EQ (rms (out, 0, out.size()), 0.0);
        else
            EXPECT_GT (rms (out, 100, out.size()), 0.01);
    }
}

TEST (VoiceWave, VexKeepsThePreviousStepUntilItsFirstMark)
{
    for (const bool hybrid : { false, true })
    {
        SCOPED_TRACE (hybrid ? "Hybrid" : "Clean");
        EngineParams p = plainParams (&harmonicTable());
        setEngine (p, hybrid);
        p.wtMode = 3;
        // Position 1 with four frames must give Vex step 63 after 1000 samples.
        p.waPos = 1.0f;
        VoiceRig rig (44100.0, p);
        rig.start (45);
        rig.render (1000);
        ASSERT_EQ (rig.voice.getVexStepA(), 63);
        // The same voice is released and then restarted, so its held step carries over into the
        // new note.
        rig.voice.release();
        rig.render (500);

        rig.params.waPos = 0.0f;
        rig.start (50);
        // Counts single-sample renders until the step first leaves 63; it must change within 66
        // samples (1.5 ms at 44.1 kHz), and then to 0 because the new position is 0.
        int firstNewStep = -1;
        for (int i = 0; i < 200 && firstNewStep < 0; ++i)
        {
            rig.render (1);
            if (rig.voice.getVexStepA() != 63)
                firstNewStep = i;
        }
        EXPECT_GE (firstNewStep, 0);
        EXPECT_LT (firstNewStep, 66); // 1.5 ms
        EXPECT_EQ (rig.voice.getVexStepA(), 0);
    }
}

TEST (VoiceWave, VexStepsMoveOnlyOnTheirClock)
{
    for (const double rate : { 44100.0, 48000.0 })
    {
        // The step clock period is 1.5 ms: 66 samples at 44100 Hz and 72 at 48000 Hz.
        const int period = (int) std::lround (0.0015 * rate);
        EngineParams p = plainParams (&harmonicTable());
        p.wtMode = 3;
        // A slow mod-envelope attack sweeps the position from 0 to 1 over 0.2 s, so the step
        // changes many times.
        p.waEnvPos = 1.0f;
        p.modAdsr[0] = 0.2f;
        p.modAdsr[2] = 1.0f;
        VoiceRig rig (rate, p);
        rig.start (45);
        std::vector<int> changes;
        int last = rig.voice.getVexStepA();
        for (int i = 0; i < rig.seconds (0.25); ++i)
        {
            rig.render (1);
            if (rig.voice.getVexStepA() != last)
                changes.push_back (i);
            last = rig.voice.getVexStepA();
        }
        ASSERT_GT (changes.size(), 20u);
        for (size_t i = 1; i < changes.size(); ++i)
            EXPECT_EQ ((changes[i] - changes[0]) % period, 0) << "change " << i;
        // Sustain 1 at full depth leaves the position at 1, which is step 63.
        EXPECT_EQ (last, 63);
    }
}

// The band-limited level read from the exponent is the number of halvings of
// 2048 x dt until it is at most 1, capped at the top level.
TEST (VoiceWave, BandLimitedLevelIsTheNumberOfHalvings)
{
    // A reference model: dt = 3/2048 gives x = 3, then 1.5, then 0.75, so level 2. dt = 1/2048
    // gives x = 1, which is not above 1, so level 0. Zero, negative and NaN inputs fail the
    // comparison at once and give level 0, while infinity halves forever and stops at the top
    // level.
    const auto byHalving = [] (float dt) {
        float x = 2048.0f * dt;
        int level = 0;
        while (x > 1.0f && level < Wavetable::numLevels - 1)
        {
            x *= 0.5f;
            ++level;
        }
        return level;
    };
    // Edge inputs: both signed zeros, a negative value, the exact level-0 boundary, huge and
    // infinite values, and NaN.
    std::vector<float> increments { 0.0f, -0.0f, -0.25f, 1.0f / 2048.0f, 0.25f, 0.5f, 1.0f, 3.0f, 1.0e30f,
                                    std::numeric_limits<float>::infinity(), std::nanf ("") };
    // Multiplying by 1.0001 sweeps about 145000 values from 1e-6 up to 2.
    for (float dt = 1.0e-6f; dt < 2.0f; dt *= 1.0001f)
        increments.push_back (dt);
    // Powers of two with mantissas at, just above and just below each exponent boundary, where
    // reading the level from the exponent is most likely to drift from repeated halving.
    for (int e = -12; e <= 1; ++e)
        for (const float m : { 1.0f, 1.0000001f, 1.5f, 1.9999999f })
            increments.push_back (std::ldexp (m, e));
    for (const float dt : increments)
        ASSERT_EQ (voiceosc::mipLevelFor (dt), byHalving (dt)) << dt;
}
} // namespace
} // namespace t617
