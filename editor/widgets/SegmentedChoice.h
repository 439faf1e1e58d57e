// A row of segments for a choice parameter (see ChoiceRow). Without captions it
// takes the choice parameter's own; its tooltip is the parameter's name. The
// segments share the row equally while every caption fits its share; a row too
// narrow for that sizes its segments by their captions where they fit so
// (widgets::segmentEdges), so no caption is squeezed against its dividers.
#pragma once

#include "editor/widgets/ChoiceRow.h"

#include <vector>

class SegmentedChoice : public ChoiceRow
{
public:
    SegmentedChoice (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID,
                     const juce::StringArray& captions, juce::Colour accent);

    // The segments' edges over a row this wide (count + 1 of them, from 0).
    std::vector<float> segmentEdges (float width) const;

    void paint (juce::Graphics&) override;

protected:
    int cellAt (float x) const override;
};
