// The three rows the table is built around, pair for pair, and what applying one
// of them does to the real parameters.
#include "tests/presets/ParameterLayoutProbe.h"

#include <gtest/gtest.h>

namespace
{
using Pairs = std::vector<std::pair<juce::String, float>>;

// This is a full 102-pair row, kept in code-unit order ("anPW" before "anPwm"). The comparison
// with preset->values is a vector equality, so order, ids and values must all match.
const Pairs yetAnotherPluck = {
    { "ampA", 0.001f }, { "ampD", 0.35f }, { "ampR", 0.3f }, { "ampS", 0.0f }, { "ampVel", 0.5f },
    { "anFine", 0.0f }, { "anHpf", 1.0f }, { "anLevel", 0.5f }, { "anOct", 0.0f }, { "anPW", 0.5f },
    { "anPwm", 0.0f }, { "anPwmSrc", 0.0f }, { "anRoute", 0.0f }, { "anSemi", 0.0f }, { "anWave", 0.0f },
    { "bendRange", 2.0f }, { "chDepth", 0.5f }, { "chMix", 0.0f }, { "chMode", 2.0f }, { "chRate", 0.5f },
    { "dlDamp", 0.3f }, { "dlDiv", 9.0f }, { "dlFb", 0.35f }, { "dlMix", 0.3f }, { "dlPing", 1.0f },
    { "dlSync", 1.0f }, { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 1.0f }, { "fltA", 0.004f },
    { "fltAnalog", 1.0f }, { "fltCutoff", 1200.0f }, { "fltD", 0.18f }, { "fltDrive", 0.1f }, { "fltEnv", 0.55f },
    { "fltKey", 0.5f }, { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.15f }, { "fltS", 0.0f },
    { "fltType", 0.0f }, { "fltVel", 0.2f }, { "glide", 0.0f }, { "hwProg", 0.0f }, { "hwTune", -5.0f },
    { "keySync", 1.0f }, { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13.0f },
    { "l1Fade", 0.5f }, { "l1Pitch", 0.0f }, { "l1Rate", 5.5f }, { "l1Sync", 0.0f }, { "l1Wave", 0.0f },
    { "l1Wheel", 0.5f }, { "l2Div", 2.0f }, { "l2Rate", 0.4f }, { "l2Sync", 0.0f }, { "l2Wave", 1.0f },
    { "legato", 1.0f }, { "modA", 0.002f }, { "modD", 2.0f }, { "modPitch", 0.0f }, { "modR", 1.0f },
    { "modS", 0.0f }, { "modWheel", 0.0f }, { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f },
    { "rvDamp", 0.4f }, { "rvMix", 0.45f }, { "rvSize", 0.6f }, { "stackDetune", 20.0f },
    { "stackInterval", 0.0f }, { "stackSpread", 1.0f }, { "subLevel", 0.0f }, { "subWave", 0.0f },
    { "voiceMode", 3.0f }, { "waEnvPos", 0.0f }, { "waFine", 0.0f }, { "waFlip", 0.0f }, { "waInv", 0.0f },
    { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", 0.0f }, { "waPos", 0.5f }, { "waRev", 0.0f },
    { "waSemi", 0.0f }, { "waTable", 0.0f }, { "wbEnvPos", 0.0f }, { "wbFine", 0.0f }, { "wbFlip", 0.0f },
    { "wbInv", 0.0f }, { "wbLevel", 0.0f }, { "wbLfoPos", 0.0f }, { "wbOct", -1.0f }, { "wbPos", 0.731092f },
    { "wbRev", 0.0f }, { "wbSemi", 0.0f }, { "wbTable", 0.0f }, { "wtMode", 0.0f }
};

// This is a short 34-pair row. It is in listed order, not sorted, and the table row must keep that
// same order.
const Pairs noirCityPad = {
    { "voiceMode", 2.0f }, { "stackDetune", 12.0f }, { "stackSpread", 0.9f }, { "waTable", 12.0f },
    { "waPos", 0.3f }, { "waEnvPos", 0.4f }, { "modA", 1.5f }, { "modD", 3.0f }, { "modS", 0.4f },
    { "modR", 2.0f }, { "anLevel", 0.5f }, { "anWave", 0.0f }, { "fltType", 1.0f }, { "fltCutoff", 1400.0f },
    { "fltReso", 0.2f }, { "fltEnv", 0.3f }, { "fltA", 1.5f }, { "fltD", 3.0f }, { "fltS", 0.5f },
    { "fltR", 3.0f }, { "ampA", 1.2f }, { "ampD", 2.0f }, { "ampS", 0.9f }, { "ampR", 3.5f }, { "l1Pitch", 0.12f },
    { "l1Delay", 1.2f }, { "l1Fade", 2.0f }, { "l1Rate", 4.8f }, { "rvMix", 0.6f }, { "rvSize", 0.95f },
    { "rvDamp", 0.3f }, { "dlMix", 0.15f }, { "dlDiv", 7.0f }, { "dlFb", 0.4f }
};

// This is a 22-pair T617 row: engine 2, ROM program 0 and hwTune 187. The last test applies it to
// the real layout.
const Pairs ironBass = {
    { "waTable", 0.0f }, { "waPos", 0.142857f }, { "waOct", -1.0f }, { "wbTable", 0.0f }, { "wbPos", 0.571429f },
    { "wbOct", -1.0f }, { "wbLevel", 0.5f }, { "voiceMode", 2.0f }, { "stackDetune", 14.0f },
    { "fltCutoff", 400.0f }, { "fltEnv", 0.35f }, { "fltA", 0.02f }, { "fltS", 0.2f }, { "fltReso", 0.33f },
    { "ampA", 0.001f }, { "ampD", 0.6f }, { "ampS", 0.7f }, { "ampR", 0.15f }, { "engine", 2.0f },
    { "hwProg", 0.0f }, { "hwTune", 187.0f }, { "fltAnalog", 1.0f }
};

// findRow is a linear scan that returns the first row with the given name, or nullptr if there is
// none. The pointer points into the caller's vector, so it stays valid only while that vector is
// alive and unchanged.
const t617::FactoryPreset* findRow (const std::vector<t617::FactoryPreset>& table, const char* name)
{
    for (const auto& preset : table)
        if (preset.name == name)
            return &preset;
    return nullptr;
}

TEST (PresetTableRows, KeyRowsAreListedPairForPair)
{
    // The table is returned by value. Each test builds its own copy, and the pointers from findRow
    // point into that copy.
    const auto table = t617::makeFactoryPresetTable();

    struct KeyRow
    {
        const char* name;
        const char* category;
        const Pairs* pairs;
    };

    for (const auto& row : { KeyRow { "Yet Another Pluck", "Pluck", &yetAnotherPluck },
                             KeyRow { "Noir City Pad", "Pad", &noirCityPad },
                             KeyRow { "Iron Bass", "Bass", &ironBass } })
    {
        // Any failure in this iteration is tagged with the row's name, so a mismatch can be traced
        // to its row.
        SCOPED_TRACE (row.name);
        const auto* preset = findRow (table, row.name);
        // This stops the test before a null preset is dereferenced below.
        ASSERT_NE (preset, nullptr);
        EXPECT_EQ (preset->category, juce::String (row.category));
        // Whole-vector equality means the same ids, the same values and the same order. A value
        // such as 0.731092f must equal the table's float exactly.
        EXPECT_EQ (preset->values, *row.pairs);
    }

    EXPECT_EQ (table.front().name, "Yet Another Pluck");
    EXPECT_EQ (table.back().name, "Wind Noise");
    // The indices are 0-based. table[28] is row 29 in the 1-based numbering that PresetTableTest
    // prints, and table[222] is row 223.
    EXPECT_EQ (table[28].name, "Iron Bass");
    EXPECT_EQ (table[222].name, "Noir City Pad");
}

TEST (PresetTableRows, ApplyingIronBassLeavesTheRestAtDefaults)
{
    // The probe holds the real parameter layout, so apply() and the default checks use real ranges
    // and defaults.
    presettest::ParameterLayoutProbe layout;
    const auto table = t617::makeFactoryPresetTable();
    const auto* ironBassRow = findRow (table, "Iron Bass");
    ASSERT_NE (ironBassRow, nullptr);

    layout.apply (*ironBassRow);

    // plainValue reads back values in the parameter's own units, not normalised: engine choice 2
    // and hwTune 187.
    EXPECT_EQ (layout.plainValue ("engine"), 2.0f);
    EXPECT_EQ (layout.plainValue ("hwProg"), 0.0f);
    EXPECT_EQ (layout.plainValue ("hwTune"), 187.0f);

    for (const auto& id : layout.ids())
    {
        // listedValue gives NaN for an id the row does not list. Only those unlisted ids are
        // checked against their defaults, because the 22 listed ones were changed on purpose.
        if (! std::isnan (presettest::listedValue (*ironBassRow, id)))
            continue;
        auto* parameter = layout.find (id);
        // getValue and getDefaultValue are both normalised 0..1 values. The 1e-6 tolerance allows
        // for rounding, but not for a parameter that apply() moved.
        EXPECT_NEAR (parameter->getValue(), parameter->getDefaultValue(), 1.0e-6f) << id;
    }
}
} // namespace
