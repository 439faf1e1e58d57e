// The corrections the list builder applies by name: master level, gate envelope
// and one octave down.
#include "presets/PresetCorrections.h"

#include <gtest/gtest.h>

namespace
{
using Pairs = std::vector<std::pair<juce::String, float>>;

// "Test" is a name that no correction list includes; the category is left empty.
t617::FactoryPreset withPairs (Pairs pairs)
{
    t617::FactoryPreset preset;
    preset.name = "Test";
    preset.values = std::move (pairs);
    return preset;
}

TEST (PresetCorrections, MasterLevelReplacesEveryMasterPair)
{
    // Two master pairs are placed around the other pairs, to show that every one goes.
    auto preset = withPairs ({ { "master", -9.0f }, { "waPos", 0.5f }, { "master", 2.0f }, { "ampA", 0.1f } });
    t617::setMasterLevel (preset, -5.7f);
    // The other pairs keep their order, and one master with the given level is appended at the
    // end.
    EXPECT_EQ (preset.values, (Pairs { { "waPos", 0.5f }, { "ampA", 0.1f }, { "master", -5.7f } }));
}

TEST (PresetCorrections, GateEnvelopeEndsThePreset)
{
    // Both ampA pairs and the ampS pair must go; fltA and master must stay.
    auto preset = withPairs ({ { "ampS", 0.2f }, { "ampA", 0.5f }, { "fltA", 1.0f }, { "ampA", 0.7f }, { "master", 1.0f } });
    t617::applyGateEnvelope (preset);
    // ampVel 0 is appended even though the input had none. The three gate pairs always close the
    // preset in this order.
    EXPECT_EQ (preset.values,
               (Pairs { { "fltA", 1.0f }, { "master", 1.0f }, { "ampA", 0.001f }, { "ampS", 1.0f }, { "ampVel", 0.0f } }));
}

TEST (PresetCorrections, OctaveDownLowersListedAndDefaultOctaves)
{
    struct Case
    {
        Pairs before;
        Pairs after;
    };

    // The second case: the last values are waOct -3, wbOct -3 and anOct 1. Lowering gives -4, -4
    // and 0; the first two clamp to -3. The octaves are appended as waOct, wbOct, anOct, whatever
    // order the input had.
    const Case cases[] = {
        // None listed: from the defaults 0, -1, 0.
        { { { "ampA", 0.1f } }, { { "ampA", 0.1f }, { "waOct", -1.0f }, { "wbOct", -2.0f }, { "anOct", -1.0f } } },
        // The last listed value counts; -3 stays -3.
        { { { "anOct", 2.0f }, { "waOct", -3.0f }, { "glide", 0.1f }, { "anOct", 1.0f }, { "wbOct", -3.0f } },
          { { "glide", 0.1f }, { "waOct", -3.0f }, { "wbOct", -3.0f }, { "anOct", 0.0f } } },
    };

    for (const auto& c : cases)
    {
        auto preset = withPairs (c.before);
        t617::lowerOneOctave (preset);
        EXPECT_EQ (preset.values, c.after);
    }
}

TEST (PresetCorrections, ChoosePresetsByExactName)
{
    EXPECT_TRUE (t617::takesGateEnvelope ("T617 ROM 01 (wave 1)"));
    EXPECT_TRUE (t617::takesGateEnvelope ("Analog Stack"));
    // Only exact names match: a category name, a change of case and a trailing space all fail.
    EXPECT_FALSE (t617::takesGateEnvelope ("T617 ROM"));
    EXPECT_FALSE (t617::takesGateEnvelope ("t617 ROM 01 (wave 1)"));
    EXPECT_FALSE (t617::takesGateEnvelope ("Analog Lead "));

    EXPECT_TRUE (t617::takesOctaveDown ("Koto Bass"));
    EXPECT_TRUE (t617::takesOctaveDown ("Vex Bass"));
    // A shared first word is not enough; "Koto Pluck" is not chosen.
    EXPECT_FALSE (t617::takesOctaveDown ("Koto Pluck"));
    EXPECT_FALSE (t617::takesOctaveDown ("acid house"));
}
} // namespace
