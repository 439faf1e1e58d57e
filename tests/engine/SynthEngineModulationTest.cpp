// The modulation LFO (shapes, sample-and-hold timing, tempo sync, transport
// stops and jumps), the status values, and the master chain as the engine drives
// it: the limiter's bound and the master gain ramp.
#include "tests/engine/SynthEngineTestRig.h"

#include <gtest/gtest.h>

#include <string>

namespace t617
{
namespace
{
using namespace test;

// A free-running LFO whose phase is k / 64 at sample k.
std::vector<float> freeRun (int shape, int count)
{
    // The LFO runs at 44100 / 64 Hz on a 44.1 kHz clock, so its phase moves by exactly 1/64 per
    // sample and sample k sits at phase (k mod 64) / 64. The fixed seed makes every
    // sample-and-hold run draw the same values. The output is filled 32 samples per process call,
    // with k as the sample offset since beginBlock.
    ModLfo lfo;
    lfo.setSampleRate (44100.0);
    lfo.seed (ModLfo::prepareSeed);
    EngineParams p = makeDefaultParams();
    p.l2Wave = shape;
    // 689.0625 Hz divided by 44100 Hz gives an increment of 1/64.
    p.l2RateHz = 44100.0f / 64.0f;
    lfo.beginBlock (p, TransportInfo());
    std::vector<float> out ((size_t) count);
    // The last chunk is cut short by min (32, count - k). For example, count 320 gives exactly ten
    // full chunks.
    for (int k = 0; k < count; k += 32)
        lfo.process (out.data() + k, k, std::min (32, count - k));
    return out;
}

// Each shape is checked at the quarter points of one cycle. Sine and square start at their top,
// sawDown also starts at its top, and triangle and sawUp start at -1.
TEST (SynthEngineModLfo, ShapesOverOneCycle)
{
    struct Point
    {
        int shape;
        int sample;   // phase sample / 64
        float value;
    };
    // The saw values follow 2 x phase - 1. Sample 63 gives 2 x 63 / 64 - 1 = 0.96875, and sample
    // 64 wraps back to -1. The square holds +1 for samples 0 to 31 and -1 from sample 32.
    const Point points[] {
        { LfoShape::sine, 0, 0.0f }, { LfoShape::sine, 16, 1.0f }, { LfoShape::sine, 32, 0.0f }, { LfoShape::sine, 48, -1.0f },
        { LfoShape::triangle, 0, -1.0f }, { LfoShape::triangle, 16, 0.0f }, { LfoShape::triangle, 32, 1.0f },
        { LfoShape::triangle, 48, 0.0f },
        { LfoShape::sawUp, 0, -1.0f }, { LfoShape::sawUp, 32, 0.0f }, { LfoShape::sawUp, 63, 0.96875f },
        { LfoShape::sawUp, 64, -1.0f },
        { LfoShape::sawDown, 0, 1.0f }, { LfoShape::sawDown, 32, 0.0f }, { LfoShape::sawDown, 63, -0.96875f },
        { LfoShape::square, 0, 1.0f }, { LfoShape::square, 31, 1.0f }, { LfoShape::square, 32, -1.0f },
        { LfoShape::square, 63, -1.0f },
        { 6, 10, 0.0f }, { -1, 10, 0.0f },   // unknown shapes are silent
    };

    for (const auto& p : points)
    {
        // A fresh 128-sample LFO runs two cycles for each point, so sample 64, the first sample
        // after the wrap, is in range.
        const auto out = freeRun (p.shape, 128);
        EXPECT_NEAR (out[(size_t) p.sample], p.value, 1.0e-6f) << "shape " << p.shape << " sample " << p.sample;
    }
}

// Five 64-sample cycles. Within a cycle every sample must equal the cycle's first sample. Each
// wrap must bring a value that differs from the last one, and every value must stay within [-1,
// 1].
TEST (SynthEngineModLfo, SampleAndHoldChangesOncePerCycleAtTheWrap)
{
    const auto out = freeRun (LfoShape::sampleAndHold, 64 * 5);
    for (int cycle = 0; cycle < 5; ++cycle)
    {
        for (int k = 1; k < 64; ++k)
            ASSERT_EQ (out[(size_t) (cycle * 64 + k)], out[(size_t) (cycle * 64)]) << "cycle " << cycle;
        if (cycle > 0)
        {
            // The seed is fixed, so this inequality is checked against the same draws on every
            // run.
            EXPECT_NE (out[(size_t) (cycle * 64)], out[(size_t) (cycle * 64 - 1)]) << "a fresh draw at the wrap";
        }
        EXPECT_GE (out[(size_t) (cycle * 64)], -1.0f);
        EXPECT_LE (out[(size_t) (cycle * 64)], 1.0f);
    }
}

// Two engines prepared alike must produce the same sequence of held values, and preparing an
// engine again must start that sequence over.
TEST (SynthEngineModLfo, SampleAndHoldIsTheSameAfterEveryPrepare)
{
    auto heldValues = [] (SynthEngine& engine) {
        EngineParams p = measurableParams();
        p.l2Wave = LfoShape::sampleAndHold;
        p.l2RateHz = 20.0f;
        std::vector<float> values;
        juce::AudioBuffer<float> buffer (2, 480);
        // At 20 Hz and 48 kHz one cycle is 2400 samples, five blocks of 480. The 40 blocks
        // therefore span about eight cycles, with one getHeld reading per block.
        for (int b = 0; b < 40; ++b)
        {
            engine.render (buffer, juce::MidiBuffer(), p, TransportInfo(), dryChain());
            values.push_back (engine.modLfo().getHeld());
        }
        return values;
    };

    // The value held before the first draw is whatever the last one was.
    auto fromFirstDraw = [] (std::vector<float> v) {
        // Drops the leading readings that still hold the value from before the first draw. If no
        // reading differs, the result is empty and the size check fails.
        const auto draw = std::find_if (v.begin(), v.end(), [&v] (float x) { return x != v.front(); });
        return std::vector<float> (draw, v.end());
    };

    SynthEngine a, b;
    a.prepare (48000.0, 480);
    b.prepare (48000.0, 480);
    const auto first = fromFirstDraw (heldValues (a));
    ASSERT_GT (first.size(), 20u);
    EXPECT_EQ (fromFirstDraw (heldValues (b)), first);
    // The second run on engine a continues from its first run unless prepare restarts the draws.
    a.prepare (48000.0, 480);
    EXPECT_EQ (fromFirstDraw (heldValues (a)), first) << "prepare restarts the draws";
    EXPECT_NE (first.front(), first.back());
}

// A playing transport at the given position, at 120 bpm unless stated otherwise.
TransportInfo playing (double ppq, double bpm = 120.0)
{
    TransportInfo t;
    t.isPlaying = true;
    t.ppqPosition = ppq;
    t.bpm = bpm;
    return t;
}

// With sync on, the phase is the fractional part of (ppq + sample x bpm / (60 x rate)) / beats. A
// position below zero wraps upward.
TEST (SynthEngineModLfo, SyncedPhaseFollowsTheHostPosition)
{
    struct Case
    {
        double ppq, beats, bpm;
        int sample;
        float expected;   // "Saw Up": 2 x phase - 1
    };
    // The worked cases are as follows. With ppq 0.25 plus 6000 samples at 120 bpm, 6000 / 24000 is
    // 0.25 beat, so the phase is 0.5 and the output is 0. With ppq 3.5 over 4 beats, the phase is
    // 0.875 and the output is 0.75. With ppq -0.25, the phase is 0.75 and the output is 0.5.
    const Case cases[] {
        { 0.0, 1.0, 120.0, 0, -1.0f },
        { 0.25, 1.0, 120.0, 0, -0.5f },
        { 0.25, 1.0, 120.0, 6000, 0.0f },      // 24000 samples per beat at 48 kHz
        { 3.5, 4.0, 120.0, 0, 0.75f },
        { 7.5, 4.0, 120.0, 0, 0.75f },         // second bar
        { 1.0, 0.5, 90.0, 8000, 0.0f },        // 32000 samples per beat: a quarter beat on
        { -0.25, 1.0, 120.0, 0, 0.5f },        // before the song's start: counted back from the bar line
        { -4.0, 1.0, 120.0, 0, -1.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("ppq " + std::to_string (c.ppq) + " beats " + std::to_string (c.beats));
        ModLfo lfo;
        lfo.setSampleRate (48000.0);
        EngineParams p = makeDefaultParams();
        p.l2Wave = LfoShape::sawUp;
        p.l2Sync = true;
        p.l2Beats = c.beats;
        lfo.beginBlock (p, playing (c.ppq, c.bpm));
        float value = 0.0f;
        // Processing a single sample at offset c.sample reads the phase that far into the block.
        lfo.process (&value, c.sample, 1);
        EXPECT_NEAR (value, c.expected, 1.0e-6f);
    }
}

// With sync on, sample-and-hold draws whenever the phase falls, whether at the end of a beat or
// after a jump back by the host.
TEST (SynthEngineModLfo, SyncedSampleAndHoldDrawsWhenThePhaseFalls)
{
    ModLfo lfo;
    lfo.setSampleRate (48000.0);
    lfo.seed (ModLfo::prepareSeed);
    EngineParams p = makeDefaultParams();
    p.l2Wave = LfoShape::sampleAndHold;
    p.l2Sync = true;
    p.l2Beats = 1.0;

    std::vector<float> out (32);
    lfo.beginBlock (p, playing (0.5));
    lfo.process (out.data(), 0, 32);
    const float first = out[0];

    // The host jumps back: a new value at once.
    lfo.beginBlock (p, playing (0.1));
    lfo.process (out.data(), 0, 32);
    // The phase fell from about 0.5 to 0.1, which counts as a fall and forces a draw.
    EXPECT_NE (out[0], first);
    const float second = out[0];

    // Crossing the beat draws at the first sample of the new beat, and uses it there.
    lfo.beginBlock (p, playing (0.75));
    std::vector<float> across (6100);
    lfo.process (across.data(), 0, 6100);   // the beat falls at sample 6000
    // Moving from about 0.101 up to 0.75 is no fall, so the value drawn at 0.1 holds. A quarter
    // beat at 120 bpm and 48 kHz is 6000 samples, so the wrap lands at sample 6000.
    EXPECT_EQ (across[5999], second);
    EXPECT_NE (across[6000], second);
    EXPECT_EQ (across[6099], across[6000]);
}

// When the transport stops, the synced LFO keeps going from the last phase it had, at the free
// l2RateHz rate. It ignores the stale ppq.
TEST (SynthEngineModLfo, StoppedTransportRunsFreelyFromThePhaseItHad)
{
    ModLfo lfo;
    lfo.setSampleRate (48000.0);
    EngineParams p = makeDefaultParams();
    p.l2Wave = LfoShape::sawUp;
    p.l2Sync = true;
    p.l2Beats = 1.0;
    p.l2RateHz = 2.0f;   // 120 bpm, one cycle per beat

    std::vector<float> synced (64), stopped (64);
    lfo.beginBlock (p, playing (0.3));
    lfo.process (synced.data(), 0, 64);

    TransportInfo stop = playing (0.3);
    stop.isPlaying = false;
    lfo.beginBlock (p, stop);
    lfo.process (stopped.data(), 0, 64);

    // The first stopped sample repeats the last synced one rather than jumping to the phase of ppq
    // 0.3.
    EXPECT_EQ (stopped[0], synced[63]) << "no jump";
    const float increment = 2.0f / 48000.0f;
    // At 2 Hz the phase moves 2 / 48000 per sample, and sawUp moves 2 per cycle. Over 63 samples
    // the output should rise by 2 x 63 x 2 / 48000 = 0.00525.
    EXPECT_NEAR (stopped[63] - stopped[0], 2.0f * 63.0f * increment, 1.0e-5f);
}

// Huge, negative and NaN rates and positions, zero or negative beat lengths, and zero bpm are all
// tried, for every shape. The output must stay within [-1, 1] and the phase within [0, 1).
TEST (SynthEngineModLfo, HostileRatesAndPositionsStayInRange)
{
    struct Case
    {
        float rate;
        bool sync, play;
        double ppq, beats, bpm;
    };
    // Taking ppq -1.0e-300 as x - floor (x) rounds to exactly 1.0 in double, so this case tests
    // the upper bound of the phase.
    const Case cases[] {
        { 1.0e9f, false, false, 0.0, 1.0, 120.0 }, { -5.0f, false, false, 0.0, 1.0, 120.0 },
        { std::nanf (""), false, false, 0.0, 1.0, 120.0 }, { 1.0f, true, true, -1.0e12, 0.0625, 120.0 },
        { 1.0f, true, true, 1.0e12, 16.0, 999.0 }, { 1.0f, true, true, std::nan (""), 1.0, 120.0 },
        { 1.0f, true, true, 0.0, 0.0, 120.0 }, { 1.0f, true, true, 0.0, -1.0, 0.0 },
        { 1.0f, true, true, -1.0e-300, 1.0, 120.0 },
    };

    for (const auto& c : cases)
        for (int shape = 0; shape < LfoShape::count; ++shape)
        {
            ModLfo lfo;
            lfo.setSampleRate (44100.0);
            EngineParams p = makeDefaultParams();
            p.l2Wave = shape;
            p.l2RateHz = c.rate;
            p.l2Sync = c.sync;
            p.l2Beats = c.beats;
            TransportInfo t = playing (c.ppq, c.bpm);
            t.isPlaying = c.play;
            std::vector<float> out (256);
            // Four blocks are run, so any bad state that carries over from one beginBlock to the
            // next would show.
            for (int b = 0; b < 4; ++b)
            {
                lfo.beginBlock (p, t);
                lfo.process (out.data(), 0, 256);
                for (float v : out)
                    ASSERT_TRUE (v >= -1.0f && v <= 1.0f) << "shape " << shape << " rate " << c.rate << " ppq " << c.ppq;
                ASSERT_TRUE (lfo.getPhase() >= 0.0f && lfo.getPhase() < 1.0f);
            }
        }
}

//==============================================================================
TEST (SynthEngineStatus, WavePositionsComeFromTheNewestSoundingVoice)
{
    // The status wave positions must come from the voice started last, not from the older voice
    // that has moved further.
    EngineRig rig;
    rig.params.waEnvPos = 1.0f;        // the modulation envelope moves the position
    rig.params.wbEnvPos = -1.0f;
    rig.params.wbPos = 1.0f;
    rig.params.modAdsr[0] = 0.3f;
    rig.params.modAdsr[2] = 1.0f;
    rig.block (4800, { noteOn (0, 60) });
    // By the second note, the first voice has had 4800 samples of the modulation envelope. Its
    // position must lead the new voice's position by more than 0.1.
    rig.block (100, { noteOn (0, 64) });

    const Voice& newer = rig.engine->voice (1);
    EXPECT_GT (rig.engine->voice (0).wavePosA, newer.wavePosA + 0.1f);
    EXPECT_EQ (rig.engine->statusWavePosA, newer.wavePosA);
    EXPECT_EQ (rig.engine->statusWavePosB, newer.wavePosB);
    EXPECT_EQ (rig.engine->statusVoiceCount, 2);

    // With nothing sounding, the positions stay.
    rig.block (64, { controller (0, 120, 0) });
    const float kept = rig.engine->statusWavePosA;
    rig.block (256);
    EXPECT_EQ (rig.engine->statusWavePosA, kept);
    EXPECT_EQ (rig.engine->statusVoiceCount, 0);
    EXPECT_FALSE (rig.engine->statusAnyActive);

    // Under "T617" the ROM voices are counted and the positions stay too.
    rig.params.engine = 2;
    rig.params.hybrid = false;
    rig.block (256, { noteOn (0, 60), noteOn (0, 64), noteOn (0, 67) });
    EXPECT_EQ (rig.engine->statusVoiceCount, 3);
    EXPECT_TRUE (rig.engine->statusAnyActive);
    EXPECT_EQ (rig.engine->statusWavePosA, kept);
}

TEST (SynthEngineStatus, WheelAndPressureReachTheRomEngine)
{
    // Wheel and pressure vibrato of the "T617" engine: (wheel + pressure) x "l1Wheel",
    // heard as a pitch spread in the next blocks.
    auto spread = [] (int wheel, int pressureValue) {
        // The note is 440 Hz. The vibrato is measured over ten windows of 0.1 s each, and the
        // spread is 12 x log2 (high / low) in semitones.
        EngineRig rig (44100.0, 4410);
        rig.params.engine = 2;
        rig.params.hybrid = false;
        rig.params.l1Wheel = 2.0f;
        rig.params.rom.l1RateHz = 5.0f;
        // Controller 1 is the MIDI modulation wheel. Channel pressure goes on channel 1 at the
        // same sample.
        rig.block (4410, { noteOn (0, 69), controller (0, 1, wheel),
                           { 0, juce::MidiMessage::channelPressureChange (1, pressureValue) } });
        // The starting values are chosen so that the first measured window sets both low and high.
        double low = 1.0e9, high = 0.0;
        for (int b = 0; b < 10; ++b)
        {
            const size_t from = rig.out.left.size();
            rig.block (4410);
            const double f = frequency (rig.out.left, 44100.0, from, rig.out.left.size());
            low = std::min (low, f);
            high = std::max (high, f);
        }
        // For example, windows at 440 Hz and 453 Hz would give about 0.5 semitone.
        return 12.0 * std::log2 (high / low);
    };

    EXPECT_LT (spread (0, 0), 0.05);
    EXPECT_GT (spread (127, 0), 0.5);
    EXPECT_GT (spread (0, 127), 0.5);
}

//==============================================================================
TEST (SynthEngineChain, OutputNeverExceedsOne)
{
    // Every level, resonance, drive, echo feedback and the reverb mix are set to their maximum,
    // and master gain goes up to 2. The peak must still stay at or below 1 on both channels, while
    // passing 0.5 so the bound is actually reached.
    struct Case
    {
        int engine;
        float bassBoost;
        float masterGain;
    };
    const Case cases[] { { 0, 0.0f, 2.0f }, { 0, 1.0f, 2.0f }, { 1, 0.5f, 2.0f }, { 2, 0.0f, 2.0f }, { 2, 1.0f, 1.0f } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("engine " + std::to_string (c.engine) + " boost " + std::to_string (c.bassBoost));
        EngineParams p = makeDefaultParams (sharedFactoryTables().tables[1].get());
        p.engine = c.engine;
        // Hybrid is switched on only for engine 0.
        p.hybrid = c.engine == 0;
        p.waLevel = p.wbLevel = 1.0f;
        p.tableB = sharedFactoryTables().tables[10].get();
        p.anLevel = p.subLevel = p.noiseLevel = 1.0f;
        p.fltReso = 1.0f;
        p.fltDrive = 1.0f;
        p.bassBoost = c.bassBoost;
        p.rom.bassBoost = c.bassBoost;
        p.rom.anLevel = p.rom.subLevel = p.rom.noiseLevel = 1.0f;
        EngineRig rig (48000.0, 512, p);
        rig.chain = fullChain();
        rig.chain.masterGain = c.masterGain;
        rig.chain.delayFeedback = 0.95f;
        rig.chain.reverbMix = 1.0f;

        std::vector<TimedEvent> chord;
        // Sixteen notes from 24 to 99 in steps of 5, started 3 samples apart.
        for (int k = 0; k < 16; ++k)
            chord.push_back (noteOn (k * 3, 24 + k * 5));
        rig.play (48000, 512, chord);

        const double loudest = std::max (peak (rig.out.left, 0, rig.out.left.size()), peak (rig.out.right, 0, rig.out.right.size()));
        EXPECT_LE (loudest, 1.0);
        EXPECT_GT (loudest, 0.5) << "the limiter had work to do";
    }
}

// One second of a held note, with the steady run serving as the reference.
TEST (SynthEngineChain, MasterGainRampsOverThirtyMilliseconds)
{
    // The same held note, once at constant gain and once with the gain dropped
    // from 1 to 0.5 (then to 0) at a block start: the ratio of the two outputs is
    // the ramp.
    auto play = [] (bool drop) {
        EngineRig rig;
        // Lets the initial ramp finish, so both runs start from a steady gain of 1.
        rig.settle();
        rig.block (4800, { noteOn (0, 69) });
        const size_t from = rig.out.left.size();
        // The new gain is read by the next block rendered, so the ramp starts at sample `from`.
        if (drop)
            rig.chain.masterGain = 0.5f;
        rig.play (4800, 512);
        if (drop)
            rig.chain.masterGain = 0.0f;
        rig.play (4800, 512);
        return std::make_pair (rig.out.left, from);
    };

    const auto [steady, from] = play (false);
    const auto dropped = play (true).first;
    // 0.03 x 48000 = 1440 samples.
    const int rampLength = (int) std::floor (0.03 * 48000.0);

    for (int i = 0; i < 4800; ++i)
    {
        const float reference = steady[from + (size_t) i];
        // Near zero crossings the ratio of two small samples gives no useful number, so those
        // samples are skipped.
        if (std::abs (reference) < 0.05f)
            continue;
        const double gain = dropped[from + (size_t) i] / (double) reference;
        // The gain falls linearly by 0.5 over 1440 samples, with sample i reaching 1 - 0.5 x (i +
        // 1) / 1440. For example, i = 719 gives 0.75 and i = 1439 gives 0.5.
        const double expected = i < rampLength ? 1.0 - 0.5 * (i + 1) / rampLength : 0.5;
        ASSERT_NEAR (gain, expected, 1.0e-4) << "sample " << i;
    }

    // Gain 0: silent once its ramp has run.
    EXPECT_GT (peak (dropped, from + 4800, from + 4800 + 100), 0.01);
    // After 4800 samples the second drop, from 0.5 to 0, starts its own 1440-sample ramp. From its
    // end onward the output must be exactly 0.0.
    EXPECT_EQ (peak (dropped, from + 4800 + (size_t) rampLength, dropped.size()), 0.0);
}
TEST (SynthEngineChain, TailsEndInExactZerosAndTheNextNoteSoundsAsFromAFreshEngine)
{
    // The full chain rings out a note; once every tail has run out the output
    // is exact zeros. A second note then sounds to the bit as the first note of a
    // new engine that was fed silence for the same time. The patch has no
    // drift, so a voice carries nothing of its earlier notes.
    EngineParams p = measurableParams();
    p.bassBoost = 0.4f;
    EngineRig played (48000.0, 512, p), fresh (48000.0, 512, p);
    played.chain = fresh.chain = fullChain();

    // The note starts at sample 100 and is released 0.3 s in, at sample 14400 of a 0.5 s run.
    played.play (played.samples (0.5), 512, { noteOn (100, 60), noteOff (played.samples (0.3), 60) });
    const auto atRest = [] (const EngineRig& r) { return r.engine->masterChain().isIdle(); };
    // Blocks are rendered until the master chain reports idle, up to 40 s of output.
    while (! atRest (played) && played.out.left.size() < (size_t) played.samples (40.0))
        played.block (512);
    ASSERT_TRUE (atRest (played)) << "the tails never ran out";
    EXPECT_FALSE (played.engine->statusAnyActive);
    // This is the start of the last block, the one after which the chain went idle. That block and
    // the next 4096 samples must all be exact zeros.
    const size_t restStart = played.out.left.size() - 512;
    EXPECT_GT (restStart, (size_t) played.samples (1.0)) << "the reverb and echoes rang for a while";
    played.play (4096, 512);
    EXPECT_EQ (peak (played.out.left, restStart, played.out.left.size()), 0.0);
    EXPECT_EQ (peak (played.out.right, restStart, played.out.right.size()), 0.0);

    // The fresh engine renders the same number of silent samples, so both timelines meet at sample
    // `at`.
    const int at = (int) played.out.left.size();
    fresh.play (at, 512);
    // Both rigs take the same absolute timeline positions, with the note-on 37 samples into a
    // block.
    const std::vector<TimedEvent> second { noteOn (at + 37, 64), noteOff (at + played.samples (0.4), 64) };
    played.play (played.samples (1.5), 512, second);
    fresh.play (fresh.samples (1.5), 512, second);
    ASSERT_GT (peak (played.out.left, (size_t) at, played.out.left.size()), 0.01);
    // Bit-for-bit equality, on both channels, with a brand-new engine.
    EXPECT_TRUE (std::equal (played.out.left.begin() + at, played.out.left.end(), fresh.out.left.begin() + at));
    EXPECT_TRUE (std::equal (played.out.right.begin() + at, played.out.right.end(), fresh.out.right.begin() + at));
}
} // namespace
} // namespace t617
