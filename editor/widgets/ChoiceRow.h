// What SegmentedChoice and TileChoice share: a row of cells (equal, unless the
// row lays out its own) for a choice parameter. A click writes the cell's index
// as one complete gesture (none while the row is disabled); the attachment sets
// `selected` and repaints whenever the parameter changes. An ID that names no
// parameter gives a row that shows cell 0 and writes nothing.
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

class ChoiceRow : public juce::Component, public juce::SettableTooltipClient
{
public:
    void mouseDown (const juce::MouseEvent&) override;

    juce::StringArray items; // the captions
    juce::Colour accent;
    int selected = 0; // the index shown

protected:
    ChoiceRow (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID,
               const juce::StringArray& captions, juce::Colour accentColour);

    // The cell under x: equal cells, unless a row lays out its own.
    virtual int cellAt (float x) const;

private:
    std::unique_ptr<juce::ParameterAttachment> attachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChoiceRow)
};
