/*
 * Applies fixed edits to factory presets by rewriting their (ID, value) pairs: setting the master
 * level, setting ampA, ampS and ampVel, and lowering three octave parameters by one. Each edit
 * goes through replacePair, which erases every existing pair for the ID and appends one new pair,
 * so an edited ID ends with exactly one pair. takesGateEnvelope and takesOctaveDown choose presets
 * by exact, case-sensitive name.
 */
#include "presets/PresetCorrections.h"

#include <algorithm>

namespace t617
{
namespace
{
const char* const gateEnvelopePresetNames[] = {
    "Analog Lead", "Brass Pluck", "Clean Synth Brass", "Fat Vex Brass",
    "Fat Triangle Bass", "Vex Bass", "Square Lead", "Analog Stack",
};

const char* const octaveDownPresetNames[] = {
    "Acid House", "Acid Line", "Dance Octave Bass", "Hoover Bass", "Italo Octave Bass", "Oberheim Bass",
    "Vex Bass", "Vex Bass II", "Vex Saw Bass", "Robot Bass", "Short Synth Bass", "Koto Bass",
};

bool isOneOf (const juce::String& name, const char* const* first, const char* const* last)
{
    return std::any_of (first, last, [&name] (const char* candidate) { return name == candidate; });
}

void removePairs (FactoryPreset& preset, const char* id)
{
    auto& values = preset.values;
    values.erase (std::remove_if (values.begin(), values.end(), [id] (const auto& pair) { return pair.first == id; }),
                  values.end());
}

void replacePair (FactoryPreset& preset, const char* id, float value)
{
    removePairs (preset, id);
    preset.values.emplace_back (id, value);
}

// The value a preset gives a parameter: its last pair, or the default.
float listedValue (const FactoryPreset& preset, const char* id, float defaultValue)
{
    float value = defaultValue;
    for (const auto& [pairId, pairValue] : preset.values)
        if (pairId == id)
            value = pairValue;
    return value;
}
} // namespace

void setMasterLevel (FactoryPreset& preset, float decibels)
{
    replacePair (preset, "master", decibels);
}

void applyGateEnvelope (FactoryPreset& preset)
{
    replacePair (preset, "ampA", 0.001f);
    replacePair (preset, "ampS", 1.0f);
    replacePair (preset, "ampVel", 0.0f);
}

void lowerOneOctave (FactoryPreset& preset)
{
    struct Octave
    {
        const char* id;
        float defaultValue;
    };

    for (const auto& octave : { Octave { "waOct", 0.0f }, Octave { "wbOct", -1.0f }, Octave { "anOct", 0.0f } })
    {
        // For example, a preset with no wbOct pair uses the default -1, so wbOct becomes -2. A
        // listed 3 becomes 2, and a listed -3 would give -4, clamped to -3.
        const float lowered = juce::jlimit (-3.0f, 3.0f, listedValue (preset, octave.id, octave.defaultValue) - 1.0f);
        replacePair (preset, octave.id, lowered);
    }
}

bool takesGateEnvelope (const juce::String& name)
{
    // Because of the trailing space, the bare name "T617 ROM" does not match. "Vex Bass" is in
    // both name lists, so it qualifies for both edits.
    return name.startsWith ("T617 ROM ")
           || isOneOf (name, std::begin (gateEnvelopePresetNames), std::end (gateEnvelopePresetNames));
}

bool takesOctaveDown (const juce::String& name)
{
    return isOneOf (name, std::begin (octaveDownPresetNames), std::end (octaveDownPresetNames));
}
} // namespace t617
