// Voice pitch, measured in rendered audio: the two engines at A4, octave,
// semitone and fine offsets, drift, sample-rate independence, glide, vibrato with
// its delay and fade, the analog and sub oscillators, and the very low and very
// high ends (the ROM index fold, the "Clean" phase wrap).
#include "tests/engine/VoiceTestRig.h"

#include <gtest/gtest.h>

#include <string>

namespace t617
{
namespace
{
using namespace test;

// One row of the pitch table: the engine flag, sample rate, MIDI note, the octave, semitone and
// cent offsets that are folded into "ratioA", the drift depth, and the expected frequency with its
// tolerance in Hz. The expectation is a function, so ROM-based values are computed only after the
// ROM check has passed.
struct PitchCase
{
    const char* name;
    bool hybrid;
    double rate;
    int note;
    int octave, semitone;
    float fineCents;
    float drift;
    std::function<double()> expectedHz;
    double toleranceHz;
};

TEST (VoicePitch, WavetableOscillatorsPlayTheirPitch)
{
    // The Hybrid rows read their expected pitch from the frequency ROM through "romHz", so the
    // whole table is meaningless until the tables exist.
    ASSERT_TRUE (romTablesReady()) << "frequency ROM not built yet";

    // The Hybrid ROM indices step by 16 per semitone: A4 is 1539, an octave up is 1539 + 192 =
    // 1731, a fifth up is 1539 + 7·16 = 1651, and +50 cents is half a semitone, or 8 steps. Note
    // 101 is 32 semitones up, index 2051, which is past 2047. It therefore folds down 192 to 1859
    // and plays at twice that entry's rate.
    const std::vector<PitchCase> cases {
        { "Clean A4", false, 44100.0, 69, 0, 0, 0.0f, 0.0f, [] { return 440.0; }, 0.02 },
        { "Clean A4 at 48 kHz", false, 48000.0, 69, 0, 0, 0.0f, 0.0f, [] { return 440.0; }, 0.02 },
        { "Clean octave up", false, 44100.0, 69, 1, 0, 0.0f, 0.0f, [] { return 880.0; }, 0.04 },
        { "Clean two octaves down", false, 44100.0, 69, -2, 0, 0.0f, 0.0f, [] { return 110.0; }, 0.01 },
        { "Clean fifth up", false, 44100.0, 69, 0, 7, 0.0f, 0.0f, [] { return 440.0 * std::pow (2.0, 7.0 / 12.0); }, 0.03 },
        { "Clean fine +50", false, 44100.0, 69, 0, 0, 50.0f, 0.0f, [] { return 440.0 * std::pow (2.0, 50.0 / 1200.0); }, 0.02 },
        { "Clean note 45", false, 44100.0, 45, 0, 0, 0.0f, 0.0f, [] { return 110.0; }, 0.01 },
        { "Hybrid A4", true, 44100.0, 69, 0, 0, 0.0f, 0.0f, [] { return romHz (1539); }, 0.02 },
        { "Hybrid A4 is 440.38 Hz", true, 44100.0, 69, 0, 0, 0.0f, 0.0f, [] { return 10471.0 * 44100.0 / 1048576.0; }, 0.02 },
        { "Hybrid A4 ignores drift", true, 44100.0, 69, 0, 0, 0.0f, 1.0f, [] { return romHz (1539); }, 0.02 },
        { "Hybrid A4 at 48 kHz", true, 48000.0, 69, 0, 0, 0.0f, 0.0f, [] { return romHz (1539); }, 0.02 },
        { "Hybrid A4 at 96 kHz", true, 96000.0, 69, 0, 0, 0.0f, 0.0f, [] { return romHz (1539); }, 0.02 },
        { "Hybrid octave up", true, 44100.0, 69, 1, 0, 0.0f, 0.0f, [] { return romHz (1731); }, 0.04 },
        { "Hybrid two octaves down", true, 44100.0, 69, -2, 0, 0.0f, 0.0f, [] { return romHz (1155); }, 0.01 },
        { "Hybrid fifth up", true, 44100.0, 69, 0, 7, 0.0f, 0.0f, [] { return romHz (1651); }, 0.03 },
        { "Hybrid fine +50 is 8 ROM steps", true, 44100.0, 69, 0, 0, 50.0f, 0.0f, [] { return romHz (1547); }, 0.02 },
        { "Hybrid note 101 folds an octave", true, 44100.0, 101, 0, 0, 0.0f, 0.0f, [] { return romHz (1859, 2.0); }, 0.2 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        EngineParams p = plainParams();
        setEngine (p, c.hybrid);
        // Offsets combine in the exponent. For example, octave 1 gives 2^1 = 2.0; semitone 7 gives
        // 2^(7/12) ≈ 1.498; +50 cents gives 2^(50/1200) ≈ 1.0293.
        p.ratioA = std::pow (2.0f, (float) c.octave + (float) c.semitone / 12.0f + c.fineCents / 1200.0f);
        p.drift = c.drift;

        VoiceRig rig (c.rate, p);
        rig.start (c.note);
        // 1.1 s is rendered and the first 0.1 s is skipped when measuring, so the frequency comes
        // from one settled second.
        rig.render (rig.seconds (1.1));
        const double hz = measureFrequency (rig.left, c.rate, (size_t) rig.seconds (0.1), rig.left.size());
        EXPECT_NEAR (hz, c.expectedHz(), c.toleranceHz);
    }
}

TEST (VoicePitch, DriftDetunesCleanByAtMostItsDepth)
{
    // "drift" 1 is at most 0.12 semitones either way; every note starts with its
    // own offset, so two notes of different age differ.
    std::vector<double> offsets;
    // The age feeds the voice's seed, so each age gives a different drift offset for the same
    // note.
    for (uint64_t age : { 3u, 4u, 5u, 6u })
    {
        EngineParams p = plainParams();
        p.drift = 1.0f;
        VoiceRig rig (44100.0, p);
        rig.nextAge = age;
        rig.start (69);
        rig.render (rig.seconds (0.3));
        // The measurement covers the whole 0.3 s, because drift is a fixed offset per note rather
        // than a movement over time.
        const double st = semitonesBetween (measureFrequency (rig.left, 44100.0, 0, rig.left.size()), 440.0);
        // The bound is 0.12 semitones, with 0.001 of slack for measurement error.
        EXPECT_LE (std::abs (st), 0.121);
        offsets.push_back (st);
    }
    // The spread between the highest and lowest of the four offsets must exceed 0.005 semitones,
    // proving the ages do not all share one offset.
    EXPECT_GT (*std::max_element (offsets.begin(), offsets.end()) - *std::min_element (offsets.begin(), offsets.end()),
               0.005);
}

TEST (VoicePitch, GlideReachesNinetyNinePercentInItsTime)
{
    for (const double rate : { 44100.0, 96000.0 })
    {
        for (const float glide : { 0.05f, 0.5f })
        {
            SCOPED_TRACE (std::to_string (rate) + " Hz, glide " + std::to_string (glide));
            EngineParams p = plainParams();
            p.glide = glide;
            VoiceRig rig (rate, p);
            VoiceStart s = noteStart (72);
            s.glideFrom = 60.0f;
            rig.start (s);
            // Right after the start, the pitch sits exactly on "glideFrom", not on the target
            // note.
            EXPECT_EQ (rig.voice.getPitch(), 60.0f);

            int reached = -1;
            // The search stops at twice the glide time, so a glide that never gets close fails the
            // ASSERT below instead of running on.
            const int limit = rig.seconds (2.0 * glide);
            for (int i = 0; i < limit && reached < 0; ++i)
            {
                rig.render (1);
                // "Reached" means the remaining distance is at most 1% of the 12-semitone
                // interval, i.e. within 0.12 semitones of 72.
                if ((72.0f - rig.voice.getPitch()) / 12.0f <= 0.01f)
                    reached = i + 1;
            }
            ASSERT_GT (reached, 0);
            // The 99% point must land within 1% of the nominal glide length. For example, 0.05 s
            // at 44.1 kHz is 2205 samples, so it must fall within about ±22 samples.
            EXPECT_NEAR (reached / (glide * rate), 1.0, 0.01);

            rig.render (rig.seconds (3.0 * glide + 0.3));
            const size_t n = rig.left.size();
            // After the glide has long settled, the last 0.2 s must sound note 72 (C5, 523.2511
            // Hz).
            EXPECT_NEAR (measureFrequency (rig.left, rate, n - (size_t) rig.seconds (0.2), n), 523.2511, 0.05);
        }
    }
}

TEST (VoicePitch, LongGlideArrivesOnTheNote)
{
    // Each step of a 5 s glide is a few millionths of the remaining interval: in
    // single precision it would stop well short of the note.
    for (const double rate : { 44100.0, 192000.0 })
    {
        EngineParams p = plainParams();
        p.glide = 5.0f;
        VoiceRig rig (rate, p);
        VoiceStart s = noteStart (72);
        s.glideFrom = 48.0f;
        rig.start (s);
        for (int i = 0; i < 20; ++i)
        {
            // Clearing the buffers each second keeps memory flat over the 20 s render; only the
            // final pitch is checked.
            rig.left.clear();
            rig.right.clear();
            rig.render (rig.seconds (1.0));
        }
        // 20 s is four times the glide length, so the pitch must sit within 1e-4 semitones of the
        // target.
        EXPECT_NEAR (rig.voice.getPitch(), 72.0f, 1.0e-4f);
    }
}

TEST (VoicePitch, NoGlideAtOrBelowHalfAMillisecond)
{
    for (const float glide : { 0.0f, 0.0005f })
    {
        EngineParams p = plainParams();
        p.glide = glide;
        VoiceRig rig (44100.0, p);
        VoiceStart s = noteStart (72);
        s.glideFrom = 60.0f;
        rig.start (s);
        // Both settings jump straight to the target note at start, so there is no first sample at
        // the old pitch.
        EXPECT_EQ (rig.voice.getPitch(), 72.0f);
    }
}

// Pitch deviation in semitones per cycle: (time in seconds, deviation).
std::vector<std::pair<double, double>> pitchTrack (const std::vector<float>& x, double rate, double reference)
{
    // Each adjacent pair of rising zero crossings is one cycle. Its period gives the frequency,
    // and the time stamp is the later crossing. For example, a period of 100.227 samples at 44.1
    // kHz is 440 Hz, a deviation of 0 from the 440 Hz reference.
    std::vector<std::pair<double, double>> track;
    const auto t = risingCrossings (x, 0, x.size());
    for (size_t i = 1; i < t.size(); ++i)
        track.emplace_back (t[i] / rate, semitonesBetween (rate / (t[i] - t[i - 1]), reference));
    return track;
}

// Gives the lowest and highest deviation of cycles whose time falls in [from, to). If no cycle
// falls in the window, the starting values 1e9 and -1e9 come back unchanged, which fails any of
// the callers' bounds.
std::pair<double, double> deviationRange (const std::vector<std::pair<double, double>>& track, double from, double to)
{
    double lo = 1.0e9, hi = -1.0e9;
    for (const auto& [time, st] : track)
        if (time >= from && time < to)
        {
            lo = std::min (lo, st);
            hi = std::max (hi, st);
        }
    return { lo, hi };
}

TEST (VoicePitch, VibratoWaitsForItsDelayAndFadesIn)
{
    EngineParams p = plainParams();
    // LFO 1 is set to wave 0 at 5 Hz with a depth of 1 semitone, a 0.2 s delay and a 0.2 s fade,
    // so full depth begins at 0.4 s.
    p.l1Wave = 0;
    p.l1RateHz = 5.0f;
    p.l1Pitch = 1.0f;
    p.l1Delay = 0.2f;
    p.l1Fade = 0.2f;
    VoiceRig rig (44100.0, p);
    rig.start (69);
    rig.render (rig.seconds (1.2));
    const auto track = pitchTrack (rig.left, 44100.0, 440.0);

    // The window starts at 0.01 s to skip the first cycle measured from the note start; up to the
    // delay the pitch must stay within 0.005 semitones.
    const auto [quietLo, quietHi] = deviationRange (track, 0.01, 0.2);
    EXPECT_LT (std::max (-quietLo, quietHi), 0.005);

    // Halfway through the fade the depth is at most half.
    const auto [fadeLo, fadeHi] = deviationRange (track, 0.2, 0.3);
    EXPECT_LT (std::max (-fadeLo, fadeHi), 0.55);

    // The window starts at 0.45 s, after the fade has ended at 0.4 s, and runs to the end. The
    // full swing must reach ±1 semitone.
    const auto [fullLo, fullHi] = deviationRange (track, 0.45, 1.2);
    EXPECT_NEAR (fullHi, 1.0, 0.03);
    EXPECT_NEAR (fullLo, -1.0, 0.03);
}

TEST (VoicePitch, WheelVibratoIgnoresTheDelay)
{
    EngineParams p = plainParams();
    p.l1RateHz = 5.0f;
    // The direct depth is 0, so any vibrato can only come from the wheel path: "l1Wheel" 0.5 times
    // a wheel of 1.0 gives ±0.5 semitone.
    p.l1Pitch = 0.0f;
    p.l1Delay = 1.0f;
    p.l1Wheel = 0.5f;
    VoiceRig rig (44100.0, p);
    rig.modAmount = 1.0f;
    rig.start (69);
    rig.render (rig.seconds (0.5));
    const auto track = pitchTrack (rig.left, 44100.0, 440.0);
    // The window starts at 0.01 s, well inside the 1 s delay, yet full wheel depth is expected.
    const auto [lo, hi] = deviationRange (track, 0.01, 0.5);
    EXPECT_NEAR (hi, 0.5, 0.02);
    EXPECT_NEAR (lo, -0.5, 0.02);
}

TEST (VoicePitch, SampleAndHoldTakesAFreshValueEveryCycle)
{
    EngineParams p = plainParams();
    // Wave 5 is treated here as sample-and-hold, read back through "getVibratoHeld" one sample at
    // a time.
    p.l1Wave = 5;
    p.l1RateHz = 5.0f;
    VoiceRig rig (44100.0, p);
    rig.start (69);
    int changes = 0;
    float last = rig.voice.getVibratoHeld();
    for (int i = 0; i < rig.seconds (1.1); ++i)
    {
        rig.render (1);
        if (rig.voice.getVibratoHeld() != last)
            ++changes;
        last = rig.voice.getVibratoHeld();
    }
    // At 5 Hz, 1.1 s holds five cycle ends (0.2, 0.4 … 1.0 s), so exactly five changes are
    // expected.
    EXPECT_EQ (changes, 5);
}

TEST (VoicePitch, AnalogAndSubOscillatorsFollowTheirRatios)
{
    struct Case
    {
        const char* name;
        int anWave;
        float anLevel;
        float analogRatio;
        int subWave;
        float subLevel;
        double expectedHz;
    };
    // With the wavetable level at 0, only the analog or sub oscillator is heard. Note 57 is 220
    // Hz; a sub of -1 halves that and a sub of -2 quarters it. The last row shows the sub is tied
    // to "analogRatio" even while the analog oscillator is silent.
    const std::vector<Case> cases {
        { "sine", 3, 0.5f, 1.0f, 0, 0.0f, 220.0 },
        { "sine an octave up", 3, 0.5f, 2.0f, 0, 0.0f, 440.0 },
        { "saw", 0, 0.5f, 1.0f, 0, 0.0f, 220.0 },
        { "triangle", 2, 0.5f, 1.0f, 0, 0.0f, 220.0 },
        { "sub sine -1", 0, 0.0f, 1.0f, 2, 0.5f, 110.0 },
        { "sub square -1", 0, 0.0f, 1.0f, 0, 0.5f, 110.0 },
        { "sub square -2", 0, 0.0f, 1.0f, 1, 0.5f, 55.0 },
        { "sub square -1 follows the analog ratio", 0, 0.0f, 2.0f, 0, 0.5f, 220.0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        EngineParams p = plainParams();
        p.waLevel = 0.0f;
        p.anWave = c.anWave;
        p.anLevel = c.anLevel;
        p.analogRatio = c.analogRatio;
        p.subWave = c.subWave;
        p.subLevel = c.subLevel;
        for (const bool hybrid : { false, true })
        {
            setEngine (p, hybrid);
            VoiceRig rig (44100.0, p);
            rig.start (57);
            rig.render (rig.seconds (1.1));
            // The tolerance is relative, 0.02%: for example, ±0.044 Hz at 220 Hz.
            EXPECT_NEAR (measureFrequency (rig.left, 44100.0, (size_t) rig.seconds (0.1), rig.left.size()), c.expectedHz,
                         c.expectedHz * 2.0e-4);
        }
    }
}

//==============================================================================
// The ROM index is folded by octaves into the pitched entries 16..2047. Folding
// only until the index is 0 or more lands on entries 0..15, which hold no pitch.
TEST (VoicePitch, HybridIncrementRisesMonotonicallyToTheLowestNotes)
{
    ASSERT_TRUE (romTablesReady());
    uint32_t previous = 0;
    // n counts sixteenths of a semitone from -140 to +60 semitones around A4; this is the ROM's
    // own step size, so every entry boundary is visited.
    for (int n = -16 * 140; n <= 16 * 60; ++n)
    {
        const uint32_t inc = voiceosc::romIncrement ((float) n / 16.0f, 1.0f);
        ASSERT_GE (inc, previous) << "at " << n / 16.0 << " semitones from A4";
        previous = inc;
    }
    // One octave down halves the increment, to within the ROM's rounding.
    for (int n = -16 * 140; n <= 16 * 40; n += 37)
    {
        const double ratio = (double) voiceosc::romIncrement ((float) (n + 192) / 16.0f, 1.0f)
                             / (double) voiceosc::romIncrement ((float) n / 16.0f, 1.0f);
        EXPECT_NEAR (ratio, 2.0, 0.03) << "at " << n / 16.0 << " semitones from A4";
    }
}

TEST (VoicePitch, HybridLowestNoteSoundsBelowOneHertz)
{
    ASSERT_TRUE (romTablesReady());
    // Note 0 with "waOct" -3 and "waSemi" -3: 108 semitones below A4, ROM index
    // -189, which folds to entry 195 at a quarter of its rate: about 0.86 Hz.
    EngineParams p = plainParams();
    setEngine (p, true);
    // 2^(-3 - 3/12) is the ratio for three octaves and three semitones down.
    p.ratioA = std::pow (2.0f, -3.0f - 3.0f / 12.0f);
    // The lower cutoff is needed here so the signal can be measured, not for the pitch itself.
    p.fltCutoff = 2000.0f;
    VoiceRig rig (44100.0, p);
    rig.start (0);
    rig.render (rig.seconds (5.0));
    // The first fold takes -189 up to 3, which is among the unpitched entries 0..15, so a second
    // fold is what reaches 195.
    const double expected = romHz (195, 0.25);
    EXPECT_LT (expected, 1.0);
    EXPECT_NEAR (measureFrequency (rig.left, 44100.0, 0, rig.left.size()), expected, expected * 0.01);
}

TEST (VoicePitch, CleanPhaseStaysInRangeAboveOneCyclePerSample)
{
    // Note 127 three octaves up asks for more than two cycles per sample.
    for (const int mode : { 0, 1, 2, 3 })
    {
        SCOPED_TRACE ("wave mode " + std::to_string (mode));
        EngineParams p = plainParams();
        p.wtMode = mode;
        // Note 127 is about 12544 Hz; times 8 that is about 100 kHz, which is about 2.3 cycles per
        // sample at 44.1 kHz. Both A and B run this fast in each wave mode.
        p.ratioA = 8.0f;
        p.tableB = &sineTable();
        p.wbLevel = 0.5f;
        p.ratioB = 8.0f;
        p.wbFlip = true;
        VoiceRig rig (44100.0, p);
        rig.start (127);
        // The phase range is checked after every 256-sample block, over 51 200 samples in all.
        for (int block = 0; block < 200; ++block)
        {
            rig.render (256);
            ASSERT_GE (rig.voice.getPhaseA(), 0.0);
            ASSERT_LT (rig.voice.getPhaseA(), 1.0);
            ASSERT_GE (rig.voice.getPhaseB(), 0.0);
            ASSERT_LT (rig.voice.getPhaseB(), 1.0);
        }
        for (const float v : rig.left)
            ASSERT_TRUE (isCleanSample (v));
    }
}
} // namespace
} // namespace t617
