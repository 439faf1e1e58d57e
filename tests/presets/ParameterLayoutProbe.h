// The real parameter layout, held by the smallest processor that can own a
// parameter tree, so preset data is checked against the ranges, kinds and
// defaults the processor actually uses.
#pragma once

#include "ParameterTreeHost.h"
#include "presets/FactoryPresets.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace presettest
{
class ParameterLayoutProbe : public cantavel::test::ParameterTreeHost
{
public:
    // Null when no parameter has this ID.
    juce::RangedAudioParameter* find (const juce::String& id) { return tree.getParameter (id); }

    juce::StringArray ids()
    {
        juce::StringArray result;
        for (auto* p : getParameters())
            if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (p))
                result.add (ranged->getParameterID());
        return result;
    }

    static bool isFloat (const juce::RangedAudioParameter& p)
    {
        return dynamic_cast<const juce::AudioParameterFloat*> (&p) != nullptr;
    }

    static float minimum (const juce::RangedAudioParameter& p) { return p.getNormalisableRange().start; }
    static float maximum (const juce::RangedAudioParameter& p) { return p.getNormalisableRange().end; }

    // Compared in normalised form: the parameter's own default goes through the
    // same conversion, so equal plain values give bit-equal results.
    static bool isDefault (const juce::RangedAudioParameter& p, float plain)
    {
        return p.convertTo0to1 (plain) == p.getDefaultValue();
    }

    static bool inRange (const juce::RangedAudioParameter& p, float plain)
    {
        return plain >= minimum (p) && plain <= maximum (p);
    }

    static bool isWhole (float plain) { return std::floor (plain) == plain; }

    // Sets every parameter to its default, then each pair in order, the way a
    // factory preset is applied.
    void apply (const t617::FactoryPreset& preset)
    {
        for (auto* p : getParameters())
            p->setValueNotifyingHost (p->getDefaultValue());
        for (const auto& [id, value] : preset.values)
            if (auto* p = find (id))
                p->setValueNotifyingHost (p->convertTo0to1 (value));
    }

    float plainValue (const juce::String& id)
    {
        auto* p = find (id);
        return p->convertFrom0to1 (p->getValue());
    }
};

// The value of the last pair with this ID, or NaN when the preset does not list it.
inline float listedValue (const t617::FactoryPreset& preset, const juce::String& id)
{
    float value = std::nanf ("");
    for (const auto& [pairId, pairValue] : preset.values)
        if (pairId == id)
            value = pairValue;
    return value;
}

inline int countPairs (const t617::FactoryPreset& preset, const juce::String& id)
{
    int count = 0;
    for (const auto& pair : preset.values)
        if (pair.first == id)
            ++count;
    return count;
}
} // namespace presettest
