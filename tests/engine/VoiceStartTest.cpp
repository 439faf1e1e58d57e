// Voice start, release, reset and the status the engine reads: the seed and its
// first draw, the phase choice (key sync, stacks), the keep and retrigger paths
// that let a sounding voice run on, pan gains, determinism, and what an idle
// voice does.
#include "tests/engine/VoiceTestRig.h"

#include <gtest/gtest.h>

#include <string>

namespace t617
{
namespace
{
using namespace test;

TEST (VoiceStart, SeedZeroBecomesTheFixedSeed)
{
    // Note 0 at age 0 seeds 0; the fixed seed's first draw leaves 0x587DA5A0,
    // about 0.6913. On the keep path that draw is the sample-and-hold value.
    VoiceRig rig;
    rig.start (60);
    // The first note must still be sounding so that the second start takes the keep path.
    rig.render (500);
    ASSERT_GT (rig.voice.level(), 0.001f);
    // The voice is started directly with age 0, so "start" is called with seed inputs of note 0
    // and age 0.
    rig.voice.start (noteStart (0), rig.params, 0);
    EXPECT_EQ (rig.voice.getRandomState(), 0x587DA5A0u);
    EXPECT_NEAR (rig.voice.getVibratoHeld(), 0.6913, 1.0e-4);
}

TEST (VoiceStart, PhaseChoice)
{
    struct Case
    {
        const char* name;
        bool keySync, stacked, inPhase;
        bool zeroPhases;
    };
    // Phases are zeroed for a single voice with key sync, and for a stack that is set in phase. A
    // stack with key sync alone still gets free phases.
    const Case cases[] = {
        { "single voice, key sync", true, false, false, true },
        { "single voice, free", false, false, false, false },
        { "stacked, key sync", true, true, false, false },
        { "stacked in phase, free", false, true, true, true },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        EngineParams p = plainParams();
        p.keySync = c.keySync;
        Voice voice;
        voice.prepare (44100.0);
        VoiceStart s = noteStart (64);
        s.stacked = c.stacked;
        s.inPhase = c.inPhase;
        voice.start (s, p, 12345);
        if (c.zeroPhases)
        {
            EXPECT_EQ (voice.getPhaseA(), 0.0);
            EXPECT_EQ (voice.getPhaseB(), 0.0);
            EXPECT_EQ (voice.getAccumulatorA(), 0u);
            EXPECT_EQ (voice.getAccumulatorB(), 0u);
        }
        else
        {
            EXPECT_NE (voice.getPhaseA(), voice.getPhaseB());
            // Free phases drive the accumulators too: each is the phase scaled to the full 32-bit
            // range and truncated, so the two views agree.
            EXPECT_EQ (voice.getAccumulatorA(), (uint32_t) (voice.getPhaseA() * 4294967295.0));
            EXPECT_EQ (voice.getAccumulatorB(), (uint32_t) (voice.getPhaseB() * 4294967295.0));
        }
        EXPECT_GE (voice.getPhaseA(), 0.0);
        EXPECT_LE (voice.getPhaseA(), 1.0);
        // The analog oscillator never starts in phase.
        EXPECT_NE (voice.getAnalogPhase(), 0.0f);
    }
}

TEST (VoiceStart, SoundingVoiceKeepsItsRunningState)
{
    // A voice still above 0.001 keeps phases, filter and drift; its envelopes
    // attack again from where they are.
    EngineParams p = plainParams();
    p.drift = 1.0f;
    // A 0.05 s attack and a 0.5 s release mean that 100 samples into the release the level is
    // still far above 0.001.
    p.ampAdsr[0] = 0.05f;
    p.ampAdsr[3] = 0.5f;
    VoiceRig rig (44100.0, p);
    rig.start (60);
    rig.render (3000);
    rig.voice.release();
    rig.render (100);
    const float level = rig.voice.level();
    const double phase = rig.voice.getPhaseA();
    const float drift = rig.voice.getDriftValue();
    const float filterState = rig.voice.getFilter().state.svf2;
    ASSERT_GT (level, 0.001f);
    // A nonzero filter state is needed before the start; otherwise the check below could not tell
    // a kept state from a cleared one.
    ASSERT_NE (filterState, 0.0f);

    rig.start (67);
    EXPECT_EQ (rig.voice.getPhaseA(), phase);
    EXPECT_EQ (rig.voice.getDriftValue(), drift);
    EXPECT_EQ (rig.voice.getFilter().state.svf2, filterState);
    EXPECT_EQ (rig.voice.level(), level);
    EXPECT_EQ (rig.voice.getAmpEnvelope().state, Envelope::attackState);
    EXPECT_EQ (rig.voice.note, 67);
    EXPECT_TRUE (rig.voice.gate);

    rig.render (1);
    // The attack continues from the kept level rather than from zero, so one sample later the
    // level is already higher.
    EXPECT_GT (rig.voice.level(), level);
}

TEST (VoiceStart, QuietVoiceStartsAfresh)
{
    // Below 0.001 a start re-initialises, unless it is a retrigger.
    for (const bool retrigger : { false, true })
    {
        SCOPED_TRACE (retrigger ? "retrigger" : "new note");
        EngineParams p = plainParams();
        // With a 2 s release, at 1.9 s the voice is still active but has fallen below the 0.001
        // threshold.
        p.ampAdsr[3] = 2.0f;
        VoiceRig rig (44100.0, p);
        rig.start (60);
        rig.render (3000);
        rig.voice.release();
        rig.render (rig.seconds (1.9));
        ASSERT_TRUE (rig.voice.active);
        ASSERT_LT (rig.voice.level(), 0.001f);
        const double phase = rig.voice.getPhaseA();
        const float state = rig.voice.getFilter().state.svf2;
        ASSERT_NE (phase, 0.0);

        VoiceStart s = noteStart (62);
        s.retrigger = retrigger;
        rig.start (s);
        if (retrigger)
        {
            EXPECT_EQ (rig.voice.getPhaseA(), phase);
            EXPECT_EQ (rig.voice.getFilter().state.svf2, state);
        }
        else
        {
            // A new note on a quiet voice clears the filter and starts the phase at 0.
            EXPECT_EQ (rig.voice.getPhaseA(), 0.0);
            EXPECT_EQ (rig.voice.getFilter().state.svf2, 0.0f);
        }
    }
}

TEST (VoiceStart, PanGains)
{
    struct Case
    {
        float pan;
        float left, right;
    };
    // The gains follow an equal-power law: left = cos θ, right = sin θ, with θ = (pan + 1)·π/4.
    // For example, pan 0.5 gives θ = 67.5°, so the gains are 0.38268 and 0.92388; centre gives √½
    // on each side.
    const Case cases[] = { { -1.0f, 1.0f, 0.0f }, { 0.0f, 0.70710677f, 0.70710677f }, { 1.0f, 0.0f, 1.0f },
                           { 0.5f, 0.38268343f, 0.92387953f } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.pan);
        VoiceRig rig;
        VoiceStart s = noteStart (60);
        s.pan = c.pan;
        rig.start (s);
        EXPECT_NEAR (rig.voice.getGainLeft(), c.left, 1.0e-6f);
        EXPECT_NEAR (rig.voice.getGainRight(), c.right, 1.0e-6f);

        rig.render (2000);
        // Samples 500..2000 skip the attack. The left share of the total RMS must match the gain
        // ratio, showing the gains are applied to the output.
        const double l = rms (rig.left, 500, 2000), r = rms (rig.right, 500, 2000);
        EXPECT_NEAR (l / (l + r), c.left / (c.left + c.right), 1.0e-4);
    }
}

TEST (VoiceStart, StackGainScalesTheOutput)
{
    VoiceRig single, stacked;
    single.start (60);
    VoiceStart s = noteStart (60);
    s.gain = 0.5f;
    stacked.start (s);
    single.render (2000);
    stacked.render (2000);
    // The 1e-6 tolerance shows the start gain scales the whole output linearly.
    EXPECT_NEAR (rms (stacked.left, 500, 2000) / rms (single.left, 500, 2000), 0.5, 1.0e-6);
}

TEST (VoiceStart, SameStartRendersTheSame)
{
    EngineParams p = makeDefaultParams (&harmonicTable());
    // Key sync is off and noise, sample-and-hold and vibrato are on, so every random source comes
    // into play. Two rigs given the same start must still render identical samples in both
    // engines.
    p.keySync = false;
    p.anLevel = 0.3f;
    p.noiseLevel = 0.1f;
    p.l1Pitch = 0.5f;
    p.l1Wave = 5;
    for (const bool hybrid : { false, true })
    {
        setEngine (p, hybrid);
        VoiceRig a (44100.0, p), b (44100.0, p);
        a.start (55);
        b.start (55);
        a.render (5000);
        b.render (5000);
        EXPECT_EQ (a.left, b.left);
        EXPECT_EQ (a.right, b.right);
    }
}

TEST (VoiceStart, IdleVoiceRendersNothing)
{
    VoiceRig rig;
    rig.render (64);
    EXPECT_EQ (peak (rig.left, 0, 64), 0.0);
    EXPECT_FALSE (rig.voice.active);
}

TEST (VoiceStart, ResetSilencesAtOnce)
{
    VoiceRig rig;
    rig.start (60);
    rig.render (1000);
    rig.voice.reset();
    EXPECT_FALSE (rig.voice.active);
    EXPECT_FALSE (rig.voice.gate);
    EXPECT_EQ (rig.voice.level(), 0.0f);
    EXPECT_EQ (rig.voice.getFilter().state.svf1, 0.0f);
    rig.render (64);
    // The rig appends to its buffer, so samples 1000..1064 are the block rendered after the reset.
    EXPECT_EQ (peak (rig.left, 1000, 1064), 0.0);
}

TEST (VoiceStart, ReleaseLiftsGateAndSustainButKeepsSounding)
{
    VoiceRig rig;
    rig.params.ampAdsr[3] = 0.1f;
    rig.start (60);
    rig.render (500);
    // "sustained" is set by hand to check that release clears it.
    rig.voice.sustained = true;
    rig.voice.release();
    EXPECT_FALSE (rig.voice.gate);
    EXPECT_FALSE (rig.voice.sustained);
    EXPECT_TRUE (rig.voice.active);
    EXPECT_EQ (rig.voice.getAmpEnvelope().state, Envelope::releaseState);
    EXPECT_EQ (rig.voice.getModEnvelope().state, Envelope::releaseState);
}

TEST (VoiceStart, NewestWavePositionIsReported)
{
    // The status shows the position after "waRev", and only while the
    // oscillator plays.
    EngineParams p = plainParams (&harmonicTable());
    p.waPos = 0.25f;
    p.waRev = true;
    p.tableB = &harmonicTable();
    p.wbLevel = 0.0f;
    p.wbPos = 0.6f;
    VoiceRig rig (44100.0, p);
    rig.start (60);
    rig.render (64);
    EXPECT_FLOAT_EQ (rig.voice.wavePosA, 0.75f);
    // B's level is 0, so B counts as not playing and reports 0 despite "wbPos" 0.6. A reports 1 -
    // 0.25 = 0.75 because "waRev" is on.
    EXPECT_EQ (rig.voice.wavePosB, 0.0f);
}
} // namespace
} // namespace t617
