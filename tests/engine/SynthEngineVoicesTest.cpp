// Voice allocation through SynthEngine's MIDI input: voices per mode, stealing
// order, stack pans, detune and gain heard per channel, "Mono" note priority and
// legato, the sustain pedal, controllers 120 and 123, and what a change of voice
// mode or engine does to held notes.
#include "tests/engine/SynthEngineTestRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace t617
{
namespace
{
using namespace test;

// Used for the equal-power pan angles below.
constexpr float pi = 3.14159265f;

// Indices of the active voices, in ascending order.
std::vector<int> activeVoices (const SynthEngine& engine)
{
    std::vector<int> result;
    for (int v = 0; v < SynthEngine::numVoices; ++v)
        if (engine.voice (v).active)
            result.push_back (v);
    return result;
}

std::vector<int> voicesOnNote (const SynthEngine& engine, int note)
{
    std::vector<int> result;
    for (int v = 0; v < SynthEngine::numVoices; ++v)
        if (engine.voice (v).active && engine.voice (v).note == note)
            result.push_back (v);
    return result;
}

// Integers in the half-open range [from, to).
std::vector<int> range (int from, int to)
{
    std::vector<int> r;
    for (int i = from; i < to; ++i)
        r.push_back (i);
    return r;
}

//==============================================================================
TEST (SynthEngineVoices, EachModeUsesItsVoices)
{
    // The voices each mode activates after one note and after a second note. Poly, Dual and Quad
    // use 1, 2 and 4 voices per note. Mono always stays on voice 0. Unison holds voices 0 to 7 for
    // any number of notes.
    struct Case
    {
        int mode;
        std::vector<int> afterOneNote, afterTwoNotes;
    };
    const Case cases[] {
        { VoiceMode::poly, { 0 }, { 0, 1 } },
        { VoiceMode::mono, { 0 }, { 0 } },
        { VoiceMode::dual, { 0, 1 }, range (0, 4) },
        { VoiceMode::quad, range (0, 4), range (0, 8) },
        { VoiceMode::unison, range (0, 8), range (0, 8) },
        { 7, { 0 }, { 0, 1 } },   // an unknown mode plays like "Poly"
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("mode " + std::to_string (c.mode));
        EngineRig rig;
        rig.params.voiceMode = c.mode;
        // The two notes arrive in separate blocks, so the second one is allocated with the first
        // already sounding.
        rig.block (64, { noteOn (0, 60) });
        EXPECT_EQ (activeVoices (*rig.engine), c.afterOneNote);
        EXPECT_EQ (rig.engine->statusVoiceCount, (int) c.afterOneNote.size());
        rig.block (64, { noteOn (0, 67) });
        EXPECT_EQ (activeVoices (*rig.engine), c.afterTwoNotes);
        EXPECT_EQ (rig.engine->statusVoiceCount, (int) c.afterTwoNotes.size());
        EXPECT_TRUE (rig.engine->statusAnyActive);
    }
}

TEST (SynthEngineVoices, StackPansFollowTheSpreadOrder)
{
    struct Case
    {
        int mode;
        std::vector<float> pans;   // per stacked voice, at full spread
    };
    // The pans are in stacked-voice order at full spread. Spread scales each one, so 0.4 shrinks
    // Dual's pair to +0.4 and -0.4.
    const Case cases[] {
        { VoiceMode::poly, { 0.0f } },
        { VoiceMode::dual, { 1.0f, -1.0f } },
        { VoiceMode::quad, { -1.0f / 3.0f, -1.0f, 1.0f, 1.0f / 3.0f } },
        { VoiceMode::unison, { -5.0f / 7.0f, 1.0f / 7.0f, 1.0f, -3.0f / 7.0f, 3.0f / 7.0f, -1.0f, -1.0f / 7.0f, 5.0f / 7.0f } },
    };

    for (const float spread : { 1.0f, 0.4f })
        for (const auto& c : cases)
        {
            SCOPED_TRACE ("mode " + std::to_string (c.mode) + " spread " + std::to_string (spread));
            EngineRig rig;
            rig.params.voiceMode = c.mode;
            rig.params.stackSpread = spread;
            rig.block (32, { noteOn (0, 60) });
            for (size_t i = 0; i < c.pans.size(); ++i)
            {
                // Equal-power panning: the gains tell the pan position.
                const float theta = (1.0f + c.pans[i] * spread) * 0.25f * pi;
                // The pan angle is theta = (1 + pan x spread) x pi / 4. Pan -1 gives left 1 and
                // right 0, and pan +1 gives left 0 and right 1. For example, Dual's first voice at
                // spread 0.4 has theta = 0.35 pi, giving left 0.454 and right 0.891.
                EXPECT_NEAR (rig.engine->voice ((int) i).getGainLeft(), std::cos (theta), 1.0e-5f) << "voice " << i;
                EXPECT_NEAR (rig.engine->voice ((int) i).getGainRight(), std::sin (theta), 1.0e-5f) << "voice " << i;
            }
        }
}

TEST (SynthEngineVoices, DualDetuneAndIntervalAreHeardPerChannel)
{
    // At full spread the first voice of a "Dual" pair plays on the right only, the
    // second on the left only: left = note + detune / 200 + interval, right =
    // note - detune / 200.
    struct Case
    {
        float detuneCents;
        int interval;
    };
    // For example, 100 cents with interval 12 places the left channel at note 57 + 0.5 + 12 and
    // the right channel at note 56.5.
    const Case cases[] { { 100.0f, 0 }, { 40.0f, 0 }, { 0.0f, 7 }, { 100.0f, 12 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("detune " + std::to_string (c.detuneCents) + " interval " + std::to_string (c.interval));
        EngineRig rig;
        rig.params.voiceMode = VoiceMode::dual;
        rig.params.stackSpread = 1.0f;
        rig.params.stackDetune = c.detuneCents;
        rig.params.stackInterval = c.interval;
        // Lets the first master-gain ramp end before the note starts.
        rig.settle();
        const size_t from = rig.out.left.size() + 2000;
        // Timeline positions are absolute, so the note starts at the current end of the output.
        // The first 2000 samples after it are skipped.
        rig.play (24000, 512, { noteOn ((int) rig.out.left.size(), 57) });

        const double half = c.detuneCents / 200.0;
        // Half a second of signal, measured against a tolerance of 0.05 Hz around each target.
        EXPECT_NEAR (frequency (rig.out.left, rig.sampleRate, from, rig.out.left.size()),
                     noteHz (57.0 + half + c.interval), 0.05);
        EXPECT_NEAR (frequency (rig.out.right, rig.sampleRate, from, rig.out.right.size()), noteHz (57.0 - half), 0.05);
    }
}

TEST (SynthEngineVoices, StackedVoicesShareTheLevelOfOne)
{
    // In-phase stacks without detune or spread add up coherently, so a stack of n
    // voices at 1 / sqrt (n) each is sqrt (n) times as loud as one voice.
    auto level = [] (int mode) {
        EngineRig rig;
        rig.params.voiceMode = mode;
        rig.params.stackDetune = 0.0f;
        rig.params.stackSpread = 0.0f;
        rig.params.bassBoost = 0.00005f;   // starts stacks in phase, too small for the chain's bass boost
        rig.settle();
        const size_t from = rig.out.left.size() + 2000;
        rig.play (12000, 512, { noteOn ((int) rig.out.left.size(), 60) });
        // RMS of the held note, measured from 2000 samples after its start.
        return rms (rig.out.left, from, rig.out.left.size());
    };

    const double single = level (VoiceMode::poly);
    ASSERT_GT (single, 0.01);
    EXPECT_NEAR (level (VoiceMode::dual) / single, std::sqrt (2.0), 0.01);
    EXPECT_NEAR (level (VoiceMode::quad) / single, 2.0, 0.01);
    EXPECT_NEAR (level (VoiceMode::unison) / single, std::sqrt (8.0), 0.01);
}

// Magnitude of one frequency in a Hann-windowed stretch of the signal.
double magnitudeAt (const std::vector<float>& x, size_t from, size_t to, double hz, double rate)
{
    // A single-bin DFT under a Hann window, normalised by the window length. Only ratios between
    // bins are compared, so the scale does not matter.
    double re = 0.0, im = 0.0;
    const double n = (double) (to - from);
    for (size_t i = from; i < to; ++i)
    {
        const double t = (double) (i - from);
        const double w = 0.5 - 0.5 * std::cos (2.0 * 3.14159265358979323846 * t / n);
        const double phase = 2.0 * 3.14159265358979323846 * hz * t / rate;
        re += w * x[i] * std::cos (phase);
        im -= w * x[i] * std::sin (phase);
    }
    return std::sqrt (re * re + im * im) / n;
}

// With 100 cents of detune, the eight voices sit 1/7 semitone apart, from -0.5 to +0.5 semitone
// around 880 Hz. Near 880 Hz, 1/7 semitone is about 7.3 Hz.
TEST (SynthEngineVoices, UnisonSpreadsItsDetuneEvenly)
{
    // Eight partials, evenly spread over +-detune / 200 semitones, the odd voices
    // raised by the interval; nothing between them.
    for (const int interval : { 0, 12 })
    {
        SCOPED_TRACE ("interval " + std::to_string (interval));
        EngineRig rig;
        rig.params.voiceMode = VoiceMode::unison;
        rig.params.stackDetune = 100.0f;
        rig.params.stackInterval = interval;
        rig.params.stackSpread = 0.0f;
        rig.settle();
        // The analysis covers one second, so each Hann main lobe is about 2 Hz wide on each side.
        // That lets each partial stand apart from its neighbours.
        const size_t from = rig.out.left.size() + 4800;
        rig.play (4800 + 48000, 512, { noteOn ((int) rig.out.left.size(), 81) });
        const size_t to = rig.out.left.size();

        // The step is 0.5 x 2 / 7 = 1/7 semitone.
        const double step = 100.0 / 200.0 * 2.0 / 7.0;
        std::vector<double> present, absent;
        for (int i = 0; i < 8; ++i)
        {
            const double offset = -0.5 + i * step + ((i & 1) != 0 ? interval : 0);
            present.push_back (magnitudeAt (rig.out.left, from, to, noteHz (81.0 + offset), rig.sampleRate));
            if (i < 7)
                absent.push_back (magnitudeAt (rig.out.left, from, to, noteHz (81.0 + offset + 0.5 * step), rig.sampleRate));
        }
        const double loudest = *std::max_element (present.begin(), present.end());
        ASSERT_GT (loudest, 0.005);
        for (size_t i = 0; i < present.size(); ++i)
            EXPECT_GT (present[i], 0.5 * loudest) << "voice " << i;
        for (size_t i = 0; i < absent.size(); ++i)
            EXPECT_LT (absent[i], 0.1 * loudest) << "between voices " << i << " and " << i + 1;
    }
}

//==============================================================================
struct StealRig : EngineRig
{
    // Sets the mode after the rig is prepared, then lets the first gain ramp finish.
    StealRig (int mode)
    {
        params.voiceMode = mode;
        params.ampAdsr[3] = 2.0f;   // long releases, so released voices stay audible
        settle();
    }
};

TEST (SynthEngineVoices, PolyStealsTheOldestWhenAllKeysAreHeld)
{
    StealRig rig (VoiceMode::poly);
    std::vector<TimedEvent> keys;
    // Sixteen keys, 40 to 55, one sample apart, so voice k holds key 40 + k and voice 0 is the
    // oldest.
    for (int k = 0; k < 16; ++k)
        keys.push_back (noteOn (k, 40 + k));
    rig.block (64, keys);
    ASSERT_EQ (activeVoices (*rig.engine).size(), 16u);

    // With all 16 voices held, note 80 takes voice 0, and every other voice keeps its key.
    rig.block (64, { noteOn (0, 80) });
    EXPECT_EQ (voicesOnNote (*rig.engine, 80), std::vector<int> { 0 });
    for (int v = 1; v < 16; ++v)
        EXPECT_EQ (rig.engine->voice (v).note, 40 + v);

    rig.block (64, { noteOn (0, 81) });
    EXPECT_EQ (voicesOnNote (*rig.engine, 81), std::vector<int> { 1 }) << "the next oldest";
}

TEST (SynthEngineVoices, PolyTakesTheQuietestReleasingVoice)
{
    struct Case
    {
        const char* name;
        int firstReleased, secondReleased;
        int gapSamples;        // between the two releases
        int expectedVoice;
    };
    // With 16 keys held, two are released. The voice released first has decayed for 2000 samples
    // longer and is quieter. With no gap both voices are equally loud, and the lower index wins.
    const Case cases[] {
        { "earlier release is quieter", 7, 3, 2000, 7 },
        { "earlier release is quieter, other order", 3, 7, 2000, 3 },
        { "equal levels: lower index", 7, 3, 0, 3 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        StealRig rig (VoiceMode::poly);
        std::vector<TimedEvent> keys;
        for (int k = 0; k < 16; ++k)
            keys.push_back (noteOn (0, 40 + k));
        rig.block (512, keys);

        // The block is gap + 1 samples long, so a note-off at sample gap still falls inside it.
        // With gap 0 the block is a single sample.
        rig.block (c.gapSamples + 1, { noteOff (0, 40 + c.firstReleased), noteOff (c.gapSamples, 40 + c.secondReleased) });
        rig.block (512);
        // The 2 s release keeps both released voices active, so the new note has to choose between
        // them.
        ASSERT_TRUE (rig.engine->voice (c.firstReleased).active);
        ASSERT_TRUE (rig.engine->voice (c.secondReleased).active);

        rig.block (64, { noteOn (0, 90) });
        EXPECT_EQ (voicesOnNote (*rig.engine, 90), std::vector<int> { c.expectedVoice });
    }
}

TEST (SynthEngineVoices, QuadTakesReleasingVoicesFirstThenTheOldest)
{
    StealRig rig (VoiceMode::quad);
    // Four notes at four voices each fill all 16 voices. The second note, 52, gets voices 4 to 7.
    rig.block (64, { noteOn (0, 50), noteOn (1, 52), noteOn (2, 54), noteOn (3, 55) });
    ASSERT_EQ (activeVoices (*rig.engine).size(), 16u);
    EXPECT_EQ (voicesOnNote (*rig.engine, 52), range (4, 8));

    rig.block (512, { noteOff (0, 52) });
    rig.block (64, { noteOn (0, 60) });
    // The new note takes all four voices released for key 52 before any held voice.
    EXPECT_EQ (voicesOnNote (*rig.engine, 60), range (4, 8)) << "the four releasing voices";

    rig.block (64, { noteOn (0, 62) });
    // With nothing releasing, the oldest held note, 50 on voices 0 to 3, is stolen as a whole.
    EXPECT_EQ (voicesOnNote (*rig.engine, 62), range (0, 4)) << "the oldest held voices, each once";
}

TEST (SynthEngineVoices, PolyNoteStruckTwicePlaysTwiceAndOneKeyUpReleasesBoth)
{
    for (const bool pedal : { false, true })
    {
        SCOPED_TRACE (pedal ? "under the pedal" : "without pedal");
        StealRig rig (VoiceMode::poly);
        // Controller 64 is the sustain pedal. It is down, or up, before the same key is struck
        // twice.
        rig.block (64, { controller (0, 64, pedal ? 127 : 0), noteOn (1, 60), noteOn (10, 60) });
        EXPECT_EQ (voicesOnNote (*rig.engine, 60), (std::vector<int> { 0, 1 }));

        rig.block (64, { noteOff (0, 60) });
        for (int v : { 0, 1 })
        {
            // One key-up covers both voices. Without the pedal both close their gate. Under it
            // both stay gated and are marked sustained.
            EXPECT_EQ (rig.engine->voice (v).gate, pedal);
            EXPECT_EQ (rig.engine->voice (v).sustained, pedal);
            EXPECT_TRUE (rig.engine->voice (v).active);
        }
    }
}

//==============================================================================
TEST (SynthEngineVoices, MonoNotePriorityAndLegato)
{
    struct Step
    {
        TimedEvent event;
        int soundingNote;     // voice 0's note afterwards, also heard
        bool restarted;       // voice 0 started again (new start stamp)
        float velocity;       // voice 0's velocity afterwards
    };
    struct Case
    {
        const char* name;
        bool legato;
        std::vector<Step> steps;
    };
    // Velocities are normalised to 0 to 1, so 100 gives a = 0.787 and 40 gives b = 0.315.
    const float a = 100.0f / 127.0f, b = 40.0f / 127.0f;
    // A legato change keeps the velocity of the note that started the voice. Without legato each
    // change restarts with the velocity of the key that is now on top, and a key returned to
    // brings back its own velocity.
    const Case cases[] {
        { "legato: up to B, back to A without new attacks", true,
          { { noteOn (0, 57, 100), 57, true, a }, { noteOn (0, 64, 40), 64, false, a }, { noteOff (0, 64), 57, false, a } } },
        { "no legato: each change restarts, back to A with A's velocity", false,
          { { noteOn (0, 57, 100), 57, true, a }, { noteOn (0, 64, 40), 64, true, b }, { noteOff (0, 64), 57, true, a } } },
        { "releasing a key that is not sounding changes nothing", false,
          { { noteOn (0, 57, 100), 57, true, a }, { noteOn (0, 64, 40), 64, true, b }, { noteOff (0, 57), 64, false, b } } },
        { "a key struck again while held moves to the top", false,
          { { noteOn (0, 57, 100), 57, true, a }, { noteOn (0, 64, 40), 64, true, b }, { noteOn (0, 57, 100), 57, true, a },
            { noteOff (0, 57), 64, true, b } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        EngineRig rig;
        rig.params.voiceMode = VoiceMode::mono;
        rig.params.legato = c.legato;
        rig.settle();

        for (size_t s = 0; s < c.steps.size(); ++s)
        {
            SCOPED_TRACE ("step " + std::to_string (s));
            const auto& step = c.steps[s];
            // Age changes only when voice 0 starts again, so comparing it before and after detects
            // a restart.
            const uint64_t ageBefore = rig.engine->voice (0).age;
            rig.block (512, { step.event });
            const Voice& v = rig.engine->voice (0);
            EXPECT_EQ (v.note, step.soundingNote);
            EXPECT_EQ (v.age != ageBefore, step.restarted);
            EXPECT_FLOAT_EQ (v.getVelocity(), step.velocity);
            EXPECT_EQ (activeVoices (*rig.engine), std::vector<int> { 0 });
            EXPECT_EQ (rig.engine->voiceAllocator().lastNote, (float) step.soundingNote);

            const size_t from = rig.out.left.size();
            // 9600 samples, or 0.2 s, on the note that should now sound. The first 400 samples are
            // skipped so a pitch change can settle.
            rig.block (9600);
            EXPECT_NEAR (frequency (rig.out.left, rig.sampleRate, from + 400, rig.out.left.size()),
                         noteHz (step.soundingNote), 0.05);
        }
        // A key struck again moves within the stack instead of being added twice.
        EXPECT_LE (rig.engine->voiceAllocator().noteStack.size(), 2);
    }
}

TEST (SynthEngineVoices, MonoLastKeyUpReleasesAndTheStackNeverRepeatsANote)
{
    for (const int mode : { (int) VoiceMode::mono, (int) VoiceMode::unison })
    {
        SCOPED_TRACE ("mode " + std::to_string (mode));
        EngineRig rig;
        rig.params.voiceMode = mode;
        // Key 60 is struck three times. Each strike moves it to the top, which leaves 62, 64, 60.
        rig.block (64, { noteOn (0, 60), noteOn (1, 62), noteOn (2, 60), noteOn (3, 64), noteOn (4, 60) });
        const auto& stack = rig.engine->voiceAllocator().noteStack;
        ASSERT_EQ (stack.size(), 3);
        EXPECT_EQ (stack[0].note, 62);
        EXPECT_EQ (stack[1].note, 64);
        EXPECT_EQ (stack[2].note, 60);

        rig.block (64, { noteOff (0, 62), noteOff (1, 64), noteOff (2, 60) });
        EXPECT_TRUE (stack.empty());
        // Every voice of the stack must be released but still active while its release runs.
        const int n = VoiceAllocator::stackSize (mode);
        for (int v = 0; v < n; ++v)
        {
            EXPECT_FALSE (rig.engine->voice (v).gate);
            EXPECT_TRUE (rig.engine->voice (v).active) << "releasing";
        }
    }
}

TEST (SynthEngineVoices, MonoLegatoKeepsThePedalHold)
{
    // A key released under the pedal and struck again joins the held voice by a
    // legato change, which keeps its pedal hold: lifting the pedal then releases
    // the voice although the key is down.
    EngineRig rig;
    rig.params.voiceMode = VoiceMode::mono;
    rig.params.legato = true;
    // The pedal goes down between note-on and note-off, so the key-up leaves voice 0 held by the
    // pedal.
    rig.block (64, { noteOn (0, 60), controller (1, 64, 127), noteOff (2, 60) });
    EXPECT_TRUE (rig.engine->voice (0).sustained);
    const uint64_t age = rig.engine->voice (0).age;

    rig.block (64, { noteOn (0, 60) });
    // The age is unchanged, so the key struck again is a legato change and not a restart.
    EXPECT_EQ (rig.engine->voice (0).age, age);
    EXPECT_TRUE (rig.engine->voice (0).sustained);

    rig.block (64, { controller (0, 64, 0) });
    EXPECT_FALSE (rig.engine->voice (0).gate);
}

//==============================================================================
TEST (SynthEngineVoices, SustainPedalHoldsAndReleases)
{
    EngineRig rig;
    rig.params.ampAdsr[3] = 0.3f;
    rig.settle();

    // Pedal value 64 counts as down. The key-up at sample 200 comes after it, so the voice stays
    // held.
    rig.block (512, { noteOn (0, 69), controller (100, 64, 64), noteOff (200, 69) });
    const Voice& v = rig.engine->voice (0);
    EXPECT_TRUE (rig.engine->voiceAllocator().sustainPedal) << "64 counts as down";
    EXPECT_TRUE (v.gate);
    EXPECT_TRUE (v.sustained);

    size_t from = rig.out.left.size();
    rig.block (4800);
    const double held = rms (rig.out.left, from, from + 1200);   // 11 cycles
    // Over 0.1 s the held voice keeps its level within 1 %.
    EXPECT_NEAR (rms (rig.out.left, from + 3600, from + 4800) / held, 1.0, 0.01) << "still at its sustain level";

    // Value 63 counts as up, which releases every voice the pedal was holding.
    rig.block (64, { controller (0, 64, 63) });
    EXPECT_FALSE (rig.engine->voiceAllocator().sustainPedal);
    EXPECT_FALSE (v.gate);
    EXPECT_FALSE (v.sustained);

    from = rig.out.left.size();
    rig.block (9600);
    // The 0.3 s release has run 0.2 s by the last 480 samples, so the level must be below 30 % of
    // the held level.
    EXPECT_LT (rms (rig.out.left, from + 9120, from + 9600), 0.3 * held) << "the release is heard";

    // A second value below 64 does nothing more; a key held down is not touched.
    rig.block (64, { noteOn (0, 64) });
    // Key 64 went to voice 1 and is held down, so a pedal-up does not release it.
    rig.block (64, { controller (0, 64, 10) });
    EXPECT_TRUE (rig.engine->voice (1).gate);
}

TEST (SynthEngineVoices, AllSoundOffSilencesAtItsSample)
{
    for (const int mode : { (int) VoiceMode::poly, (int) VoiceMode::mono, (int) VoiceMode::unison })
    {
        SCOPED_TRACE ("mode " + std::to_string (mode));
        EngineRig rig;
        rig.params.voiceMode = mode;
        // A 3 s release means anything that only released would still be heard, and the cut must
        // still be exact.
        rig.params.ampAdsr[3] = 3.0f;
        rig.settle();
        rig.block (512, { noteOn (0, 60), noteOn (1, 67), noteOff (300, 67) });
        const size_t blockStart = rig.out.left.size();
        // Controller 120 at sample 100 cuts every voice there. That covers the held note and the
        // one releasing since its key-up at sample 300 of the previous block.
        rig.block (512, { controller (100, 120, 0) });
        // The 100 samples before the controller still sound. Everything from it onward is exact
        // zeros, since the dry chain adds no tail.
        EXPECT_GT (peak (rig.out.left, blockStart, blockStart + 100), 0.01);
        EXPECT_EQ (peak (rig.out.left, blockStart + 100, rig.out.left.size()), 0.0);
        EXPECT_EQ (peak (rig.out.right, blockStart + 100, rig.out.right.size()), 0.0);
        EXPECT_TRUE (activeVoices (*rig.engine).empty());
        EXPECT_TRUE (rig.engine->voiceAllocator().noteStack.empty());
        EXPECT_EQ (rig.engine->statusVoiceCount, 0);
        EXPECT_FALSE (rig.engine->statusAnyActive);
    }
}

TEST (SynthEngineVoices, AllNotesOffReleasesButKeepsThePedal)
{
    EngineRig rig;
    rig.params.voiceMode = VoiceMode::mono;
    rig.params.ampAdsr[3] = 0.5f;
    rig.settle();
    rig.block (512, { noteOn (0, 60), controller (1, 64, 127), noteOn (2, 62) });

    const size_t blockStart = rig.out.left.size();
    // Controller 123 is MIDI All Notes Off. It releases the voices and empties the note stack, but
    // leaves the pedal state as it was.
    rig.block (512, { controller (100, 123, 0) });
    EXPECT_FALSE (rig.engine->voice (0).gate);
    EXPECT_TRUE (rig.engine->voice (0).active);
    // Samples 400 to 511 still sound, so the voice was released rather than cut.
    EXPECT_GT (peak (rig.out.left, blockStart + 400, blockStart + 512), 0.01) << "a release, not a cut";
    EXPECT_TRUE (rig.engine->voiceAllocator().noteStack.empty());
    EXPECT_TRUE (rig.engine->voiceAllocator().sustainPedal);

    // Later key-ups are still held by the pedal.
    rig.block (64, { noteOn (0, 65), noteOff (10, 65) });
    EXPECT_TRUE (rig.engine->voice (0).sustained);
    rig.block (64, { controller (0, 64, 0) });
    EXPECT_FALSE (rig.engine->voice (0).gate);
}

//==============================================================================
TEST (SynthEngineVoices, VoiceModeChangeReleasesHeldNotes)
{
    struct Case
    {
        int from, to;
    };
    // Each case holds two keys with the pedal down, then changes the voice mode.
    const Case cases[] { { VoiceMode::poly, VoiceMode::mono }, { VoiceMode::mono, VoiceMode::poly },
                         { VoiceMode::unison, VoiceMode::dual }, { VoiceMode::quad, VoiceMode::unison } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("from " + std::to_string (c.from) + " to " + std::to_string (c.to));
        EngineRig rig;
        rig.params.voiceMode = c.from;
        rig.params.ampAdsr[3] = 1.0f;
        rig.block (64, { noteOn (0, 60), noteOn (1, 64), controller (2, 64, 127) });
        const auto sounding = activeVoices (*rig.engine);

        // The mode change alone, with no MIDI, releases every held voice even though the pedal is
        // down.
        rig.params.voiceMode = c.to;
        rig.block (64);
        for (int v : sounding)
        {
            EXPECT_FALSE (rig.engine->voice (v).gate) << "voice " << v;
            EXPECT_TRUE (rig.engine->voice (v).active) << "voice " << v;
        }
        EXPECT_TRUE (rig.engine->voiceAllocator().noteStack.empty());
        EXPECT_TRUE (rig.engine->voiceAllocator().sustainPedal) << "the pedal is not touched";

        // Keys released afterwards find nothing to do.
        rig.block (64, { noteOff (0, 60), noteOff (1, 64) });
        for (int v = 0; v < SynthEngine::numVoices; ++v)
            EXPECT_FALSE (rig.engine->voice (v).gate);
    }
}

TEST (SynthEngineVoices, EngineChangeReleasesAndParksTheOtherEnginesVoices)
{
    // Both engines get releases long enough to watch.
    EngineRig rig;
    rig.params.engine = 0;
    rig.params.hybrid = true;
    rig.params.ampAdsr[3] = 1.0f;
    rig.params.rom.ampR = 1.0f;
    rig.settle();
    rig.block (512, { noteOn (0, 60) });
    ASSERT_TRUE (rig.engine->voice (0).gate);

    // To "T617": the full voice goes into its release and stands still there.
    rig.params.engine = 2;
    rig.params.hybrid = false;
    // Switching to engine 2 releases full voice 0 and holds its level still. Its level stays the
    // same across 4800 samples.
    rig.block (512, { noteOn (100, 67) });
    EXPECT_FALSE (rig.engine->voice (0).gate);
    const float parked = rig.engine->voice (0).level();
    rig.block (4800);
    EXPECT_EQ (rig.engine->voice (0).level(), parked);
    // In these checks the ROM voice gate is 1 after a note-on and 2 after a note-off.
    EXPECT_EQ (rig.engine->romEngineState().voice (0).gate, 1);
    EXPECT_EQ (rig.engine->statusVoiceCount, 1) << "the ROM voices count while \"T617\" is selected";

    // The sustain pedal does not hold ROM voices.
    rig.block (64, { controller (0, 64, 127), noteOff (1, 67) });
    EXPECT_EQ (rig.engine->romEngineState().voice (0).gate, 2);
    rig.block (64, { controller (0, 64, 0), noteOn (1, 69) });
    EXPECT_EQ (rig.engine->romEngineState().voice (1).gate, 1);

    // Back to "Clean": the ROM voices release and park, the full voice carries on.
    rig.params.engine = 1;
    rig.block (4800);
    EXPECT_EQ (rig.engine->romEngineState().voice (1).gate, 2);
    EXPECT_LT (rig.engine->voice (0).level(), parked);
    EXPECT_TRUE (rig.engine->voice (0).active);
}

TEST (SynthEngineVoices, AllSoundOffUnderT617AlsoSilencesTheFullVoices)
{
    EngineRig rig;
    // A 2 s release keeps full voice 0 active after engine 2 is selected.
    rig.params.ampAdsr[3] = 2.0f;
    rig.block (512, { noteOn (0, 60) });
    rig.params.engine = 2;
    rig.params.hybrid = false;
    rig.block (512, { noteOn (0, 64) });
    ASSERT_TRUE (rig.engine->voice (0).active);

    // All Sound Off under engine 2 cuts the full voice at once. The ROM voice only goes into its
    // release.
    rig.block (64, { controller (0, 120, 0) });
    EXPECT_FALSE (rig.engine->voice (0).active);
    EXPECT_EQ (rig.engine->romEngineState().voice (0).gate, 2) << "released, not cut";
}
} // namespace
} // namespace t617
