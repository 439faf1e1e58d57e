// Envelopes and the amplifier path: stage timings at several rates, sustain
// changes, release from any stage, the exact end of a "Clean" voice, the 1/255
// steps of "Hybrid" on its clock and its smoothed tail, the velocity curves and
// the tremolo.
#include "tests/engine/VoiceTestRig.h"

#include <gtest/gtest.h>

#include <string>

namespace t617
{
namespace
{
using namespace test;

// Steps until the envelope leaves `state` (or maxSteps).
int stepsInState (Envelope& e, int state, int maxSteps)
{
    int n = 0;
    while (e.state == state && n < maxSteps)
    {
        e.step();
        ++n;
    }
    return n;
}

Envelope makeEnvelope (float rate, float a, float d, float s, float r)
{
    Envelope e;
    e.sampleRate = rate;
    e.setParameters (a, d, s, r);
    return e;
}

TEST (VoiceEnvelope, StagesLastTheirTimes)
{
    struct Case
    {
        const char* name;
        float rate;
        int stage;          // 1 attack, 2 decay, 4 release
        float start;        // value when the stage begins
        float time;
        double expectedSamples;
    };
    const std::vector<Case> cases {
        { "attack 0.5 s at 48 kHz", 48000.0f, 1, 0.0f, 0.5f, 24000.0 },
        { "attack 10 ms at 44.1 kHz", 44100.0f, 1, 0.0f, 0.01f, 441.0 },
        { "attack 10 s at 96 kHz", 96000.0f, 1, 0.0f, 10.0f, 960000.0 },
        { "attack of one sample", 44100.0f, 1, 0.0f, 0.00002f, 1.0 },
        { "decay 1 s to 0", 44100.0f, 2, 1.0f, 1.0f, 44100.0 },
        { "decay 3 s to 0 at 96 kHz", 96000.0f, 2, 1.0f, 3.0f, 288000.0 },
        { "release 0.3 s from 1", 44100.0f, 4, 1.0f, 0.3f, 13230.0 },
        { "release 15 s from 1 at 48 kHz", 48000.0f, 4, 1.0f, 15.0f, 720000.0 },
        { "release 1 s from 0.5", 44100.0f, 4, 0.5f, 1.0f, 44100.0 * std::log (0.5001 / 0.0001) / 9.210441 },
        { "release of one sample", 44100.0f, 4, 1.0f, 0.00002f, 1.0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        Envelope e = makeEnvelope (c.rate, c.time, c.time, 0.0f, c.time);
        e.state = c.stage;
        e.value = c.start;
        const int n = stepsInState (e, c.stage, 2000000);
        // A single-precision coefficient within half a unit of 1 - 2^-24 moves a
        // stage of N samples by up to about 3e-8 N^2 / |ln| samples, where ln is
        // the stage's log span (1.47 attack, 9.21 decay and release); the
        // rounding of every step adds about as much again.
        const double span = c.stage == 1 ? 1.466337 : 9.210441;
        const double tolerance = 1.0 + 3.0e-4 * c.expectedSamples + 6.0e-8 * c.expectedSamples * c.expectedSamples / span;
        EXPECT_NEAR (n, c.expectedSamples, tolerance);
        EXPECT_EQ (e.value, c.stage == 1 ? 1.0f : 0.0f);
    }
}

TEST (VoiceEnvelope, DecayToASustainLevelEndsSooner)
{
    // From 1 to S the decay lasts D x ln((1.0001 - S) / 0.0001) / 9.210441. Near
    // a high sustain level the last steps are smaller than single precision
    // resolves, so the level is checked at that time instead of the state.
    struct Case
    {
        float rate, decay, sustain;
    };
    const Case cases[] = { { 44100.0f, 0.4f, 0.5f }, { 48000.0f, 2.0f, 0.8f }, { 44100.0f, 0.05f, 0.2f } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (std::to_string (c.decay) + " s to " + std::to_string (c.sustain));
        Envelope e = makeEnvelope (c.rate, 0.001f, c.decay, c.sustain, 0.1f);
        e.state = Envelope::decayState;
        e.value = 1.0f;
        const double expected = c.decay * c.rate * std::log ((1.0001 - c.sustain) / 0.0001) / 9.210441;
        const int beforeEnd = (int) (expected * 0.9);
        for (int i = 0; i < beforeEnd; ++i)
            e.step();
        EXPECT_EQ (e.state, Envelope::decayState);
        EXPECT_GT (e.value, c.sustain + 0.0001f);
        for (int i = beforeEnd; i < (int) expected; ++i)
            e.step();
        EXPECT_NEAR (e.value, c.sustain, 0.001f);
        EXPECT_GE (e.value, c.sustain);
        for (int i = 0; i < (int) (expected * 0.5) && e.state == Envelope::decayState; ++i)
            e.step();
        EXPECT_NEAR (e.value, c.sustain, 0.0005f);
    }
}

TEST (VoiceEnvelope, SustainFollowsAChangedLevelSmoothly)
{
    Envelope e = makeEnvelope (44100.0f, 0.001f, 0.01f, 0.8f, 0.1f);
    e.start();
    stepsInState (e, Envelope::attackState, 1000);
    stepsInState (e, Envelope::decayState, 10000);
    ASSERT_EQ (e.state, Envelope::sustainState);
    ASSERT_EQ (e.value, 0.8f);

    e.setParameters (0.001f, 0.01f, 0.4f, 0.1f);
    e.step();
    EXPECT_NEAR (e.value, 0.8f - 0.4f * 0.002f, 1.0e-6f);
    for (int i = 0; i < 44100; ++i)
        e.step();
    // Single precision resolves the last approach only to about 3e-8 / 0.002.
    EXPECT_NEAR (e.value, 0.4f, 2.0e-5f);
    EXPECT_EQ (e.state, Envelope::sustainState);
}

TEST (VoiceEnvelope, RaisingSustainDuringTheDecayEndsItAtOnce)
{
    Envelope e = makeEnvelope (44100.0f, 0.001f, 1.0f, 0.2f, 0.1f);
    e.start();
    stepsInState (e, Envelope::attackState, 1000);
    for (int i = 0; i < 2000; ++i)
        e.step();
    ASSERT_EQ (e.state, Envelope::decayState);
    ASSERT_LT (e.value, 0.9f);

    e.setParameters (0.001f, 1.0f, 0.95f, 0.1f);
    e.step();
    EXPECT_EQ (e.state, Envelope::sustainState);
    EXPECT_EQ (e.value, 0.95f);
}

TEST (VoiceEnvelope, ReleaseFallsFromWhereTheAttackWas)
{
    Envelope e = makeEnvelope (44100.0f, 0.1f, 0.1f, 1.0f, 0.1f);
    e.start();
    for (int i = 0; i < 1000; ++i)
        e.step();
    const float reached = e.value;
    ASSERT_GT (reached, 0.1f);
    ASSERT_LT (reached, 0.9f);
    e.startRelease();
    e.step();
    EXPECT_LT (e.value, reached);
    EXPECT_GT (e.value, reached * 0.99f);
    EXPECT_NEAR (stepsInState (e, Envelope::releaseState, 100000), 4410.0 * std::log ((reached + 0.0001) / 0.0001) / 9.210441, 3.0);

    // An idle envelope stays idle on release.
    e.startRelease();
    EXPECT_EQ (e.state, Envelope::idle);
}

TEST (VoiceEnvelope, CleanVoiceEndsOnTheSampleItsEnvelopeEnds)
{
    for (const double rate : { 44100.0, 96000.0 })
    {
        EngineParams p = plainParams();
        p.ampAdsr[3] = 0.1f;
        VoiceRig rig (rate, p);
        rig.start (60);
        rig.render (rig.seconds (0.05));
        rig.voice.release();
        int samples = 0;
        while (rig.voice.active && samples < rig.seconds (1.0))
        {
            rig.render (1);
            ++samples;
            ASSERT_EQ (rig.voice.active, ! rig.voice.getAmpEnvelope().isIdle());
        }
        EXPECT_NEAR (samples, 0.1 * rate, 2.0 + 3.0e-4 * 0.1 * rate);
        EXPECT_FALSE (rig.voice.gate);

        // Nothing more is written once the voice has ended.
        rig.render (64);
        EXPECT_EQ (peak (rig.left, rig.left.size() - 64, rig.left.size()), 0.0);
    }
}

TEST (VoiceEnvelope, CleanVoiceStopsWritingWithinACall)
{
    // A release of one sample ends the voice on the first sample of the call.
    EngineParams p = plainParams();
    p.ampAdsr[3] = 0.001f;
    p.waLevel = 0.5f;
    VoiceRig rig (44100.0, p);
    rig.start (60);
    rig.render (2000);
    rig.voice.release();
    rig.params.ampAdsr[3] = 0.00001f;
    std::vector<float> left (32, 1.0f), right (32, 1.0f);
    float lfo[32] {};
    rig.voice.render (left.data(), right.data(), 32, rig.params, lfo, 0.0f, 0.0f, 0.0f);
    EXPECT_FALSE (rig.voice.active);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ (left[(size_t) i], 1.0f) << i; // the last value was 0, and nothing after it
}

TEST (VoiceEnvelope, HybridAmplifierStepsInTicksOf255ths)
{
    for (const double rate : { 44100.0, 48000.0 })
    {
        SCOPED_TRACE (std::to_string (rate));
        const int period = (int) std::lround (100.0 * rate / 44100.0);
        EngineParams p = plainParams();
        setEngine (p, true);
        p.ampAdsr[0] = 0.2f;
        VoiceRig rig (rate, p);
        rig.start (60);
        std::vector<int> ticks;
        float last = -1.0f;
        for (int i = 0; i < rig.seconds (0.25); ++i)
        {
            rig.render (1);
            const float held = rig.voice.getHeldAmp();
            EXPECT_FLOAT_EQ (held * 255.0f, std::round (held * 255.0f));
            if (held != last)
                ticks.push_back (i);
            last = held;
        }
        ASSERT_GT (ticks.size(), 50u);
        EXPECT_EQ (ticks[0], 0);
        for (size_t i = 1; i < ticks.size(); ++i)
            EXPECT_EQ (ticks[i] % period, 0) << ticks[i];
        EXPECT_EQ (last, 1.0f);
        // The level follows the steps through a 1.2 ms smoothing.
        EXPECT_NEAR (rig.voice.getSmoothAmp(), 1.0f, 1.0e-4f);
    }
}

TEST (VoiceEnvelope, HybridVoiceSoundsOnUntilItsSmoothedLevelHasFaded)
{
    EngineParams p = plainParams();
    setEngine (p, true);
    p.ampAdsr[3] = 0.002f;
    VoiceRig rig (44100.0, p);
    rig.start (60);
    rig.render (2000);
    rig.voice.release();
    int envelopeEnd = -1, voiceEnd = -1;
    for (int i = 0; i < 10000 && voiceEnd < 0; ++i)
    {
        rig.render (1);
        if (envelopeEnd < 0 && rig.voice.getAmpEnvelope().isIdle())
            envelopeEnd = i;
        if (! rig.voice.active)
            voiceEnd = i;
    }
    ASSERT_GT (envelopeEnd, 0);
    ASSERT_GT (voiceEnd, envelopeEnd);
    // The held level may stay up for one clock period after the envelope ends,
    // then falls from at most 1 to 0.0001 with a 1.2 ms time constant.
    EXPECT_LT (voiceEnd - envelopeEnd, 100 + std::log (1.0e4) * 0.0012 * 44100.0 + 2.0);
    EXPECT_LT (rig.voice.getSmoothAmp(), 0.0001f);
}

TEST (VoiceEnvelope, VelocityCurves)
{
    struct Case
    {
        float ampVel;
        float velocity;
        double expectedGain; // relative to velocity 1
    };
    const Case cases[] = { { 0.0f, 0.5f, 1.0 }, { 0.5f, 0.5f, 0.625 }, { 1.0f, 0.5f, 0.25 }, { 1.0f, 0.2f, 0.04 },
                           { 0.5f, 0.0f, 0.5 }, { 1.0f, 0.0f, 0.0 } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE ("ampVel " + std::to_string (c.ampVel) + ", velocity " + std::to_string (c.velocity));
        EngineParams p = plainParams();
        p.ampVel = c.ampVel;
        VoiceRig full (44100.0, p), soft (44100.0, p);
        full.start (60, 1.0f);
        soft.start (60, c.velocity);
        full.render (4410);
        soft.render (4410);
        EXPECT_NEAR (rms (soft.left, 441, 4410) / rms (full.left, 441, 4410), c.expectedGain, 1.0e-4);
    }
}

TEST (VoiceEnvelope, VelocityMovesTheCutoff)
{
    // Velocity 1 opens the cutoff by 0.4 x 48 semitones more than velocity 0.6.
    EngineParams p = plainParams();
    p.fltCutoff = 500.0f;
    p.fltVel = 0.5f;
    VoiceRig loud (44100.0, p), reference (44100.0, p);
    loud.start (60, 1.0f);
    reference.start (60, 0.6f);
    loud.render (64);
    reference.render (64);
    EXPECT_NEAR (loud.voice.getCutoffPitch() - reference.voice.getCutoffPitch(), 0.4f * 0.5f * 48.0f, 1.0e-3f);
}

TEST (VoiceEnvelope, TremoloSwingsTheLevelDown)
{
    EngineParams p = plainParams();
    p.l1Amp = 1.0f;
    p.l1RateHz = 4.0f;
    p.l1Delay = 0.0f;
    p.l1Fade = 0.0f;
    VoiceRig rig (44100.0, p);
    rig.start (60);
    rig.render (rig.seconds (1.0));
    double lo = 1.0e9, hi = 0.0;
    for (size_t from = 0; from + 441 <= rig.left.size(); from += 441)
    {
        const double level = peak (rig.left, from, from + 441);
        lo = std::min (lo, level);
        hi = std::max (hi, level);
    }
    const double untouched = 0.5 * 0.42 * std::cos (voicePi / 4.0);
    EXPECT_NEAR (hi, untouched, 0.02 * untouched);
    EXPECT_LT (lo, 0.05 * untouched);
}
} // namespace
} // namespace t617
