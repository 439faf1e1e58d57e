// A row of hardware-style push-button tiles with a red LED above each, for a
// choice parameter (see ChoiceRow). Only the captions given are shown.
#pragma once

#include "editor/widgets/ChoiceRow.h"

class TileChoice : public ChoiceRow
{
public:
    TileChoice (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID,
                const juce::StringArray& captions, juce::Colour accent);

    void paint (juce::Graphics&) override;
};
