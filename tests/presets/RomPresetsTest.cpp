// The "T617 ROM" presets made from the program records of "DD16.BIN".
#include "presets/RomPresets.h"
#include "tests/presets/ParameterLayoutProbe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using presettest::listedValue;

// This keeps only the ids, in the preset's order, so a whole-vector comparison also checks the
// order.
std::vector<juce::String> idsOf (const t617::FactoryPreset& preset)
{
    std::vector<juce::String> ids;
    for (const auto& pair : preset.values)
        ids.push_back (pair.first);
    return ids;
}

t617::RomProgram record (uint8_t start, uint8_t step, uint8_t end, uint8_t sustain, uint8_t flags)
{
    // The {} zero-initialises the record, so every byte not set here reads as 0.
    t617::RomProgram program {};
    auto& bytes = program.bytes;
    bytes[0] = start;
    bytes[1] = step;
    bytes[2] = end;
    bytes[6] = sustain;
    bytes[15] = flags;
    // Bytes nobody reads, to show they stay unread.
    bytes[3] = bytes[4] = bytes[5] = bytes[7] = bytes[16] = 0xAB;
    return program;
}

TEST (RomPresets, AreThirtyTwoInProgramOrder)
{
    const auto presets = t617::makeRomPresets();
    ASSERT_EQ (presets.size(), 32u);

    // This is the expected wave number for each program 1 to 32. The name carries it, and waPos is
    // (wave - 1) / 7: wave 1 gives 0, wave 4 gives 3/7 ≈ 0.4286, and wave 8 gives 1.
    const int waves[] = { 1, 1, 4, 1, 2, 5, 7, 8, 5, 2, 8, 8, 7, 3, 3, 3, 3, 1, 6, 2, 5, 5, 2, 6, 5, 4, 5, 2, 3, 5, 6, 4 };
    for (int n = 1; n <= 32; ++n)
    {
        const auto& preset = presets[(size_t) n - 1];
        // paddedLeft makes the program number two digits wide, so 7 becomes "07" and 12 stays
        // "12".
        EXPECT_EQ (preset.name, "T617 ROM " + juce::String (n).paddedLeft ('0', 2) + " (wave " + juce::String (waves[n - 1]) + ")");
        EXPECT_EQ (preset.category, "T617 ROM");
        EXPECT_EQ (listedValue (preset, "hwProg"), (float) n);
        EXPECT_EQ (listedValue (preset, "engine"), 2.0f);
        EXPECT_FLOAT_EQ (listedValue (preset, "waPos"), (float) (waves[n - 1] - 1) / 7.0f);
    }
}

TEST (RomPresets, ProgramTwoSweepsItsFilter)
{
    // Index 1 is program 2, because the presets are in program order.
    const auto preset = t617::makeRomPresets()[1];
    const std::vector<juce::String> expectedIds {
        "waTable", "waPos", "waLevel", "wtMode", "engine", "hwProg", "fltAnalog", "fltType", "fltReso",
        "fltKey", "fltVel", "drift", "ampA", "ampD", "ampS", "ampR", "ampVel",
        "fltCutoff", "fltEnv", "fltA", "fltD", "fltS", "fltR", "voiceMode", "stackDetune", "stackSpread",
    };
    // The exact id list, order included, is checked before any values.
    EXPECT_EQ (idsOf (preset), expectedIds);
    EXPECT_NEAR (listedValue (preset, "fltCutoff"), 374.8f, 0.05f);
    EXPECT_NEAR (listedValue (preset, "fltEnv"), 0.6269f, 0.0001f);
    EXPECT_NEAR (listedValue (preset, "fltA"), 0.005669f, 0.000001f);
    EXPECT_NEAR (listedValue (preset, "fltS"), 0.6249f, 0.0001f);
    EXPECT_EQ (listedValue (preset, "fltReso"), 0.0f);
    // This uses exact equality rather than a tolerance, so ampR must come out as exactly 0.9125f.
    EXPECT_EQ (listedValue (preset, "ampR"), 0.9125f);
}

TEST (RomPresets, ProgramsWithoutASweepRestAtTheirSustainLevel)
{
    const auto presets = t617::makeRomPresets();

    for (int n : { 1, 4, 5, 18, 19, 25, 26, 31 })
    {
        SCOPED_TRACE (n);
        const auto& preset = presets[(size_t) n - 1];
        const bool openFilter = n == 5 || n == 25 || n == 26 || n == 31; // filter range 3 runs past the ceiling
        if (openFilter)
        {
            EXPECT_EQ (listedValue (preset, "fltCutoff"), 20000.0f);
        }
        else
        {
            EXPECT_LT (listedValue (preset, "fltCutoff"), 20000.0f);
        }
        EXPECT_EQ (listedValue (preset, "fltEnv"), 0.0f);
        for (const char* id : { "fltA", "fltD", "fltS", "fltR" })
            EXPECT_TRUE (std::isnan (listedValue (preset, id))) << id;
    }

    for (int n = 1; n <= 32; ++n)
    {
        // Programs 15 to 20 and 29 leave voiceMode out; every other program must list it.
        const bool noUnison = (n >= 15 && n <= 20) || n == 29;
        EXPECT_EQ (std::isnan (listedValue (presets[(size_t) n - 1], "voiceMode")), noUnison) << n;
    }
}

TEST (RomPresets, RecordEdgeCases)
{
    // A step of 0 counts as 1; a sweep above the coefficient ceiling spans nothing
    // and counts as half a semitone; the cutoff is clamped to 20 kHz.
    const auto slow = record (250, 0, 251, 250, 0x80);
    // The name takes its number from the first argument, 7, and its wave from the record, which
    // here gives wave 1.
    const auto preset = t617::makeRomPreset (7, slow);
    EXPECT_EQ (preset.name, "T617 ROM 07 (wave 1)");
    // The zero step is read as 1, so the expected attack is 1 × 100 / 44100 ≈ 0.002268.
    EXPECT_FLOAT_EQ (listedValue (preset, "fltA"), 1.0f * 100.0f / 44100.0f);
    // Half a semitone spread over 84 gives an expected fltEnv of 0.5 / 84 ≈ 0.005952.
    EXPECT_FLOAT_EQ (listedValue (preset, "fltEnv"), 0.5f / 84.0f);
    EXPECT_EQ (listedValue (preset, "fltS"), 0.0f);
    EXPECT_EQ (listedValue (preset, "fltCutoff"), 20000.0f);
    EXPECT_TRUE (std::isnan (listedValue (preset, "voiceMode")));

    // Resonance 3 of 3 and wave 8.
    const auto resonant = record (0, 0, 0, 0, 0x67);
    const auto loud = t617::makeRomPreset (12, resonant);
    EXPECT_EQ (loud.name, "T617 ROM 12 (wave 8)");
    // The top resonance setting of the three is expected to map to a fltReso of 0.8.
    EXPECT_FLOAT_EQ (listedValue (loud, "fltReso"), 0.8f);
    // Unlike the first record, this one must list voiceMode, and it must be 2.
    EXPECT_EQ (listedValue (loud, "voiceMode"), 2.0f);
}
} // namespace
