// How a factory preset becomes the sound: every parameter back to its default,
// then the preset's (ID, plain value) pairs in order, each through the
// parameter's own range and with the host notified; or, for a user bank made from
// the factory list, the same values written as a state element. Message thread.
#include "processor/T617Processor.h"

#include "presets/FactoryPresets.h"
#include "processor/StateElement.h"

#include <cmath>

void T617Processor::resetParametersToDefaults()
{
    for (auto* parameter : getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
            ranged->setValueNotifyingHost (ranged->getDefaultValue());
}

void T617Processor::applyFactoryPreset (const t617::FactoryPreset& preset)
{
    resetParametersToDefaults();

    for (const auto& [id, value] : preset.values)
    {
        auto* parameter = parameters.getParameter (id);

        if (parameter == nullptr || ! std::isfinite (value))
            continue;

        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    }

    presetName = preset.name;
}

std::unique_ptr<juce::XmlElement> T617Processor::factoryPresetToXml (const t617::FactoryPreset& preset)
{
    auto element = std::make_unique<juce::XmlElement> (parameters.state.getType().toString());

    for (auto* parameter : getParameters())
    {
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter);

        if (ranged == nullptr)
            continue;

        float value = ranged->convertFrom0to1 (ranged->getDefaultValue());

        for (const auto& [id, presetValue] : preset.values)
            if (id == ranged->paramID)
                value = presetValue; // a doubled ID: the last pair counts

        auto* param = element->createNewChildElement ("PARAM");
        param->setAttribute ("id", ranged->paramID);
        param->setAttribute ("value", (double) value);
    }

    element->setAttribute ("presetName", preset.name);
    return element;
}
