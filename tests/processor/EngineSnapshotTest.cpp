// The per-block parameter snapshot: every field follows its parameter, tables
// and divisions are looked up and clamped, the tempo comes from the host (or
// 120), and the "T617" section gets its waves, pitches and filter bytes.
#include "ProcessorTestRig.h"
#include "tests/processor/ProcessorTestAccess.h"

#include "engine/RomTables.h"
#include "processor/TempoDivisions.h"

#include <algorithm>
#include <cmath>

namespace
{
using namespace t617::test;
using t617::EngineParams;

//==============================================================================
// Every plain float field is the parameter's value as set; every choice the
// nearest integer; every switch "above 0.5". A field wired to the wrong
// parameter shows up here.
struct FloatField
{
    const char* id;
    float value;
    // A pointer to a float member, so one loop can read every field it names from the same
    // snapshot.
    float EngineParams::*field;
};

TEST (EngineSnapshot, floatFieldsCarryTheirParameters)
{
    // All values are set on one processor before a single snapshot and are distinct from each
    // other, so a field that read another row's parameter would show the wrong number. l1Rate and
    // l2Rate land in the Hz fields because synchronisation is left at its default.
    const FloatField cases[] = {
        { "waPos", 0.37f, &EngineParams::waPos },           { "waLevel", 0.61f, &EngineParams::waLevel },
        { "waEnvPos", -0.4f, &EngineParams::waEnvPos },     { "waLfoPos", 0.3f, &EngineParams::waLfoPos },
        { "wbPos", 0.83f, &EngineParams::wbPos },           { "wbLevel", 0.44f, &EngineParams::wbLevel },
        { "wbEnvPos", 0.2f, &EngineParams::wbEnvPos },      { "wbLfoPos", -0.7f, &EngineParams::wbLfoPos },
        { "anPW", 0.21f, &EngineParams::anPW },             { "anPwm", 0.66f, &EngineParams::anPwm },
        { "anLevel", 0.5f, &EngineParams::anLevel },        { "modPitch", -12.5f, &EngineParams::modPitch },
        { "bassBoost", 0.75f, &EngineParams::bassBoost },   { "pitchWheel", -0.25f, &EngineParams::pitchWheel },
        { "modWheel", 0.9f, &EngineParams::modWheel },      { "mwCut", -0.6f, &EngineParams::mwCut },
        { "subLevel", 0.33f, &EngineParams::subLevel },     { "noiseLevel", 0.12f, &EngineParams::noiseLevel },
        { "drift", 0.8f, &EngineParams::drift },            { "fltCutoff", 1234.5f, &EngineParams::fltCutoff },
        { "fltReso", 0.71f, &EngineParams::fltReso },       { "fltDrive", 0.42f, &EngineParams::fltDrive },
        { "fltEnv", -0.55f, &EngineParams::fltEnv },        { "fltKey", 0.15f, &EngineParams::fltKey },
        { "fltVel", 0.95f, &EngineParams::fltVel },         { "fltLfo", 0.35f, &EngineParams::fltLfo },
        { "ampVel", 0.05f, &EngineParams::ampVel },         { "l1Delay", 1.5f, &EngineParams::l1Delay },
        { "l1Fade", 2.5f, &EngineParams::l1Fade },          { "l1Pitch", 3.25f, &EngineParams::l1Pitch },
        { "l1Cut", -0.9f, &EngineParams::l1Cut },           { "l1Amp", 0.45f, &EngineParams::l1Amp },
        { "l1Wheel", 1.75f, &EngineParams::l1Wheel },       { "glide", 0.8f, &EngineParams::glide },
        { "stackDetune", 37.0f, &EngineParams::stackDetune }, { "stackSpread", 0.1f, &EngineParams::stackSpread },
        { "l1Rate", 7.25f, &EngineParams::l1RateHz },       { "l2Rate", 3.5f, &EngineParams::l2RateHz },
    };

    T617Processor processor;
    for (const auto& c : cases)
        setRaw (processor, c.id, c.value);

    const auto s = takeSnapshot (processor);
    for (const auto& c : cases)
        EXPECT_EQ (s.params.*(c.field), c.value) << c.id;
}

TEST (EngineSnapshot, envelopeTimesFillTheirArraysInOrder)
{
    T617Processor processor;
    const char* ids[3][4] = { { "ampA", "ampD", "ampS", "ampR" },
                              { "fltA", "fltD", "fltS", "fltR" },
                              { "modA", "modD", "modS", "modR" } };
    // The twelve parameters get 0.06, 0.11, 0.16 and so on. The same chain of additions is
    // repeated below, so the expected values match exactly.
    float value = 0.01f;
    for (auto& row : ids)
        for (auto* id : row)
            setRaw (processor, id, value += 0.05f);

    const auto s = takeSnapshot (processor);
    const float* arrays[3] = { s.params.ampAdsr, s.params.filterAdsr, s.params.modAdsr };
    value = 0.01f;
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ (arrays[r][i], value += 0.05f) << ids[r][i];
}

struct IntField
{
    const char* id;
    float value;
    int EngineParams::*field;
    int expected;
};

TEST (EngineSnapshot, choicesAndIntegersTakeTheNearestIntegerWithHalvesToEven)
{
    // Rounding takes halves to even: 2.5 gives 2, 1.5 gives 2 and 0.5 gives 0. Other values round
    // to the nearest, so 4.4 gives 4 and 3.6 gives 4.
    const IntField cases[] = {
        { "wtMode", 3.0f, &EngineParams::wtMode, 3 },          { "anWave", 2.5f, &EngineParams::anWave, 2 },
        { "anHpf", 2.5f, &EngineParams::anHpf, 2 },            { "subWave", 1.5f, &EngineParams::subWave, 2 },
        { "fltType", 4.4f, &EngineParams::fltType, 4 },        { "l1Wave", 5.0f, &EngineParams::l1Wave, 5 },
        { "l2Wave", 0.5f, &EngineParams::l2Wave, 0 },          { "voiceMode", 3.6f, &EngineParams::voiceMode, 4 },
        { "stackInterval", 7.0f, &EngineParams::stackInterval, 7 }, { "bendRange", 12.0f, &EngineParams::bendRange, 12 },
        { "engine", 1.0f, &EngineParams::engine, 1 },
    };

    T617Processor processor;
    for (const auto& c : cases)
        setRaw (processor, c.id, c.value);

    const auto s = takeSnapshot (processor);
    for (const auto& c : cases)
        EXPECT_EQ (s.params.*(c.field), c.expected) << c.id << " = " << c.value;
}

struct SwitchCase
{
    const char* id;
    float value;
    bool EngineParams::*field;
    bool expected;
};

TEST (EngineSnapshot, switchesAreOnAboveOneHalfAndChoicesMapToFlags)
{
    // A switch is on only above 0.5: 0.5 is off and 0.51 is on. hybrid comes from engine, being
    // false at 1 and, as checked after the loop, true at 0.
    const SwitchCase cases[] = {
        { "waRev", 1.0f, &EngineParams::waRev, true },          { "waFlip", 0.5f, &EngineParams::waFlip, false },
        { "waInv", 0.51f, &EngineParams::waInv, true },         { "wbRev", 0.0f, &EngineParams::wbRev, false },
        { "wbFlip", 1.0f, &EngineParams::wbFlip, true },        { "wbInv", 1.0f, &EngineParams::wbInv, true },
        { "fltAnalog", 0.0f, &EngineParams::fltAnalog, false }, { "legato", 0.0f, &EngineParams::legato, false },
        { "keySync", 0.0f, &EngineParams::keySync, false },     { "l2Sync", 1.0f, &EngineParams::l2Sync, true },
        { "anRoute", 1.0f, &EngineParams::anRouteDirect, true }, { "anPwmSrc", 1.0f, &EngineParams::anPwmFromEnv, true },
        { "engine", 1.0f, &EngineParams::hybrid, false },
    };

    T617Processor processor;
    for (const auto& c : cases)
        setRaw (processor, c.id, c.value);

    const auto s = takeSnapshot (processor);
    for (const auto& c : cases)
        EXPECT_EQ (s.params.*(c.field), c.expected) << c.id << " = " << c.value;

    setRaw (processor, "engine", 0.0f);
    EXPECT_TRUE (takeSnapshot (processor).params.hybrid);
}

//==============================================================================
TEST (EngineSnapshot, pitchRatiosCombineOctaveSemitoneAndCents)
{
    struct Case
    {
        float oct, semi, fine;
        float ratio;
    };
    // The ratio is 2^(oct + semi/12 + cents/1200). One octave down twelve semitones gives 1, +100
    // cents gives 2^(1/12), and -3 octaves gives 0.125.
    const Case cases[] = {
        { 1.0f, -12.0f, 0.0f, 1.0f },
        { 0.0f, 0.0f, 100.0f, std::exp2 (1.0f / 12.0f) },
        { -3.0f, 0.0f, 0.0f, 0.125f },
        { 2.0f, 7.0f, -50.0f, std::exp2 (2.0f + 7.0f / 12.0f - 50.0f / 1200.0f) },
    };

    T617Processor processor;
    for (const auto& c : cases)
    {
        for (const char* osc : { "wa", "wb", "an" })
        {
            setRaw (processor, (juce::String (osc) + "Oct").toRawUTF8(), c.oct);
            setRaw (processor, (juce::String (osc) + "Semi").toRawUTF8(), c.semi);
            setRaw (processor, (juce::String (osc) + "Fine").toRawUTF8(), c.fine);
        }
        const auto s = takeSnapshot (processor);
        EXPECT_NEAR (s.params.ratioA, c.ratio, c.ratio * 1.0e-6f) << c.oct << " " << c.semi << " " << c.fine;
        EXPECT_NEAR (s.params.ratioB, c.ratio, c.ratio * 1.0e-6f);
        EXPECT_NEAR (s.params.analogRatio, c.ratio, c.ratio * 1.0e-6f);
    }
}

TEST (EngineSnapshot, tableIndicesSelectFactoryTablesOrTheUserTable)
{
    T617Processor processor;
    // Indices 0 to 47 pick factory tables, and 48 picks the published user table. 47.5 rounds to
    // 48, while 2.5 rounds to 2.
    const auto& factory = T617ProcessorTestAccess::factoryTables (processor)->tables;

    struct Case
    {
        float value;
        const t617::Wavetable* expected;
    };
    const Case cases[] = {
        { 0.0f, factory[0].get() },
        { 5.0f, factory[5].get() },
        { 47.0f, factory[47].get() },
        { 47.5f, processor.getPublishedUserTable() }, // halves to even: 48
        { 48.0f, processor.getPublishedUserTable() },
        { 2.5f, factory[2].get() },
    };

    for (const auto& c : cases)
    {
        setRaw (processor, "waTable", c.value);
        setRaw (processor, "wbTable", c.value);
        const auto s = takeSnapshot (processor);
        EXPECT_EQ (s.params.tableA, c.expected) << c.value;
        EXPECT_EQ (s.params.tableB, c.expected) << c.value;
    }
}

//==============================================================================
TEST (EngineSnapshot, withoutAPlayHeadTheTransportIs120BpmStopped)
{
    T617Processor processor;
    setRaw (processor, "l1Sync", 1.0f);
    // With no play head the tempo is 120 bpm, or 2 beats per second. A "1/16" lasts a quarter
    // beat, so the synchronised LFO 1 runs at 2/0.25 = 8 Hz.
    setRaw (processor, "l1Div", 13.0f); // "1/16"

    const auto s = takeSnapshot (processor);
    EXPECT_EQ (s.transport.bpm, 120.0);
    EXPECT_EQ (s.transport.ppqPosition, 0.0);
    EXPECT_FALSE (s.transport.isPlaying);
    EXPECT_FLOAT_EQ (s.params.l1RateHz, 8.0f);

    FakePlayHead silent;
    // A play head that reports no position counts the same as having none.
    silent.reportsPosition = false;
    processor.setPlayHead (&silent);
    const auto t = takeSnapshot (processor);
    EXPECT_EQ (t.transport.bpm, 120.0);
    EXPECT_FALSE (t.transport.isPlaying);
    // host is declared after processor and is destroyed first, so the processor's pointer to it is
    // cleared before that happens.
    processor.setPlayHead (nullptr);
}

TEST (EngineSnapshot, takesTheHostsTempoPositionAndPlayState)
{
    T617Processor processor;
    FakePlayHead host;
    host.bpm = 90.0;
    host.ppq = 17.25;
    host.playing = true;
    processor.setPlayHead (&host);

    const auto s = takeSnapshot (processor);
    EXPECT_EQ (s.transport.bpm, 90.0);
    EXPECT_EQ (s.transport.ppqPosition, 17.25);
    EXPECT_TRUE (s.transport.isPlaying);

    // Without a tempo, the position is still taken while the tempo falls back to 120.
    host.bpm.reset(); // a position without a tempo
    const auto t = takeSnapshot (processor);
    EXPECT_EQ (t.transport.bpm, 120.0);
    EXPECT_EQ (t.transport.ppqPosition, 17.25);
    processor.setPlayHead (nullptr);
}

TEST (EngineSnapshot, aTempoThatIsNotAPositiveNumberCountsAs120)
{
    T617Processor processor;
    FakePlayHead host;
    processor.setPlayHead (&host);
    setRaw (processor, "l2Sync", 1.0f);
    setRaw (processor, "l2Div", 7.0f); // "1/4"

    // At the fallback of 120 bpm, the "1/4" row (one beat) gives 2 Hz for every bad tempo.
    for (double bad : { 0.0, -90.0, std::nan (""), std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity() })
    {
        host.bpm = bad;
        host.ppq = std::nan ("");
        const auto s = takeSnapshot (processor);
        EXPECT_EQ (s.transport.bpm, 120.0) << bad;
        EXPECT_EQ (s.transport.ppqPosition, 0.0) << "a position that is not a number counts as 0";
        EXPECT_FLOAT_EQ (s.params.l2RateHz, 2.0f) << bad;
    }
    processor.setPlayHead (nullptr);
}

TEST (EngineSnapshot, synchronisedRatesFollowTheDivisionRows)
{
    T617Processor processor;
    FakePlayHead host;
    host.bpm = 90.0;
    processor.setPlayHead (&host);
    setRaw (processor, "l1Sync", 1.0f);
    setRaw (processor, "l2Sync", 1.0f);
    setRaw (processor, "l2Rate", 3.0f);

    const auto& rows = t617::getSyncDivisions();
    struct Case
    {
        float value;
        size_t row;
    };
    // 12.5 rounds to row 12, -2 clamps to row 0 and 40 clamps to row 17. The rate is bpm/60/beats,
    // so the one-beat row 7 gives 1.5 Hz at 90 bpm.
    const Case cases[] = { { 0.0f, 0 }, { 7.0f, 7 }, { 13.0f, 13 }, { 17.0f, 17 }, { 12.5f, 12 }, { -2.0f, 0 },
                           { 40.0f, 17 } };
    for (const auto& c : cases)
    {
        setRaw (processor, "l1Div", c.value);
        setRaw (processor, "l2Div", c.value);
        const auto s = takeSnapshot (processor);
        const double beats = rows[c.row].beats;
        EXPECT_EQ (s.params.l2Beats, beats) << c.value;
        EXPECT_EQ (s.params.l1RateHz, (float) (90.0 / 60.0 / beats)) << c.value;
        EXPECT_EQ (s.params.l2RateHz, (float) (90.0 / 60.0 / beats)) << c.value;
        // The engine is at its default here rather than 2, so the rom section keeps its initial
        // l2Rate.
        EXPECT_EQ (s.params.rom.l2Rate, 0.5f) << "the T617 section stays at its initial values";
    }

    setRaw (processor, "l2Sync", 0.0f);
    setRaw (processor, "l2Div", 10.0f);
    const auto free = takeSnapshot (processor);
    EXPECT_EQ (free.params.l2RateHz, 3.0f);
    // Row 10 lasts 0.5 beats, and l2Beats is filled from the division even while the free rate is
    // used.
    EXPECT_EQ (free.params.l2Beats, 0.5) << "the division's length is given even when not synchronised";
    processor.setPlayHead (nullptr);
}

//==============================================================================
// The "T617" section.
std::array<int16_t, 512> romWave (int w)
{
    // This fills a zero-initialised array with the given ROM wave's 512 samples, for comparison
    // with the snapshot's buffers.
    std::array<int16_t, 512> out {};
    t617::getRomWave (w, out.data());
    return out;
}

std::array<int16_t, 512> reversed (std::array<int16_t, 512> a)
{
    std::reverse (a.begin(), a.end());
    return a;
}

std::array<int16_t, 512> negated (std::array<int16_t, 512> a)
{
    for (auto& s : a)
        s = (int16_t) -s;
    return a;
}

TEST (EngineSnapshot, romSectionStaysAtItsInitialValuesOutsideTheT617Engine)
{
    T617Processor processor;
    for (float engine : { 0.0f, 1.0f })
    {
        setRaw (processor, "engine", engine);
        const auto rom = takeSnapshot (processor).params.rom;
        // A default-constructed record serves as the reference for the initial values, which the
        // snapshot must leave as they are in engines 0 and 1.
        const t617::RomEngineParams initial;
        EXPECT_EQ (rom.tune, -5);
        EXPECT_EQ (rom.unisonRatio, 1.008);
        EXPECT_EQ (rom.waveA, nullptr);
        EXPECT_EQ (rom.filterSustain, initial.filterSustain);
        EXPECT_EQ (rom.levelA, initial.levelA);
    }
}

TEST (EngineSnapshot, romWaveAPicksTheRomWaveOfThePosition)
{
    struct Case
    {
        float pos;
        bool rev, flip, inv;
        int wave;
    };
    // Table 0 gives ROM waves 0 to 7 by nearest(pos*7). So 0.5 gives 3.5, which goes to 4, and 0.3
    // gives 2.1, which goes to 2. rev uses 1-pos, so reversed 0.5 is still wave 4 and reversed 1.0
    // is wave 0. Flip reverses the samples and inv negates them, and both can apply at once.
    const Case cases[] = {
        { 0.5f, false, false, false, 4 }, // nearest(3.5) goes to the even neighbour
        { 0.5f, true, false, false, 4 },
        { 0.0f, false, false, false, 0 },
        { 1.0f, false, false, false, 7 },
        { 1.0f, true, false, false, 0 },
        { 0.3f, false, true, false, 2 },
        { 0.3f, false, false, true, 2 },
        { 0.3f, false, true, true, 2 },
    };

    T617Processor processor;
    setRaw (processor, "engine", 2.0f);
    setRaw (processor, "waTable", 0.0f);

    for (const auto& c : cases)
    {
        setRaw (processor, "waPos", c.pos);
        setRaw (processor, "waRev", c.rev ? 1.0f : 0.0f);
        setRaw (processor, "waFlip", c.flip ? 1.0f : 0.0f);
        setRaw (processor, "waInv", c.inv ? 1.0f : 0.0f);

        const auto s = takeSnapshot (processor);
        // waveA points into the processor's own buffer, which is refilled on each snapshot.
        ASSERT_EQ (s.params.rom.waveA, T617ProcessorTestAccess::romWaveBufferA (processor).data());

        auto expected = romWave (c.wave);
        if (c.flip)
            expected = reversed (expected);
        if (c.inv)
            expected = negated (expected);
        EXPECT_EQ (T617ProcessorTestAccess::romWaveBufferA (processor), expected) << "pos " << c.pos << " rev " << c.rev << " flip " << c.flip
                                                       << " inv " << c.inv;
    }
}

TEST (EngineSnapshot, romWaveOfAnyOtherTableIsItsFramesReducedCopyAtTenBits)
{
    T617Processor processor;
    setRaw (processor, "engine", 2.0f);
    setRaw (processor, "wbLevel", 0.4f);

    struct Case
    {
        float table, pos;
        bool rev;
    };
    const Case cases[] = { { 5.0f, 0.0f, false }, { 5.0f, 0.5f, false }, { 5.0f, 0.51f, true },
                           { 20.0f, 1.0f, false }, { 47.0f, 0.77f, false }, { 48.0f, 0.0f, false } };

    for (const auto& c : cases)
    {
        setRaw (processor, "waTable", c.table);
        setRaw (processor, "wbTable", c.table);
        setRaw (processor, "waPos", c.pos);
        setRaw (processor, "wbPos", c.pos);
        setRaw (processor, "waRev", c.rev ? 1.0f : 0.0f);
        setRaw (processor, "wbRev", c.rev ? 1.0f : 0.0f);

        const auto s = takeSnapshot (processor);
        const auto* table = s.params.tableA;
        const float p = c.rev ? 1.0f - c.pos : c.pos;
        // The expected frame is nearest((numFrames-1)*p), clamped to the table. For the reversed
        // case p is 1-0.51 = 0.49.
        const int frame = juce::jlimit (0, table->numFrames - 1, juce::roundToInt ((float) (table->numFrames - 1) * p));
        const float* wave = table->frame512Data (frame);

        for (int i = 0; i < 512; ++i)
        {
            // Each float sample is scaled by 1023 and rounded, giving the ten-bit range of -1023
            // to 1023.
            ASSERT_EQ (T617ProcessorTestAccess::romWaveBufferA (processor)[(size_t) i], juce::roundToInt (wave[i] * 1023.0f))
                << "table " << c.table << " sample " << i;
            // Wave B uses the same table, position and rev here, and wbLevel is non-zero, so its
            // buffer must equal A's.
            ASSERT_EQ (T617ProcessorTestAccess::romWaveBufferB (processor)[(size_t) i], T617ProcessorTestAccess::romWaveBufferA (processor)[(size_t) i]);
        }
        EXPECT_EQ (s.params.rom.waveB, T617ProcessorTestAccess::romWaveBufferB (processor).data());
    }
}

TEST (EngineSnapshot, silentWaveBLeavesItsBufferAsItWas)
{
    T617Processor processor;
    setRaw (processor, "engine", 2.0f);
    setRaw (processor, "wbTable", 0.0f);
    setRaw (processor, "wbPos", 1.0f);
    setRaw (processor, "wbLevel", 0.5f);
    ASSERT_NE (takeSnapshot (processor).params.rom.waveB, nullptr);
    const auto made = T617ProcessorTestAccess::romWaveBufferB (processor);
    // Position 1.0 on table 0 is ROM wave 7, which makes a buffer content that can be recognised
    // afterwards.
    EXPECT_EQ (made, romWave (7));

    setRaw (processor, "wbLevel", 0.0f);
    setRaw (processor, "wbPos", 0.0f);
    const auto s = takeSnapshot (processor);
    EXPECT_EQ (s.params.rom.waveB, nullptr);
    EXPECT_EQ (s.params.rom.levelB, 0.0f);
    // At level 0, waveB is null and the buffer still holds wave 7, even though the position now
    // points to wave 0.
    EXPECT_EQ (T617ProcessorTestAccess::romWaveBufferB (processor), made);
}

TEST (EngineSnapshot, romPitchesAndLevels)
{
    struct Case
    {
        float oct, semi, fine;
        int pitch;
    };
    // The cases fit one pitch step per 6.25 cents, rounded with halves to even. Octave 1, semitone
    // 2 and 50 cents make 1450 cents, which is 232 steps, and -4900 cents is -784 steps. 9.375
    // cents is 1.5 steps, which goes to 2, while 3.125 cents is 0.5 steps, which goes to 0.
    const Case cases[] = {
        { 0.0f, 0.0f, 0.0f, 0 },      { 1.0f, 2.0f, 50.0f, 232 },  { 0.0f, 0.0f, 3.125f, 0 },
        { 0.0f, 0.0f, 9.375f, 2 },    { -3.0f, -12.0f, -100.0f, -784 }, { 0.0f, 0.0f, -3.125f, 0 },
    };

    T617Processor processor;
    setRaw (processor, "engine", 2.0f);
    for (const auto& c : cases)
    {
        setRaw (processor, "waOct", c.oct);
        setRaw (processor, "waSemi", c.semi);
        setRaw (processor, "waFine", c.fine);
        setRaw (processor, "wbOct", c.oct);
        setRaw (processor, "wbSemi", c.semi);
        setRaw (processor, "wbFine", c.fine);
        const auto rom = takeSnapshot (processor).params.rom;
        EXPECT_EQ (rom.pitchA, c.pitch) << c.oct << " " << c.semi << " " << c.fine;
        EXPECT_EQ (rom.pitchB, c.pitch);
    }

    setRaw (processor, "waLevel", 0.4f);
    setRaw (processor, "wbLevel", 1.0f);
    setRaw (processor, "anOct", -1.0f);
    setRaw (processor, "anSemi", 7.0f);
    setRaw (processor, "anFine", 10.0f);
    setRaw (processor, "hwTune", 12.0f);
    const auto rom = takeSnapshot (processor).params.rom;
    // Levels are divided by 0.8, so 1.0 becomes 1.25. The analogue ratio adds -1 octave and +7
    // semitones (-5 semitones) to 10 cents. hwTune is copied to tune unchanged.
    EXPECT_EQ (rom.levelA, 0.4f / 0.8f);
    EXPECT_EQ (rom.levelB, 1.0f / 0.8f);
    EXPECT_DOUBLE_EQ (rom.analogRatio, std::exp2 (-5.0 / 12.0 + (double) 10.0f / 1200.0));
    EXPECT_EQ (rom.tune, 12);
}

TEST (EngineSnapshot, romSectionCopiesTheVoiceSettings)
{
    T617Processor processor;
    setRaw (processor, "engine", 2.0f);
    setRaw (processor, "anLevel", 0.3f);
    setRaw (processor, "subLevel", 0.4f);
    setRaw (processor, "noiseLevel", 0.2f);
    setRaw (processor, "anWave", 4.0f);
    setRaw (processor, "subWave", 2.0f);
    setRaw (processor, "anPW", 0.3f);
    setRaw (processor, "anPwm", 0.6f);
    setRaw (processor, "anPwmSrc", 1.0f);
    setRaw (processor, "anRoute", 1.0f);
    setRaw (processor, "drift", 0.7f);
    setRaw (processor, "l2Rate", 2.5f);
    setRaw (processor, "l2Sync", 1.0f);
    setRaw (processor, "l1Wave", 3.0f);
    setRaw (processor, "l1Rate", 6.5f);
    setRaw (processor, "l1Pitch", 0.7f);
    setRaw (processor, "l1Amp", 0.25f);
    setRaw (processor, "ampA", 0.02f);
    setRaw (processor, "ampD", 0.7f);
    setRaw (processor, "ampS", 0.6f);
    setRaw (processor, "ampR", 1.2f);
    setRaw (processor, "ampVel", 0.9f);
    setRaw (processor, "bassBoost", 0.5f);
    setRaw (processor, "fltAnalog", 0.0f);

    const auto s = takeSnapshot (processor);
    const auto& rom = s.params.rom;
    EXPECT_EQ (rom.anLevel, 0.3f);
    EXPECT_EQ (rom.subLevel, 0.4f);
    EXPECT_EQ (rom.noiseLevel, 0.2f);
    EXPECT_EQ (rom.anWave, 4);
    EXPECT_EQ (rom.subWave, 2);
    EXPECT_EQ (rom.anPW, 0.3f);
    EXPECT_EQ (rom.anPwm, 0.6f);
    EXPECT_TRUE (rom.anPwmFromEnv);
    EXPECT_TRUE (rom.anRouteDirect);
    EXPECT_EQ (rom.drift, 0.7f);
    EXPECT_EQ (rom.l2Rate, 2.5f) << "the tempo synchronisation does not apply to the T617 PWM LFO";
    EXPECT_EQ (rom.l1Wave, 3);
    EXPECT_EQ (rom.l1RateHz, s.params.l1RateHz);
    EXPECT_EQ (rom.l1Delay, s.params.l1Delay);
    EXPECT_EQ (rom.l1Fade, s.params.l1Fade);
    EXPECT_EQ (rom.l1Pitch, 0.7f);
    EXPECT_EQ (rom.l1Amp, 0.25f);
    EXPECT_EQ (rom.ampA, 0.02f);
    EXPECT_EQ (rom.ampD, 0.7f);
    EXPECT_EQ (rom.ampS, 0.6f);
    EXPECT_EQ (rom.ampR, 1.2f);
    EXPECT_EQ (rom.ampVel, 0.9f);
    EXPECT_EQ (rom.bassBoost, 0.5f);
    EXPECT_FALSE (rom.analogFilter);
    // Bend and vibrato in the rom section stay 0 whatever the panel is set to.
    EXPECT_EQ (rom.bendSemitones, 0.0f);
    EXPECT_EQ (rom.vibratoDepth, 0.0f);
}

//==============================================================================
// The filter envelope bytes of the "Panel" setting.
struct PanelCase
{
    float cutoff, env, attack, sustain, reso, voiceMode;
    // These are the expected bytes for the rom section's filter fields and resonance, plus whether
    // unison is set.
    int start, end, step, sustainByte, resonance;
    bool unison;
};

TEST (EngineSnapshot, panelFilterBytesFollowTheFilterControls)
{
    const PanelCase cases[] = {
        // cutoff  env    A       S     reso   mode  start end step sus res unison
        { 12000.0f, 0.0f, 0.004f, 0.3f, 0.0f, 0.0f, 198, 198, 1, 198, 0, false },
        { 20.0f, 0.0f, 0.004f, 0.3f, 0.0f, 0.0f, 0, 0, 1, 0, 0, false },          // the map is negative there
        { 1000.0f, 0.5f, 0.01f, 0.3f, 0.0f, 0.0f, 21, 193, 39, 73, 0, false },
        { 1000.0f, -1.0f, 0.01f, 0.3f, 0.0f, 0.0f, 21, 21, 1, 21, 0, false },    // no envelope downwards
        { 1000.0f, 0.5f, 0.0005f, 0.3f, 0.0f, 0.0f, 21, 193, 255, 73, 0, false }, // short attack: at most 255
        { 500.0f, 0.5f, 0.004f, 0.5f, 0.0f, 0.0f, 4, 129, 71, 66, 0, false },     // 62.5 goes to 62, the even one
        { 1000.0f, 1.0f, 0.004f, 1.0f, 0.5f, 2.0f, 21, 244, 126, 244, 2, true },  // the top of the map; 1.5 to 2
        { 1000.0f, 0.0f, 0.004f, 1.0f, 1.0f / 6.0f, 4.0f, 21, 21, 1, 21, 0, true }, // 0.5 to 0
        { 1000.0f, 0.0f, 0.004f, 1.0f, 1.0f, 1.0f, 21, 21, 1, 21, 3, false },
    };

    T617Processor processor;
    setRaw (processor, "engine", 2.0f);
    // hwProg 0 selects the panel settings. stackDetune 28 gives a unison ratio of 1 + 28*0.008/14
    // = 1.016 in every case.
    setRaw (processor, "hwProg", 0.0f);
    setRaw (processor, "stackDetune", 28.0f);

    for (const auto& c : cases)
    {
        setRaw (processor, "fltCutoff", c.cutoff);
        setRaw (processor, "fltEnv", c.env);
        setRaw (processor, "fltA", c.attack);
        setRaw (processor, "fltS", c.sustain);
        setRaw (processor, "fltReso", c.reso);
        setRaw (processor, "voiceMode", c.voiceMode);

        const auto rom = takeSnapshot (processor).params.rom;
        SCOPED_TRACE (testing::Message() << "cutoff " << c.cutoff << " env " << c.env << " A " << c.attack);
        EXPECT_EQ (rom.filterStart, c.start);
        EXPECT_EQ (rom.filterEnd, c.end);
        EXPECT_EQ (rom.filterStep, c.step);
        EXPECT_EQ (rom.filterSustain, c.sustainByte);
        EXPECT_EQ (rom.filterFlags, 0);
        // The cases fit resonance = nearest(reso*3) with halves to even: 0.5 gives 1.5, which goes
        // to 2; 1/6 gives 0.5, which goes to 0; and 1 gives 3. unison is set for voice modes 2 and
        // 4 but not for 0 or 1.
        EXPECT_EQ (rom.resonance, c.resonance);
        EXPECT_EQ (rom.unison, c.unison);
        EXPECT_DOUBLE_EQ (rom.unisonRatio, 1.0 + 28.0 * 0.008 / 14.0);
    }
}

TEST (EngineSnapshot, romProgramsReplaceThePanelFilter)
{
    T617Processor processor;
    setRaw (processor, "engine", 2.0f);

    for (int program = 1; program <= 32; ++program)
    {
        // Programs 1 to 32 read ROM program number minus one.
        setRaw (processor, "hwProg", (float) program);
        const auto& r = *t617::getRomProgram (program - 1);

        for (float cutoff : { 200.0f, 15000.0f }) // the panel's filter controls play no part
        {
            setRaw (processor, "fltCutoff", cutoff);
            setRaw (processor, "fltReso", cutoff > 1000.0f ? 1.0f : 0.0f);
            setRaw (processor, "voiceMode", 4.0f);
            const auto rom = takeSnapshot (processor).params.rom;
            SCOPED_TRACE (testing::Message() << "program " << program);
            EXPECT_EQ (rom.filterStart, r.bytes[0]);
            EXPECT_EQ (rom.filterStep, r.bytes[1]);
            EXPECT_EQ (rom.filterEnd, r.bytes[2]);
            EXPECT_EQ (rom.filterSustain, r.bytes[6]);
            // Flags and resonance come from two-bit fields of byte 15, and unison is set when bit
            // 7 of that byte is clear.
            EXPECT_EQ (rom.filterFlags, (r.bytes[15] >> 3) & 3);
            EXPECT_EQ (rom.resonance, (r.bytes[15] >> 5) & 3);
            EXPECT_EQ (rom.unison, (r.bytes[15] & 0x80) == 0);
            // With a ROM program the unison ratio stays at 1.008 whatever stackDetune holds.
            EXPECT_EQ (rom.unisonRatio, 1.008);
        }
    }
}
} // namespace
