// The engine tests start from a hand-filled default record
// (tests/engine/DefaultParams.h), since they run without a processor. Here it is
// held against what the processor's snapshot really gives with every parameter
// at its default, field by field, so a changed default in the layout cannot
// leave the engine tests on a stale copy.
#include "ProcessorTestRig.h"

#include "tests/engine/DefaultParams.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace
{
using namespace t617::test;
using t617::EngineParams;
using t617::RomEngineParams;

// Switches, choices, counts and pointers exactly; a float parameter within the
// error its default picks up on the way through the parameter's normalised
// range (a few float ulps of the range's far end: "l2Rate" 0.4 of 0.01..20 comes
// back as 0.4000001), far below any real change of a default.
template <typename T>
bool sameValue (const T& a, const T& b)
{
    // Ints, bools, choices and pointers compare exactly; float values and float arrays pick the
    // overloads below.
    return a == b;
}

bool sameValue (float a, float b)
{
    // The bound is an absolute 4e-6 plus about two float epsilons relative to the larger value.
    // For example, for a cutoff of 1234.5 it allows 4e-6 + 2.4e-7*1234.5, which is about 3e-4.
    return std::abs (a - b) <= 4.0e-6f + 2.4e-7f * std::max (std::abs (a), std::abs (b));
}

// n is deduced from the field, so each envelope array is compared element by element with the
// float tolerance.
template <size_t n>
bool sameValue (const float (&a)[n], const float (&b)[n])
{
    for (size_t i = 0; i < n; ++i)
        if (! sameValue (a[i], b[i]))
            return false;
    return true;
}

// Each row carries the field's name for the message, a comparer and a printer. Plain function
// pointers are enough because the lambdas the macro makes capture nothing.
template <typename Record>
struct Field
{
    const char* name;
    bool (*same) (const Record&, const Record&);
    std::string (*show) (const Record&);
};

// #f turns the field name into the message text. Overload resolution on a.f picks exact, float or
// array comparison from the field's type, and gtest's printer shows the value.
#define CANTAVEL_FIELD(Record, f)                                                        \
    Field<Record>                                                                        \
    {                                                                                    \
        #f, [] (const Record& a, const Record& b) { return sameValue (a.f, b.f); },      \
            [] (const Record& r) { return testing::PrintToString (r.f); }                \
    }

// Every field but the "T617" section and the table pointers, which are checked apart.
const std::vector<Field<EngineParams>> engineFields {
    CANTAVEL_FIELD (EngineParams, waRev),        CANTAVEL_FIELD (EngineParams, waFlip),
    CANTAVEL_FIELD (EngineParams, waInv),        CANTAVEL_FIELD (EngineParams, waPos),
    CANTAVEL_FIELD (EngineParams, waLevel),      CANTAVEL_FIELD (EngineParams, waEnvPos),
    CANTAVEL_FIELD (EngineParams, waLfoPos),     CANTAVEL_FIELD (EngineParams, ratioA),
    CANTAVEL_FIELD (EngineParams, wbRev),        CANTAVEL_FIELD (EngineParams, wbFlip),
    CANTAVEL_FIELD (EngineParams, wbInv),        CANTAVEL_FIELD (EngineParams, wbPos),
    CANTAVEL_FIELD (EngineParams, wbLevel),      CANTAVEL_FIELD (EngineParams, wbEnvPos),
    CANTAVEL_FIELD (EngineParams, wbLfoPos),     CANTAVEL_FIELD (EngineParams, ratioB),
    CANTAVEL_FIELD (EngineParams, wtMode),       CANTAVEL_FIELD (EngineParams, anWave),
    CANTAVEL_FIELD (EngineParams, anPW),         CANTAVEL_FIELD (EngineParams, anPwm),
    CANTAVEL_FIELD (EngineParams, analogRatio),  CANTAVEL_FIELD (EngineParams, anLevel),
    CANTAVEL_FIELD (EngineParams, anRouteDirect), CANTAVEL_FIELD (EngineParams, anPwmFromEnv),
    CANTAVEL_FIELD (EngineParams, modPitch),     CANTAVEL_FIELD (EngineParams, bassBoost),
    CANTAVEL_FIELD (EngineParams, pitchWheel),   CANTAVEL_FIELD (EngineParams, modWheel),
    CANTAVEL_FIELD (EngineParams, mwCut),        CANTAVEL_FIELD (EngineParams, anHpf),
    CANTAVEL_FIELD (EngineParams, subLevel),     CANTAVEL_FIELD (EngineParams, subWave),
    CANTAVEL_FIELD (EngineParams, noiseLevel),   CANTAVEL_FIELD (EngineParams, drift),
    CANTAVEL_FIELD (EngineParams, hybrid),       CANTAVEL_FIELD (EngineParams, engine),
    CANTAVEL_FIELD (EngineParams, fltAnalog),    CANTAVEL_FIELD (EngineParams, fltType),
    CANTAVEL_FIELD (EngineParams, fltCutoff),    CANTAVEL_FIELD (EngineParams, fltReso),
    CANTAVEL_FIELD (EngineParams, fltDrive),     CANTAVEL_FIELD (EngineParams, fltEnv),
    CANTAVEL_FIELD (EngineParams, fltKey),       CANTAVEL_FIELD (EngineParams, fltVel),
    CANTAVEL_FIELD (EngineParams, fltLfo),       CANTAVEL_FIELD (EngineParams, ampAdsr),
    CANTAVEL_FIELD (EngineParams, filterAdsr),   CANTAVEL_FIELD (EngineParams, modAdsr),
    CANTAVEL_FIELD (EngineParams, ampVel),       CANTAVEL_FIELD (EngineParams, l1Wave),
    CANTAVEL_FIELD (EngineParams, l1RateHz),     CANTAVEL_FIELD (EngineParams, l1Delay),
    CANTAVEL_FIELD (EngineParams, l1Fade),       CANTAVEL_FIELD (EngineParams, l1Pitch),
    CANTAVEL_FIELD (EngineParams, l1Cut),        CANTAVEL_FIELD (EngineParams, l1Amp),
    CANTAVEL_FIELD (EngineParams, l1Wheel),      CANTAVEL_FIELD (EngineParams, l2Wave),
    CANTAVEL_FIELD (EngineParams, l2RateHz),     CANTAVEL_FIELD (EngineParams, l2Sync),
    CANTAVEL_FIELD (EngineParams, l2Beats),      CANTAVEL_FIELD (EngineParams, voiceMode),
    CANTAVEL_FIELD (EngineParams, legato),       CANTAVEL_FIELD (EngineParams, keySync),
    CANTAVEL_FIELD (EngineParams, glide),        CANTAVEL_FIELD (EngineParams, stackDetune),
    CANTAVEL_FIELD (EngineParams, stackSpread),  CANTAVEL_FIELD (EngineParams, stackInterval),
    CANTAVEL_FIELD (EngineParams, bendRange),
};

// Every field but the wave pointers, checked apart.
const std::vector<Field<RomEngineParams>> romFields {
    CANTAVEL_FIELD (RomEngineParams, unison),        CANTAVEL_FIELD (RomEngineParams, unisonRatio),
    CANTAVEL_FIELD (RomEngineParams, tune),          CANTAVEL_FIELD (RomEngineParams, pitchA),
    CANTAVEL_FIELD (RomEngineParams, bendSemitones), CANTAVEL_FIELD (RomEngineParams, ampA),
    CANTAVEL_FIELD (RomEngineParams, ampD),          CANTAVEL_FIELD (RomEngineParams, ampS),
    CANTAVEL_FIELD (RomEngineParams, ampR),          CANTAVEL_FIELD (RomEngineParams, ampVel),
    CANTAVEL_FIELD (RomEngineParams, filterStart),   CANTAVEL_FIELD (RomEngineParams, filterStep),
    CANTAVEL_FIELD (RomEngineParams, filterEnd),     CANTAVEL_FIELD (RomEngineParams, filterSustain),
    CANTAVEL_FIELD (RomEngineParams, filterFlags),   CANTAVEL_FIELD (RomEngineParams, resonance),
    CANTAVEL_FIELD (RomEngineParams, analogFilter),  CANTAVEL_FIELD (RomEngineParams, levelA),
    CANTAVEL_FIELD (RomEngineParams, levelB),        CANTAVEL_FIELD (RomEngineParams, pitchB),
    CANTAVEL_FIELD (RomEngineParams, anLevel),       CANTAVEL_FIELD (RomEngineParams, subLevel),
    CANTAVEL_FIELD (RomEngineParams, noiseLevel),    CANTAVEL_FIELD (RomEngineParams, anWave),
    CANTAVEL_FIELD (RomEngineParams, subWave),       CANTAVEL_FIELD (RomEngineParams, anPW),
    CANTAVEL_FIELD (RomEngineParams, anPwm),         CANTAVEL_FIELD (RomEngineParams, anPwmFromEnv),
    CANTAVEL_FIELD (RomEngineParams, anRouteDirect), CANTAVEL_FIELD (RomEngineParams, analogRatio),
    CANTAVEL_FIELD (RomEngineParams, drift),         CANTAVEL_FIELD (RomEngineParams, l2Rate),
    CANTAVEL_FIELD (RomEngineParams, bassBoost),     CANTAVEL_FIELD (RomEngineParams, l1Wave),
    CANTAVEL_FIELD (RomEngineParams, l1RateHz),      CANTAVEL_FIELD (RomEngineParams, l1Delay),
    CANTAVEL_FIELD (RomEngineParams, l1Fade),        CANTAVEL_FIELD (RomEngineParams, l1Pitch),
    CANTAVEL_FIELD (RomEngineParams, l1Amp),         CANTAVEL_FIELD (RomEngineParams, vibratoDepth),
};
#undef CANTAVEL_FIELD

// Every field is checked, so one run reports every mismatch together with both values rather than
// stopping at the first one.
template <typename Record>
void expectSameFields (const std::vector<Field<Record>>& fields, const Record& actual, const Record& expected)
{
    for (const auto& f : fields)
        EXPECT_TRUE (f.same (actual, expected))
            << f.name << ": the processor gives " << f.show (actual) << ", the engine tests " << f.show (expected);
}

TEST (DefaultParams, equalTheSnapshotOfADefaultProcessor)
{
    // No prepareToPlay is called; the snapshot is taken straight from the parameters at their
    // defaults.
    T617Processor processor;
    const auto snapshot = takeSnapshot (processor).params;
    // The default record takes its table pointer from the caller, so it is handed the snapshot's
    // table A; table B is then compared against it too.
    const EngineParams defaults = makeDefaultParams (snapshot.tableA);

    expectSameFields (engineFields, snapshot, defaults);
    EXPECT_EQ (snapshot.tableA, defaults.tableA);
    EXPECT_EQ (snapshot.tableB, defaults.tableB);
    ASSERT_NE (snapshot.tableA, nullptr);
}

TEST (DefaultParams, romSectionEqualsTheSnapshotInTheT617Engine)
{
    T617Processor processor;
    // Engine value 2 selects the "T617" engine, the only one in which the snapshot fills the rom
    // section.
    setRaw (processor, "engine", 2.0f);
    const auto snapshot = takeSnapshot (processor).params;
    const EngineParams defaults = makeDefaultParams (snapshot.tableA);

    expectSameFields (romFields, snapshot.rom, defaults.rom);
    ASSERT_NE (snapshot.rom.waveA, nullptr);
    // Wave A is compared byte for byte over all 512 16-bit samples.
    EXPECT_EQ (std::memcmp (snapshot.rom.waveA, defaults.rom.waveA, 512 * sizeof (int16_t)), 0);
    // Wave B is silent at its default level, whatever its buffer holds.
    EXPECT_EQ (snapshot.rom.levelB, 0.0f);

    // Switching the record to "T617" is only engine and hybrid.
    EXPECT_EQ (snapshot.engine, 2);
    // With engine 2, hybrid is false; engine 0 is what sets it, as the switch test shows.
    EXPECT_FALSE (snapshot.hybrid);
}
} // namespace
