// A row of segments for a choice parameter; a click selects a segment as one
// complete gesture, and the attachment keeps the row in step with the parameter.
// Without captions it takes the choice parameter's own; an ID that names no
// parameter gives a row that shows segment 0 and writes nothing.
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

class SegmentedChoice : public juce::Component, public juce::SettableTooltipClient
{
public:
    SegmentedChoice (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID,
                     const juce::StringArray& captions, juce::Colour accent);
    ~SegmentedChoice() override;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    juce::StringArray items;
    juce::Colour accent;
    int selected = 0;

private:
    std::unique_ptr<juce::ParameterAttachment> attachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SegmentedChoice)
};
