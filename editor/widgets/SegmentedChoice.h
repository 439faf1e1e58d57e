// A row of segments for a choice parameter (see ChoiceRow). Without captions it
// takes the choice parameter's own; its tooltip is the parameter's name.
#pragma once

#include "editor/widgets/ChoiceRow.h"

class SegmentedChoice : public ChoiceRow
{
public:
    SegmentedChoice (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID,
                     const juce::StringArray& captions, juce::Colour accent);

    void paint (juce::Graphics&) override;
};
