// The "T617" ROM engine: voice allocation, envelope timing, the filter-envelope
// sequence, the shared filter, pitch from the frequency ROM measured in rendered
// audio, the resampler's timing, output bounds under hostile records and
// determinism.
#include "engine/RomEngine.h"
#include "engine/RomTables.h"
#include "tests/engine/DefaultParams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace t617
{
namespace
{
// The frequency ROM comes from the ROM images; until they are built they hold zeros.
bool romTablesReady() { return frequencyRom()[1539] == 10471; }

// Treats a frequency-ROM entry as a per-tick phase increment against a cycle of 1048576 at the
// 44.1 kHz tick rate, so the result is in Hz whatever the host rate. For example, entry 5236 gives
// 5236 × 44100 / 1048576 ≈ 220.2 Hz.
double romHz (int index) { return frequencyRom()[index] * 44100.0 / 1048576.0; }

// One engine with a "T617" record at the panel defaults, rendered the way
// SynthEngine does it: sub-blocks of at most 32 samples, both channels.
struct Rig
{
    // The rate is the host rate; the record comes from the rom part of the default parameter set.
    explicit Rig (double rate = 44100.0)
    {
        engine.setSampleRate (rate);
        params = test::makeDefaultParams().rom;
    }

    void noteOn (int note, float velocity = 1.0f)
    {
        // The engine starts a note from noteParams, so the test's edits to params must be copied
        // in before noteOn. Later edits reach the engine only through the record passed to render.
        engine.noteParams = params;
        engine.noteOn (note, velocity);
    }

    // The vectors start at zero. render adds into what the buffers hold, so the returned samples
    // are the engine's contribution alone.
    std::vector<float> render (int count)
    {
        std::vector<float> left ((size_t) count), right ((size_t) count);
        for (int pos = 0; pos < count; pos += 32)
        {
            // The last sub-block is shorter when count is not a multiple of 32. For example, 250
            // gives seven calls of 32 and one of 26.
            const int n = std::min (32, count - pos);
            engine.render (left.data() + pos, right.data() + pos, n, params);
        }
        // The first sample's index is not checked here; a mismatch only shows as a failed
        // expectation, and the left channel is still returned.
        EXPECT_EQ (left, right) << "the mono signal goes to both channels";
        return left;
    }

    RomEngine engine;
    RomEngineParams params;
};

// Frequency from upward zero crossings, interpolated between samples.
double zeroCrossingHz (const std::vector<float>& x, double rate, size_t skip)
{
    // first and last are fractional sample positions of the first and last upward crossings found
    // after skip.
    double first = 0.0, last = 0.0;
    int crossings = 0;
    for (size_t i = skip + 1; i < x.size(); ++i)
    {
        if (x[i - 1] < 0.0f && x[i] >= 0.0f)
        {
            // Linear interpolation places the zero between samples i-1 and i. For example, x[i-1]
            // = -0.25 and x[i] = 0.75 give (i-1) + 0.25.
            const double t = (double) (i - 1) + x[i - 1] / (double) (x[i - 1] - x[i]);
            if (crossings == 0)
                first = t;
            last = t;
            ++crossings;
        }
    }
    // Between the first and last crossing there are crossings - 1 whole periods. With fewer than
    // two crossings no period is measured and 0 is returned.
    return crossings < 2 ? 0.0 : (crossings - 1) * rate / (last - first);
}
} // namespace

//==============================================================================
TEST (RomEngineVoices, AllocationFollowsIndexOrder)
{
    // Each event is a note-on or note-off. All note-ons use velocity 1.
    struct Event { bool on; int note; };
    // In these cases gate 0 marks a free voice, 1 a held one and 2 a released one that still
    // sounds.
    struct Expected { int note, gate; };
    struct Case
    {
        const char* name;
        std::vector<Event> events;
        Expected voices[8];
    };

    const std::vector<Event> eightHeld = { { true, 60 }, { true, 61 }, { true, 62 }, { true, 63 },
                                           { true, 64 }, { true, 65 }, { true, 66 }, { true, 67 } };
    // Both vectors are taken by value, so the shared eightHeld list is never changed by appending.
    auto plus = [] (std::vector<Event> a, std::vector<Event> b) { a.insert (a.end(), b.begin(), b.end()); return a; };

    // In "the lowest released voice wins", 66 (voice 6) is released before 62 (voice 2), yet note
    // 72 goes to voice 2, so release order does not matter.
    const Case cases[] = {
        { "eight notes take voices 0 to 7", eightHeld,
          { { 60, 1 }, { 61, 1 }, { 62, 1 }, { 63, 1 }, { 64, 1 }, { 65, 1 }, { 66, 1 }, { 67, 1 } } },
        { "a ninth note takes voice 0", plus (eightHeld, { { true, 72 } }),
          { { 72, 1 }, { 61, 1 }, { 62, 1 }, { 63, 1 }, { 64, 1 }, { 65, 1 }, { 66, 1 }, { 67, 1 } } },
        { "a released voice is taken before voice 0", plus (eightHeld, { { false, 65 }, { true, 72 } }),
          { { 60, 1 }, { 61, 1 }, { 62, 1 }, { 63, 1 }, { 64, 1 }, { 72, 1 }, { 66, 1 }, { 67, 1 } } },
        { "the lowest released voice wins", plus (eightHeld, { { false, 66 }, { false, 62 }, { true, 72 } }),
          { { 60, 1 }, { 61, 1 }, { 72, 1 }, { 63, 1 }, { 64, 1 }, { 65, 1 }, { 66, 2 }, { 67, 1 } } },
        { "a free voice is taken before a released one", { { true, 60 }, { true, 61 }, { false, 60 }, { true, 62 } },
          { { 60, 2 }, { 61, 1 }, { 62, 1 }, { 0, 0 }, { 0, 0 }, { 0, 0 }, { 0, 0 }, { 0, 0 } } },
        { "one note twice takes two voices, one note-off releases both",
          { { true, 60 }, { true, 60 }, { true, 64 }, { false, 60 } },
          { { 60, 2 }, { 60, 2 }, { 64, 1 }, { 0, 0 }, { 0, 0 }, { 0, 0 }, { 0, 0 }, { 0, 0 } } },
        { "a note-off of an unplayed note changes nothing", { { true, 60 }, { false, 61 } },
          { { 60, 1 }, { 0, 0 }, { 0, 0 }, { 0, 0 }, { 0, 0 }, { 0, 0 }, { 0, 0 }, { 0, 0 } } },
    };

    // Each case starts from a fresh engine, so no voice state leaks between cases.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        Rig rig;
        for (const auto& e : c.events)
        {
            if (e.on)
                rig.noteOn (e.note);
            else
                rig.engine.noteOff (e.note);
            // Rendering 64 samples after every event lets each note-on and note-off take effect.
            // These cases expect a released voice to stay at gate 2 over those ticks at the
            // default release.
            rig.render (64);
        }

        int sounding = 0;
        for (int v = 0; v < 8; ++v)
        {
            EXPECT_EQ (rig.engine.voice (v).gate, c.voices[v].gate) << "voice " << v;
            // A free voice's note is left unspecified, so it is only compared when the voice
            // sounds.
            if (c.voices[v].gate != 0)
            {
                EXPECT_EQ (rig.engine.voice (v).note, c.voices[v].note) << "voice " << v;
            }
            // activeVoiceCount is expected to count held and released voices alike, which is every
            // gate above 0.
            sounding += c.voices[v].gate > 0 ? 1 : 0;
        }
        EXPECT_EQ (rig.engine.activeVoiceCount(), sounding);
    }
}

TEST (RomEngineVoices, TakenOverVoiceAttacksFromItsCurrentLevel)
{
    Rig rig;
    // A 0.5 s attack after 4410 ticks (0.1 s) leaves voice 0 partway up when note 72 takes it
    // over.
    rig.params.ampA = 0.5f;  // still rising when the ninth note comes
    for (int n = 0; n < 8; ++n)
        rig.noteOn (60 + n);
    rig.render (4410);

    const float before = rig.engine.voice (0).env;
    ASSERT_GT (before, 0.05f);
    rig.noteOn (72);
    // Taking over a voice must not reset its level to zero: env keeps its value and envState
    // returns to 1, the attack state counted in the envelope timing test.
    EXPECT_EQ (rig.engine.voice (0).env, before);
    EXPECT_EQ (rig.engine.voice (0).envState, 1);
    rig.render (1);
    // One tick later the attack continues upward from the inherited level.
    EXPECT_GT (rig.engine.voice (0).env, before);
}

TEST (RomEngineVoices, ReleaseAllReleasesHeldVoicesOnly)
{
    Rig rig;
    rig.noteOn (60);
    rig.noteOn (62);
    rig.render (4410);
    // Voice 0 is released first and stays at gate 2 through releaseAll. Voice 1 is the held voice
    // that releaseAll must move to gate 2 with envState 4.
    rig.engine.noteOff (60);
    rig.render (32);
    rig.engine.releaseAll();
    EXPECT_EQ (rig.engine.voice (0).gate, 2);
    EXPECT_EQ (rig.engine.voice (1).gate, 2);
    EXPECT_EQ (rig.engine.voice (1).envState, 4);
    // Both voices are still fading, so a release, whether single or from releaseAll, does not
    // silence a voice at once.
    EXPECT_EQ (rig.engine.activeVoiceCount(), 2);
}

//==============================================================================
// The attack reaches 1 after the attack time, and a release from full level ends
// (the voice stops counting as active) after the release time.
TEST (RomEngineEnvelope, AttackAndReleaseTakeTheirTimes)
{
    struct Case { float attack, release; };
    // The times run from under one tick's worth of samples per millisecond up to several seconds,
    // so both the one-tick floor and the long relative tolerance are used.
    const Case cases[] = { { 0.0005f, 0.001f }, { 0.01f, 0.05f }, { 0.1f, 0.3f }, { 0.5f, 1.0f }, { 2.0f, 4.0f } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << "attack " << c.attack << " s, release " << c.release << " s");
        Rig rig;
        rig.params.ampA = c.attack;
        // A sustain of 1 keeps the level at full between attack and release, so the release starts
        // from full level.
        rig.params.ampS = 1.0f;
        rig.params.ampR = c.release;
        rig.noteOn (60);

        int ticks = 0;
        // Counts ticks spent in envState 1, the attack. The 1000000 cap only stops the loop if the
        // state never changes.
        while (rig.engine.voice (0).envState == 1 && ticks < 1000000)
        {
            rig.render (1);
            ++ticks;
        }
        // The single-precision coefficients near 1 cost up to a few tenths of a percent.
        const auto tolerance = [] (double n) { return std::max (2.0, n * 0.003); };
        // The expected count is the attack time in ticks, at least one. For example, 2 s gives
        // 88200 ± 264.6, and 0.5 ms gives 22.05 ± 2.
        EXPECT_NEAR (ticks, std::max (1.0, c.attack * 44100.0), tolerance (c.attack * 44100.0));

        // The extra 100 ticks let the envelope settle at the sustain level before the note-off.
        rig.render (100);
        rig.engine.noteOff (60);
        ticks = 0;
        while (rig.engine.activeVoiceCount() > 0 && ticks < 1000000)
        {
            // While the release runs the voice must stay released and never go back to held.
            EXPECT_EQ (rig.engine.voice (0).gate, 2);
            rig.render (1);
            ++ticks;
        }
        EXPECT_NEAR (ticks, std::max (1.0, c.release * 44100.0), tolerance (c.release * 44100.0));
    }
}

//==============================================================================
TEST (RomEngineFilterSequence, BytePatterns)
{
    // A run is one byte value and how many consecutive sequence entries hold it.
    struct Run { int byte, count; };
    struct Case
    {
        const char* name;
        int start, step, end, sustain;
        std::vector<Run> runs;
    };

    // Each rise byte below end lasts 100 entries, then the sustain byte lasts 44100. For example,
    // 0,64,160 gives 0, 64 and 128, while 192 is not below 160, then sustain 80. A first byte at
    // or above end leaves only the sustain run.
    const Case cases[] = {
        { "steps of 64 up to 160", 0, 64, 160, 80, { { 0, 100 }, { 64, 100 }, { 128, 100 }, { 80, 44100 } } },
        { "one big step", 0, 255, 96, 96, { { 0, 100 }, { 96, 44100 } } },
        { "start at or above end gives only the sustain", 100, 5, 50, 70, { { 70, 44100 } } },
        { "start equal to end", 198, 1, 198, 198, { { 198, 44100 } } },
        { "step 0 counts as 1", 0, 0, 3, 9, { { 0, 100 }, { 1, 100 }, { 2, 100 }, { 9, 44100 } } },
        { "the rise stops at 255", 250, 3, 255, 255, { { 250, 100 }, { 253, 100 }, { 255, 44100 } } },
        { "an overshooting step ends the rise", 0, 200, 255, 7, { { 0, 100 }, { 200, 100 }, { 7, 44100 } } },
        { "out-of-range bytes are clamped", -40, -3, 999, 300, {} },  // runs checked below
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        RomEngineParams p;
        p.filterStart = c.start;
        p.filterStep = c.step;
        p.filterEnd = c.end;
        p.filterSustain = c.sustain;

        RomFilterSequence seq;
        // A new sequence must report that it needs building, and the same record right after a
        // build must not.
        ASSERT_TRUE (seq.needsRebuild (p));
        seq.build (p);
        EXPECT_FALSE (seq.needsRebuild (p));

        std::vector<Run> runs;
        // Collapses the sequence into runs of equal bytes so each case is compared run by run.
        for (size_t i = 0; i < seq.size(); ++i)
        {
            if (runs.empty() || runs.back().byte != seq[i])
                runs.push_back ({ seq[i], 0 });
            ++runs.back().count;
        }

        if (c.runs.empty())
        {
            // start 0, step 1, end 255, sustain 255: the longest sequence there is.
            EXPECT_EQ (seq.size(), RomFilterSequence::maxLength);
            // The clamped case gives 255 rise bytes of 100 entries each (0..254, 25500 entries),
            // then 44100 of byte 255, for 69600 in all. Entry 25499 is the last one of byte 254.
            EXPECT_EQ (seq[0], 0);
            EXPECT_EQ (seq[25499], 254);
            EXPECT_EQ (seq[seq.size() - 1], 255);
            continue;
        }
        // Stops the case before the loop can index past the shorter of the two run lists.
        ASSERT_EQ (runs.size(), c.runs.size());
        for (size_t r = 0; r < runs.size(); ++r)
        {
            EXPECT_EQ (runs[r].byte, c.runs[r].byte) << "run " << r;
            EXPECT_EQ (runs[r].count, c.runs[r].count) << "run " << r;
        }
    }
}

TEST (RomEngineFilterSequence, ReadingStopsOnTheLastByte)
{
    RomEngineParams p;
    p.filterStart = 0;
    p.filterStep = 64;
    p.filterEnd = 100;
    p.filterSustain = 42;
    RomFilterSequence seq;
    seq.build (p);

    // Rise bytes are 0 and 64 (128 is not below 100), each 100 reads, then sustain 42 to the end.
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ (seq.advance(), 0);
    for (size_t i = 100; i < seq.size(); ++i)
        ASSERT_EQ (seq.advance(), i < 200 ? 64 : 42);
    // Past the end, advance keeps returning the last byte instead of wrapping or restarting.
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ (seq.advance(), 42);
    EXPECT_EQ (seq.current(), 42);
    // The read position stops at the size and does not run on.
    EXPECT_EQ (seq.readPosition(), seq.size());
}

// The engine reserves the longest sequence up front, so rebuilding it while
// rendering never allocates.
TEST (RomEngineFilterSequence, LongestSequenceFitsTheReservation)
{
    Rig rig;
    const size_t reserved = rig.engine.filterSequence().capacity();
    // 69600 is the longest sequence, as traced in the byte patterns: 255 rise bytes of 100 entries
    // plus 44100 of sustain.
    EXPECT_GE (reserved, (size_t) 69600);

    rig.params.filterStart = 0;
    rig.params.filterStep = 1;
    rig.params.filterEnd = 255;
    rig.params.filterSustain = 0;
    rig.noteOn (60);
    rig.render (64);
    EXPECT_EQ (rig.engine.filterSequence().size(), (size_t) 69600);
    // An unchanged capacity shows the rebuild to full length reused the reservation.
    EXPECT_EQ (rig.engine.filterSequence().capacity(), reserved);
}

TEST (RomEngineFilterSequence, NoteOnRestartsItAndEditsKeepThePosition)
{
    Rig rig;
    rig.params.filterStart = 0;
    rig.params.filterStep = 64;
    rig.params.filterEnd = 160;
    rig.params.filterSustain = 80;
    rig.noteOn (60);
    rig.render (250);
    // The sequence advances one entry per tick, so 250 ticks give position 250, inside the third
    // run (entries 200 to 299), byte 128.
    EXPECT_EQ (rig.engine.filterSequence().readPosition(), 250u);
    EXPECT_EQ (rig.engine.filterSequence().current(), 128);

    // Changing a filter byte rebuilds the sequence but keeps the position.
    rig.params.filterStep = 32;
    rig.render (1);
    EXPECT_EQ (rig.engine.filterSequence().readPosition(), 251u);
    EXPECT_EQ (rig.engine.filterSequence()[250], 64);

    // A second note restarts the shared envelope for the voice already sounding.
    rig.noteOn (64);
    rig.render (10);
    // There is one sequence for the whole engine, not one per voice. Note 64's note-on resets it
    // to the start, and 10 ticks later it reads the first byte again.
    EXPECT_EQ (rig.engine.filterSequence().readPosition(), 10u);
    EXPECT_EQ (rig.engine.filterSequence().current(), 0);
}

//==============================================================================
// Every offset, resonance and envelope byte: unity gain at DC, and the loop
// settles after an impulse (no setting is unstable).
TEST (RomEngineFilter, UnityDcGainAndStableAtEverySetting)
{
    // 4 offsets × 4 resonances × 6 bytes gives 96 settings, each with a fresh filter for the DC
    // run and another for the impulse.
    for (int offset = 0; offset <= 3; ++offset)
        for (int resonance = 0; resonance <= 3; ++resonance)
            for (int byte : { 0, 1, 64, 128, 200, 255 })
            {
                SCOPED_TRACE (testing::Message() << "offset " << offset << ", resonance " << resonance << ", byte " << byte);
                RomFilter dc;
                double y = 0.0;
                for (int i = 0; i < 20000; ++i)
                    y = dc.process (100.0, byte, offset, resonance, false);
                EXPECT_NEAR (y, 100.0, 1.0e-6);

                RomFilter impulse;
                // A single 256 input followed by zeros. After 20000 samples anything not decaying
                // would exceed 1e-9.
                impulse.process (256.0, byte, offset, resonance, false);
                double tail = 0.0;
                for (int i = 0; i < 20000; ++i)
                    tail = impulse.process (0.0, byte, offset, resonance, false);
                EXPECT_LT (std::abs (tail), 1.0e-9);
            }
}

// Largest gain over a sine sweep: resonance 0 is two plain one-poles and never
// exceeds unity, each further step raises a peak near the cutoff.
TEST (RomEngineFilter, ResonanceRaisesAPeak)
{
    // Per-resonance bounds on the largest gain found. Resonance 0 must stay at unity, and higher
    // settings must land in rising, separate bands.
    const double minimumPeak[] = { 0.99, 1.0, 1.3, 3.0 };
    const double maximumPeak[] = { 1.001, 1.1, 1.6, 3.6 };
    double previous = 0.0;
    for (int resonance = 0; resonance <= 3; ++resonance)
    {
        double best = 0.0;
        // Tones step up by 3 % from 20 Hz to 16 kHz, with a fresh filter for each tone so earlier
        // tones leave no state.
        for (double hz = 20.0; hz < 16000.0; hz *= 1.03)
        {
            RomFilter filter;
            double peak = 0.0;
            for (int i = 0; i < 8820; ++i)
            {
                const double y = filter.process (std::sin (2.0 * 3.141592653589793 * hz * i / 44100.0), 128, 0, resonance, false);
                // Only the second 0.1 s of each 0.2 s tone counts, so the start transient cannot
                // inflate the peak.
                if (i >= 4410)
                    peak = std::max (peak, std::abs (y));
            }
            best = std::max (best, peak);
        }
        SCOPED_TRACE (testing::Message() << "resonance " << resonance << ", peak gain " << best);
        EXPECT_GE (best, minimumPeak[resonance]);
        EXPECT_LE (best, maximumPeak[resonance]);
        // The peak must not fall as resonance rises.
        EXPECT_GE (best, previous);
        previous = best;
    }
}

// With cutoff offset 3 the envelope bytes make no difference; with 0 they do.
TEST (RomEngineFilter, CutoffOffsetThreeKeepsTheFilterOpen)
{
    // filterEnd 0 with start 0 leaves only the sustain byte, so the whole sequence is one constant
    // byte set by sustainByte.
    auto renderWith = [] (int offset, int sustainByte) {
        Rig rig;
        rig.params.filterFlags = offset;
        rig.params.filterStart = 0;
        rig.params.filterStep = 1;
        rig.params.filterEnd = 0;
        rig.params.filterSustain = sustainByte;
        rig.params.resonance = 2;
        // Note 93 gives high-pitched content, which a change in cutoff audibly affects.
        rig.noteOn (93);
        return rig.render (4410);
    };

    // Equality is bit for bit, so offset 3 must ignore the envelope byte entirely.
    EXPECT_EQ (renderWith (3, 0), renderWith (3, 255));
    EXPECT_NE (renderWith (0, 0), renderWith (0, 255));
}

//==============================================================================
// Pitch measured from the rendered wave: note, tuning, bend and Wave A's offset
// pick a frequency-ROM entry, at every host rate.
TEST (RomEnginePitch, RenderedPitchIsTheFrequencyRomEntry)
{
    ASSERT_TRUE (romTablesReady()) << "ROM images are still placeholders";
    // The tables must hold their real entries; otherwise every expected frequency below would be 0
    // Hz.
    ASSERT_EQ (frequencyRom()[1347], 5236);  // note 69 at the default tuning: about 220.2 Hz

    struct Case { double rate; int note, tune; float bend; int pitchA, romIndex; };
    // The first four cases show the host rate does not move the entry. From the others: each tune
    // step moves one entry (tune 0 gives 1352), each semitone of note or bend moves 16, and pitchA
    // 192 moves an octave (1539). For example, 1347 + 31×16 + 8 − 32 = 1819. Note 127 gives 1347 +
    // 58×16 = 2275, which is held at entry 2047.
    const Case cases[] = {
        { 44100.0, 69, -5, 0.0f, 0, 1347 },
        { 48000.0, 69, -5, 0.0f, 0, 1347 },
        { 96000.0, 69, -5, 0.0f, 0, 1347 },
        { 22050.0, 69, -5, 0.0f, 0, 1347 },
        { 44100.0, 69, 0, 0.0f, 0, 1352 },
        { 44100.0, 81, -5, 0.0f, 0, 1539 },
        { 44100.0, 69, -5, 1.0f, 0, 1363 },
        { 44100.0, 69, -5, -2.0f, 0, 1315 },
        { 44100.0, 69, -5, 0.0f, 192, 1539 },
        { 48000.0, 100, 3, 0.0f, -32, 1819 },
        { 44100.0, 24, -5, 0.0f, 0, 627 },    // bottom of the musical range
        { 44100.0, 20, -5, 0.0f, 0, 627 },    // notes below 24 play like 24
        { 44100.0, 127, -5, 0.0f, 0, 2047 },  // index 2275 reads the last entry
    };

    for (const auto& c : cases)
    {
        const double expected = romHz (c.romIndex);
        SCOPED_TRACE (testing::Message() << "note " << c.note << " at " << c.rate << " Hz, expecting "
                                         << expected << " Hz (entry " << c.romIndex << ")");
        Rig rig (c.rate);
        rig.params.tune = c.tune;
        rig.params.bendSemitones = c.bend;
        rig.params.pitchA = c.pitchA;
        // A sustain of 1 keeps the level steady, so zero crossings stay clean through the 2.5 s
        // measured.
        rig.params.ampS = 1.0f;
        rig.noteOn (c.note);

        const auto out = rig.render ((int) (c.rate * 2.5));
        // The first 0.1 s is skipped so the attack does not disturb the crossing count.
        const double measured = zeroCrossingHz (out, c.rate, (size_t) (c.rate * 0.1));
        // A neighbouring entry is 0.36 % away.
        EXPECT_NEAR (measured, expected, expected * 2.0e-4);
    }
}

// The unison copy runs at the main increment x 1.008, truncated to an integer;
// the two copies beat at the difference of their increments.
TEST (RomEnginePitch, UnisonCopyBeatsAtTheTruncatedIncrement)
{
    ASSERT_TRUE (romTablesReady()) << "ROM images are still placeholders";
    const uint32_t inc = frequencyRom()[1347];
    // Here inc is 5236, and 5236 × 1.008 = 5277.888 truncates to 5277. The expected beat is 41 ×
    // 44100 / 1048576 ≈ 1.724 Hz, against about 1.762 Hz without truncation.
    const auto unisonInc = (uint32_t) (inc * 1.008);
    const double expectedBeat = (unisonInc - inc) * 44100.0 / 1048576.0;
    const double untruncatedBeat = (inc * 1.008 - inc) * 44100.0 / 1048576.0;
    // 41.888 / 41 ≈ 1.022, so a beat from the untruncated ratio would miss the 0.6 % tolerance
    // used below.
    ASSERT_GT (untruncatedBeat / expectedBeat, 1.015) << "the case must tell the two apart";

    Rig rig;
    rig.params.unison = true;
    rig.params.unisonRatio = 1.008;
    rig.params.ampS = 1.0f;
    rig.noteOn (69);
    // Eight seconds hold about 13 beats of some 0.58 s each.
    const auto out = rig.render (44100 * 8);

    // RMS over windows of about one period; the beat's nulls are its minima.
    const int window = 200;
    std::vector<double> rms;
    // Windows start after 0.1 s so the attack is not mistaken for a null. 200 samples is close to
    // one period of the 220 Hz note.
    for (size_t pos = 4410; pos + window <= out.size(); pos += window)
    {
        double sum = 0.0;
        for (int i = 0; i < window; ++i)
            sum += (double) out[pos + (size_t) i] * out[pos + (size_t) i];
        rms.push_back (std::sqrt (sum / window));
    }
    const double loud = *std::max_element (rms.begin(), rms.end());
    std::vector<double> nulls;
    for (size_t k = 1; k + 1 < rms.size(); ++k)
        if (rms[k] < 0.25 * loud && rms[k] <= rms[k - 1] && rms[k] < rms[k + 1]
            && (nulls.empty() || (double) k - nulls.back() > 40.0))
            nulls.push_back ((double) k);

    ASSERT_GE (nulls.size(), 10u);
    // nulls.size() - 1 beat periods span the distance from the first to the last null, converted
    // from windows to seconds.
    const double beatHz = (double) (nulls.size() - 1) / ((nulls.back() - nulls.front()) * window / 44100.0);
    // A tolerance of 0.6 % is well inside the 2.2 % that separates the truncated beat from the
    // untruncated one.
    EXPECT_NEAR (beatHz, expectedBeat, expectedBeat * 0.006);
}

TEST (RomEnginePitch, BassBoostStartsUnisonCopiesInPhase)
{
    for (const float boost : { 0.0f, 0.5f })
    {
        SCOPED_TRACE (testing::Message() << "bassBoost " << boost);
        Rig rig;
        rig.params.unison = true;
        // Wave B is given the same wave and a level so that its two copies run as well and their
        // phases can be compared.
        rig.params.waveB = rig.params.waveA;
        rig.params.levelB = 0.5f;
        // A 1 ms release ends the voice within the 1000 samples that follow, so the next note
        // takes the now free voice 0.
        rig.params.ampR = 0.001f;
        rig.noteOn (69);
        rig.render (1000);  // the copies drift apart
        rig.engine.noteOff (69);
        rig.render (1000);  // and the voice falls free
        ASSERT_EQ (rig.engine.activeVoiceCount(), 0);
        // The copies must have drifted apart before the note-on, or equal phases afterwards would
        // prove nothing.
        ASSERT_NE (rig.engine.phaseA (0, 0), rig.engine.phaseA (0, 1));

        rig.params.bassBoost = boost;
        rig.noteOn (69);
        // The check is made straight after noteOn, with no render. A bassBoost above 0 must put
        // copy 0 and copy 1 of voice 0 at the same phase, and 0 must leave the differing phases as
        // they were.
        EXPECT_EQ (rig.engine.phaseA (0, 0) == rig.engine.phaseA (0, 1), boost > 0.0f);
        EXPECT_EQ (rig.engine.phaseB (0, 0) == rig.engine.phaseB (0, 1), boost > 0.0f);
    }
}

//==============================================================================
// At 44.1 kHz every output sample is one tick, added to what the buffers hold.
TEST (RomEngineResampler, HostRateOfTheTickPassesTicksUnchanged)
{
    Rig plain, onTop;
    plain.noteOn (69);
    onTop.noteOn (69);
    // plain renders in sub-blocks of 32 into zeroed buffers. onTop renders the same note in one
    // 256-sample call into pre-filled buffers.
    const auto ticks = plain.render (256);

    std::vector<float> left (256, 0.25f), right (256, -0.5f);
    onTop.engine.render (left.data(), right.data(), 256, onTop.params);
    for (size_t i = 0; i < 256; ++i)
    {
        // The exact equality shows two things: each channel gets the tick added to its prior
        // content, and splitting into 32-sample calls changes no sample at this rate.
        ASSERT_EQ (left[i], 0.25f + ticks[i]) << i;
        ASSERT_EQ (right[i], -0.5f + ticks[i]) << i;
    }

    // Without a right channel only the left one is written.
    Rig leftOnly;
    leftOnly.noteOn (69);
    std::vector<float> mono (256, 0.0f);
    // With a null right pointer the left buffer must still get the same samples as a stereo
    // render.
    leftOnly.engine.render (mono.data(), nullptr, 256, leftOnly.params);
    EXPECT_EQ (mono, ticks);
}

// At 48 kHz the output lags the ticks: the first sample is 0, the first tick
// shows from the second sample on, scaled by the interpolation position.
TEST (RomEngineResampler, FirstSampleLagsAtFortyEightKilohertz)
{
    Rig ticksRig (44100.0), hostRig (48000.0);
    ticksRig.noteOn (69);
    hostRig.noteOn (69);
    const auto ticks = ticksRig.render (128);
    const auto out = hostRig.render (128);

    ASSERT_NE (ticks[0], 0.0f);
    EXPECT_EQ (out[0], 0.0f);
    // 2 × 44100 / 48000 − 1 = 0.8375 is the interpolation fraction for sample 1 (position 1.8375
    // with a zero before the first tick). The same fraction gives 0 for sample 0.
    EXPECT_NEAR (out[1], ticks[0] * (2.0 * 44100.0 / 48000.0 - 1.0), 1.0e-7);

    // Later samples stay between the two ticks around their position.
    const double ratio = 44100.0 / 48000.0;
    for (int i = 2; i < 100; ++i)
    {
        // For sample i = 2, pos is 3 × 0.91875 = 2.75625, so k = 2 and the expected value is
        // ticks[0] + (ticks[1] − ticks[0]) × 0.75625.
        const double pos = (i + 1) * ratio;  // in ticks, the first tick at 1
        const auto k = (size_t) std::floor (pos);
        const double frac = pos - (double) k;
        // The loop starts at 2 because k − 2 would wrap around as a size_t for the first two
        // samples, which the checks above cover.
        const double expected = ticks[k - 2] + (ticks[k - 1] - ticks[k - 2]) * frac;
        EXPECT_NEAR (out[(size_t) i], expected, 1.0e-6) << "sample " << i;
    }
}

//==============================================================================
// Records no processor would send, and every valid extreme: the output stays
// finite and within -1..1.
TEST (RomEngineRobustness, OutputStaysWithinUnitRange)
{
    // Captureless lambdas convert to plain function pointers, so each case edits a fresh record in
    // place.
    struct Case { const char* name; void (*edit) (RomEngineParams&); };
    const Case cases[] = {
        { "defaults", [] (RomEngineParams&) {} },
        { "loud waves, unison, full resonance", [] (RomEngineParams& p) {
              p.levelA = 1.0e5f; p.waveB = p.waveA; p.levelB = 1.0e5f; p.unison = true; p.resonance = 3; } },
        { "loud analog section direct", [] (RomEngineParams& p) {
              p.anLevel = 1.0e5f; p.subLevel = 1.0e5f; p.noiseLevel = 1.0e5f; p.anRouteDirect = true; p.anWave = 4; } },
        { "loud analog section filtered, no saturation", [] (RomEngineParams& p) {
              p.anLevel = 1.0e5f; p.subLevel = 1.0e5f; p.noiseLevel = 1.0e5f; p.anWave = 2; p.subWave = 2;
              p.analogFilter = false; p.resonance = 3; p.filterSustain = 0; } },
        { "every knob at its far end", [] (RomEngineParams& p) {
              p.levelA = 1.25f; p.waveB = p.waveA; p.levelB = 1.25f; p.unison = true; p.unisonRatio = 1.0571;
              p.anLevel = 1.0f; p.subLevel = 1.0f; p.noiseLevel = 1.0f; p.anWave = 1; p.anPwm = 1.0f; p.anPW = 0.95f;
              p.anPwmFromEnv = true; p.drift = 1.0f; p.l1Pitch = 24.0f; p.l1Amp = 1.0f; p.l1Delay = 0.0f;
              p.l1RateHz = 30.0f; p.l1Wave = 5; p.vibratoDepth = 2.0f; p.bendSemitones = 24.0f; p.resonance = 3;
              p.filterStart = 0; p.filterStep = 1; p.filterEnd = 255; p.filterSustain = 255; p.ampVel = 1.0f; } },
        { "pitch far outside the ROM", [] (RomEngineParams& p) {
              p.tune = 100000; p.pitchA = -100000; p.bendSemitones = 1.0e30f; p.anLevel = 1.0f; p.subLevel = 1.0f; } },
        { "values outside every range", [] (RomEngineParams& p) {
              p.resonance = 99; p.filterFlags = -7; p.filterStep = -5; p.filterEnd = 9999; p.filterStart = -300;
              p.anWave = 17; p.subWave = -2; p.l1Wave = 42; p.l1Pitch = 5.0f; p.unison = true; p.unisonRatio = -3.0e300;
              p.analogRatio = -2.0; p.anLevel = 1.0f; p.l2Rate = 1.0e9f; } },
        { "not-a-number levels", [] (RomEngineParams& p) {
              const float nan = std::numeric_limits<float>::quiet_NaN();
              p.levelA = nan; p.anLevel = nan; p.subLevel = 1.0f; p.anRouteDirect = true; p.anPW = nan; p.l2Rate = nan; } },
        { "zero envelope times", [] (RomEngineParams& p) { p.ampA = 0.0f; p.ampD = 0.0f; p.ampR = 0.0f; } },
    };

    for (const double rate : { 44100.0, 48000.0 })
        for (const auto& c : cases)
        {
            SCOPED_TRACE (testing::Message() << c.name << " at " << rate << " Hz");
            Rig rig (rate);
            c.edit (rig.params);
            for (int n = 0; n < 10; ++n)
                rig.noteOn (24 + 11 * n, 1.0f);  // ten notes: two take over held voices
            auto out = rig.render ((int) (rate * 0.25));
            // The tail after releaseAll covers the release stage with the same hostile record.
            rig.engine.releaseAll();
            const auto tail = rig.render ((int) (rate * 0.25));
            out.insert (out.end(), tail.begin(), tail.end());

            for (size_t i = 0; i < out.size(); ++i)
            {
                ASSERT_TRUE (std::isfinite (out[i])) << "sample " << i;
                // Every sample of both halves must be finite and no larger than 1 in magnitude, at
                // both host rates.
                ASSERT_LE (std::abs (out[i]), 1.0f) << "sample " << i;
            }
        }
}

// A sum of voices above full scale is clipped to +-1 before the filter: with the
// filter nearly closed the output stays well inside -1..1, and doubling an
// already clipped level changes nothing.
TEST (RomEngineRobustness, VoiceSumIsClippedBeforeTheFilter)
{
    auto renderAt = [] (float level) {
        Rig rig;
        rig.params.levelA = level;
        rig.params.analogFilter = false;
        // All filter bytes at 0 keep the shared filter as closed as the sequence allows, so only
        // clipping before the filter can keep the two levels equal.
        rig.params.filterStart = rig.params.filterEnd = rig.params.filterSustain = 0;
        rig.params.ampS = 1.0f;
        rig.noteOn (93);
        return rig.render (44100);
    };

    // Both levels are far above full scale. If the voice sum were clipped only after the filter,
    // doubling the level would change the output.
    const auto once = renderAt (1000.0f);
    const auto twice = renderAt (2000.0f);
    float peak = 0.0f;
    // The first 0.1 s is skipped so the attack, where the unclipped sum may still be small, is not
    // compared.
    for (size_t i = 4410; i < once.size(); ++i)
    {
        ASSERT_NEAR (once[i], twice[i], 1.0e-6f) << "sample " << i;
        peak = std::max (peak, std::abs (once[i]));
    }
    // The lower bound shows the closed filter still passes signal, so the equality above is not
    // two silences.
    EXPECT_GT (peak, 0.02f);
    EXPECT_LT (peak, 0.9f);
}

TEST (RomEngineRobustness, NullWaveARendersNothingAndHoldsTheVoices)
{
    Rig rig;
    rig.noteOn (60);
    rig.render (100);
    const float env = rig.engine.voice (0).env;

    rig.params.waveA = nullptr;
    std::vector<float> left (512, 0.125f), right (512, 0.125f);
    // The same record, with waveA set to null, is passed straight to render.
    rig.engine.render (left.data(), right.data(), 512, rig.params);
    // Nothing is added to either buffer: they keep their 0.125 fill.
    EXPECT_EQ (left, std::vector<float> (512, 0.125f));
    EXPECT_EQ (right, std::vector<float> (512, 0.125f));
    // The envelope does not advance while waveA is null, so the voice resumes where it stopped.
    EXPECT_EQ (rig.engine.voice (0).env, env);
}

//==============================================================================
// Same record, same events: the same samples, including noise, drift and the
// sample-and-hold vibrato that share one random generator.
TEST (RomEngineDeterminism, TwoEnginesRenderTheSameSamples)
{
    auto play = [] (double rate) {
        Rig rig (rate);
        auto& p = rig.params;
        p.unison = true;
        p.waveB = p.waveA;
        p.levelB = 0.6f;
        // 7 × 16 entries is seven semitones, at the 16 entries per semitone traced in the pitch
        // test.
        p.pitchB = 7 * 16;
        p.anLevel = 0.5f;
        p.anWave = 1;
        p.anPwm = 0.7f;
        p.subLevel = 0.4f;
        p.subWave = 1;
        p.noiseLevel = 0.3f;
        p.drift = 1.0f;
        p.l1Pitch = 0.5f;
        p.l1Wave = 5;
        p.l1Delay = 0.0f;
        p.l1Amp = 0.3f;
        p.resonance = 2;
        p.filterStart = 10;
        p.filterStep = 20;
        p.filterEnd = 200;
        p.filterSustain = 90;

        std::vector<float> out;
        const int notes[] = { 48, 55, 60, 64, 67 };
        for (int n : notes)
        {
            // The velocity depends on the note modulo 5: 48 → 0.6, 55 → 0.3, 60 → 0.3, 64 → 0.7,
            // 67 → 0.5.
            rig.noteOn (n, 0.3f + 0.1f * (float) (n % 5));
            const auto part = rig.render (3000);
            out.insert (out.end(), part.begin(), part.end());
        }
        // Releasing 55 before releaseAll mixes a single release with a release of all held voices.
        rig.engine.noteOff (55);
        rig.engine.releaseAll();
        const auto tail = rig.render (20000);
        out.insert (out.end(), tail.begin(), tail.end());
        return out;
    };

    for (const double rate : { 44100.0, 48000.0 })
    {
        const auto a = play (rate);
        const auto b = play (rate);
        // Each call builds a fresh Rig, so equal output shows the random generator starts from the
        // same state in every engine.
        EXPECT_EQ (a, b) << "at " << rate << " Hz";
        // The output must not be silent; two silent renders would match trivially.
        EXPECT_GT (*std::max_element (a.begin(), a.end()), 0.01f);
    }
}

// Rendering in calls of one sample, of 32 or of 300 gives the same samples:
// what the engine keeps from tick to tick within a call (pitch increments,
// vibrato indexes, filter coefficients) is exactly what it would recompute.
TEST (RomEngineDeterminism, CallSizeDoesNotChangeTheSamples)
{
    auto play = [] (double rate, int callSize) {
        // A bare engine is used instead of Rig because Rig always renders in sub-blocks of 32.
        RomEngine engine;
        engine.setSampleRate (rate);
        auto p = test::makeDefaultParams().rom;
        p.unison = true;
        p.waveB = p.waveA;
        p.levelB = 0.6f;
        p.pitchB = -192;
        p.anLevel = 0.5f;
        p.anWave = 4;
        p.anPwm = 0.6f;
        p.subLevel = 0.4f;
        p.subWave = 2;
        p.noiseLevel = 0.2f;
        p.drift = 0.7f;
        p.l1Wave = 0;
        p.l1Pitch = 0.8f;
        p.l1RateHz = 6.5f;
        p.l1Delay = 0.05f;
        p.l1Fade = 0.1f;
        p.vibratoDepth = 0.2f;
        p.analogFilter = true;
        p.resonance = 3;
        p.filterStart = 40;
        p.filterStep = 9;
        p.filterEnd = 230;
        p.filterSustain = 120;

        std::vector<float> out;
        auto render = [&] (int count) {
            std::vector<float> left ((size_t) count), right ((size_t) count);
            for (int pos = 0; pos < count; pos += callSize)
                engine.render (left.data() + pos, right.data() + pos, std::min (callSize, count - pos), p);
            // Only the left channel is kept.
            out.insert (out.end(), left.begin(), left.end());
        };

        const int notes[] = { 40, 52, 59, 64, 71, 76 };
        for (int n : notes)
        {
            engine.noteParams = p;
            engine.noteOn (n, 0.9f);
            render (4000);
        }
        // These edits are not copied to noteParams, so they reach sounding voices only through the
        // record passed to render.
        p.bendSemitones = 0.4f;    // a new record mid-note
        p.l1Pitch = 2.0f;
        render (9000);
        engine.releaseAll();
        render (20000);
        return out;
    };

    for (const double rate : { 44100.0, 48000.0 })
    {
        const auto single = play (rate, 1);
        // Bit-for-bit equality across call sizes 1, 32 and 300, at both host rates.
        EXPECT_EQ (single, play (rate, 32)) << "at " << rate << " Hz";
        EXPECT_EQ (single, play (rate, 300)) << "at " << rate << " Hz";
        EXPECT_GT (*std::max_element (single.begin(), single.end()), 0.01f);
    }
}
} // namespace t617
