// The assembled factory list: program order, categories, master levels and the
// corrections by name, checked on the list that hosts see.
#include "tests/presets/ParameterLayoutProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace
{
using presettest::countPairs;
using presettest::listedValue;

// Every helper and test reads the list through this reference; IsOneSharedList checks that each
// call yields the same object.
const std::vector<t617::FactoryPreset>& list() { return t617::getFactoryPresets(); }

// Linear scan with juce::String equality, so the match is exact and case-sensitive; gives the
// first matching program, or -1 when no preset has the name.
int indexOf (const juce::String& name)
{
    const auto& presets = list();
    for (size_t i = 0; i < presets.size(); ++i)
        if (presets[i].name == name)
            return (int) i;
    return -1;
}

// Throws instead of indexing with -1, so a renamed or missing preset fails the test with its name
// in the message.
const t617::FactoryPreset& preset (const juce::String& name)
{
    const int index = indexOf (name);
    if (index < 0)
        throw std::runtime_error ("no preset " + name.toStdString());
    return list()[(size_t) index];
}

// The last pairs of a preset, as (ID, value) in order.
std::vector<std::pair<juce::String, float>> tail (const t617::FactoryPreset& p, size_t count)
{
    // Builds a copy of the last count pairs; count must not exceed values.size(). With 10 pairs
    // and count 4, pairs 6 to 9 come back in their order.
    return { p.values.end() - (std::ptrdiff_t) count, p.values.end() };
}

TEST (FactoryPresetList, HoldsTheCategoriesInProgramRanges)
{
    struct Range
    {
        const char* category;
        int first;
        int last;
    };

    // The ranges join end to end and cover programs 0 to 288. Their sizes are 1 + 43 + 28 + 46 +
    // 43 + 31 + 31 + 34 + 32, which adds up to 289.
    const Range ranges[] = {
        { "Init", 0, 0 },          { "Bass", 1, 43 },         { "Brass", 44, 71 },
        { "Pad", 72, 117 },        { "Keys & Bells", 118, 160 }, { "Pluck", 161, 191 },
        { "Lead", 192, 222 },      { "Arps & FX", 223, 256 }, { "T617 ROM", 257, 288 },
    };

    // ASSERT rather than EXPECT, so a shorter list stops here and the loop below never indexes
    // past the end.
    ASSERT_EQ (list().size(), 289u);
    for (const auto& range : ranges)
        for (int i = range.first; i <= range.last; ++i)
            EXPECT_EQ (list()[(size_t) i].category, juce::String (range.category)) << i << " " << list()[(size_t) i].name;
}

TEST (FactoryPresetList, NamesSitAtTheirPrograms)
{
    struct Position
    {
        int program;
        const char* name;
    };

    // Programs 118 and 119 also show the prefix rule: "80's Bells" sorts before "80's Bells 2".
    for (const auto& position : { Position { 0, "Init" }, Position { 118, "80's Bells" }, Position { 119, "80's Bells 2" },
                                  Position { 257, "T617 ROM 01 (wave 1)" }, Position { 259, "T617 ROM 03 (wave 4)" },
                                  Position { 288, "T617 ROM 32 (wave 4)" } })
        EXPECT_EQ (list()[(size_t) position.program].name, juce::String (position.name));

    // Within a category: natural order without regard to case; a prefix first.
    EXPECT_LT (indexOf ("Dance Octave Bass"), indexOf ("DX Bass"));
    // A case-sensitive compare would put "DX" first, because 'X' (88) is below 'a' (97). Ignoring
    // case compares 'a' with 'x', so "Dance" and "Deep" come first.
    EXPECT_LT (indexOf ("Deep House Bass"), indexOf ("DX Bass"));
    EXPECT_LT (indexOf ("DX Bass"), indexOf ("DX Bass II"));
    // The same rule holds here: ignoring case, 'a' sorts below 'm', so "Fat" comes before "FM".
    EXPECT_LT (indexOf ("Fat Triangle Bass"), indexOf ("FM Bass"));

    // n from 1 to 32 maps to programs 257 to 288, and the number is zero-padded to two digits. For
    // example, n = 3 checks that program 259 starts with "T617 ROM 03 (wave ".
    for (int n = 1; n <= 32; ++n)
        EXPECT_TRUE (list()[(size_t) (256 + n)].name.startsWith ("T617 ROM " + juce::String (n).paddedLeft ('0', 2) + " (wave "));
}

TEST (FactoryPresetList, IsOneSharedList)
{
    // Address equality means the list is built once and handed out by reference, not rebuilt on
    // each call.
    EXPECT_EQ (&t617::getFactoryPresets(), &t617::getFactoryPresets());
}

TEST (FactoryPresetList, InitCarriesOnlyItsMasterLevel)
{
    const auto& init = list().front();
    // Init lists nothing of its own, so the single pair is the master level that the list builder
    // adds.
    ASSERT_EQ (init.values.size(), 1u);
    EXPECT_EQ (init.values[0].first, "master");
    EXPECT_FLOAT_EQ (init.values[0].second, -7.1f);
}

TEST (FactoryPresetList, EveryPresetHasOneMasterPairFromTheLevelTable)
{
    // A map keyed by preset name: count() and at() look up each preset's level.
    const auto& levels = t617::getPresetMasterLevels();
    std::set<juce::String> names;

    for (const auto& p : list())
    {
        SCOPED_TRACE (p.name.toStdString());
        names.insert (p.name);
        // ASSERT stops at the first preset missing from the table, before at() below would throw.
        ASSERT_EQ (levels.count (p.name), 1u);
        EXPECT_EQ (countPairs (p, "master"), 1);
        EXPECT_EQ (listedValue (p, "master"), levels.at (p.name));
    }

    // 289 distinct names means no name repeats. Together with the loop below, it shows the table's
    // keys and the list's names are the same set.
    EXPECT_EQ (names.size(), 289u);
    for (const auto& [name, level] : levels)
        EXPECT_EQ (names.count (name), 1u) << name;

    // Its own "master" of -9 gives way to the table's level.
    EXPECT_FLOAT_EQ (listedValue (preset ("Unison Hyper Lead"), "master"), -5.7f);
}

TEST (FactoryPresetList, EveryPairFitsItsParameter)
{
    // Holds the processor's real parameter tree, so IDs, ranges and kinds come from the layout the
    // plugin uses.
    presettest::ParameterLayoutProbe layout;

    for (const auto& p : list())
    {
        SCOPED_TRACE (p.name.toStdString());
        std::set<juce::String> ids;
        for (const auto& [id, value] : p.values)
        {
            // insert returns false for an ID that is already in the set, which catches a pair
            // listed twice.
            EXPECT_TRUE (ids.insert (id).second) << "listed twice: " << id;
            auto* parameter = layout.find (id);
            // ASSERT_NE ends this test before the null pointer is dereferenced below.
            ASSERT_NE (parameter, nullptr) << id;
            EXPECT_TRUE (presettest::ParameterLayoutProbe::inRange (*parameter, value)) << id << " " << value;

            // Nothing is clamped on the way to the normalised form.
            const float back = parameter->convertFrom0to1 (parameter->convertTo0to1 (value));
            // The tolerance scales with the parameter's span. For a range of -3 to 3 it is 6e-4. A
            // value clamped at either end of the conversion would drift further than this.
            EXPECT_NEAR (back, value, 1.0e-4f * (presettest::ParameterLayoutProbe::maximum (*parameter)
                                                 - presettest::ParameterLayoutProbe::minimum (*parameter)))
                << id;
        }
    }
}

// Presets that get the gate envelope by name; the test below adds the 32 ROM programs to them.
const char* const gateEnvelopeNames[] = { "Analog Lead", "Brass Pluck", "Clean Synth Brass", "Fat Vex Brass",
                                          "Fat Triangle Bass", "Vex Bass", "Square Lead", "Analog Stack" };

TEST (FactoryPresetList, GateEnvelopePresetsEndWithTheHardwareGate)
{
    std::vector<juce::String> names (std::begin (gateEnvelopeNames), std::end (gateEnvelopeNames));
    // Programs 257 to 288 are the T617 ROM category, as the range test fixes.
    for (int i = 257; i < 289; ++i)
        names.push_back (list()[(size_t) i].name);

    for (const auto& name : names)
    {
        SCOPED_TRACE (name.toStdString());
        const auto& p = preset (name);
        // Exactly one pair per ID: the correction removes earlier ampA and ampS pairs rather than
        // adding after them.
        for (const char* id : { "ampA", "ampS", "ampVel" })
            EXPECT_EQ (countPairs (p, id), 1) << id;

        const size_t offset = name == "Vex Bass" ? 3 : 0; // then lowered an octave
        // The master pair comes before the three gate pairs, so the level is set first and the
        // gate appended after it.
        const std::vector<std::pair<juce::String, float>> expected {
            { "master", t617::getPresetMasterLevels().at (name) }, { "ampA", 0.001f }, { "ampS", 1.0f }, { "ampVel", 0.0f }
        };
        auto last = tail (p, 4 + offset);
        // For Vex Bass, the last 7 pairs are taken and cut to the first 4. This drops the three
        // octave pairs that follow the gate.
        last.resize (4);
        EXPECT_EQ (last, expected);
    }

    // A preset outside the list keeps its own envelope.
    EXPECT_FLOAT_EQ (listedValue (preset ("Pluck Delay"), "ampS"), 0.0f);
}

TEST (FactoryPresetList, OctaveDownBassesSitOneOctaveLower)
{
    // The level 6, then the gate, then octaves -1, -2, -1. These equal the defaults 0, -1, 0 each
    // lowered by one.
    const std::vector<std::pair<juce::String, float>> vexBassTail {
        { "master", 6.0f }, { "ampA", 0.001f }, { "ampS", 1.0f }, { "ampVel", 0.0f },
        { "waOct", -1.0f }, { "wbOct", -2.0f }, { "anOct", -1.0f },
    };
    EXPECT_EQ (tail (preset ("Vex Bass"), 7), vexBassTail);

    const std::vector<std::pair<juce::String, float>> acidHouseTail {
        { "waOct", -1.0f }, { "wbOct", -2.0f }, { "anOct", -1.0f },
    };
    // Acid House gets only the octave step, so its last three pairs are the octaves, with no gate
    // before them.
    EXPECT_EQ (tail (preset ("Acid House"), 3), acidHouseTail);

    // Against the table's own values (defaults 0, -1, 0 where a row lists none).
    const auto table = t617::makeFactoryPresetTable();
    for (const char* name : { "Acid House", "Acid Line", "Dance Octave Bass", "Hoover Bass", "Italo Octave Bass",
                              "Oberheim Bass", "Vex Bass", "Vex Bass II", "Vex Saw Bass", "Robot Bass",
                              "Short Synth Bass", "Koto Bass" })
    {
        SCOPED_TRACE (name);
        // Exact-name lookup of the row; ASSERT_NE stops the loop body if the row is absent.
        const auto row = std::find_if (table.begin(), table.end(), [name] (const auto& r) { return r.name == name; });
        ASSERT_NE (row, table.end());
        const auto& p = preset (name);
        // The octaves close the preset in the order waOct, wbOct, anOct, which puts them after
        // every other correction.
        EXPECT_EQ (tail (p, 3)[0].first, "waOct");
        const std::pair<const char*, float> octaves[] = { { "waOct", 0.0f }, { "wbOct", -1.0f }, { "anOct", 0.0f } };
        for (const auto& [id, defaultValue] : octaves)
        {
            const float own = listedValue (*row, id);
            // Own value, or the default when listedValue returns NaN, minus one and clamped to -3
            // to 3. An unlisted wbOct gives -1 - 1 = -2; an own -3 gives -4, which is clamped to
            // -3.
            const float expected = juce::jlimit (-3.0f, 3.0f, (std::isnan (own) ? defaultValue : own) - 1.0f);
            // Exactly one pair: the row's own octave pairs are replaced, not left in front of the
            // new ones.
            EXPECT_EQ (countPairs (p, id), 1) << id;
            EXPECT_EQ (listedValue (p, id), expected) << id;
        }
    }

    // A bass outside the list keeps its octaves.
    EXPECT_TRUE (std::isnan (listedValue (preset ("Fat Mono Bass"), "waOct")));
}

TEST (FactoryPresetList, RomProgramTwoCarriesItsFilterEnvelope)
{
    // Program 258 is the second ROM program, right after "T617 ROM 01" at 257.
    const auto& p = list()[258];
    EXPECT_EQ (p.name, "T617 ROM 02 (wave 1)");
    EXPECT_EQ (p.category, "T617 ROM");
    EXPECT_EQ (listedValue (p, "hwProg"), 2.0f);
    EXPECT_EQ (listedValue (p, "fltReso"), 0.0f);
    // The tolerances match the digits written, e.g. ±0.05 around 374.8 for fltCutoff.
    EXPECT_NEAR (listedValue (p, "fltCutoff"), 374.8f, 0.05f);
    EXPECT_NEAR (listedValue (p, "fltEnv"), 0.6269f, 0.0001f);
    EXPECT_NEAR (listedValue (p, "fltA"), 0.005669f, 0.000001f);
    EXPECT_NEAR (listedValue (p, "fltS"), 0.6249f, 0.0001f);
    EXPECT_EQ (listedValue (p, "voiceMode"), 2.0f);
    EXPECT_EQ (listedValue (p, "stackDetune"), 14.0f);
    EXPECT_EQ (listedValue (p, "stackSpread"), 0.5f);
}
} // namespace
