// A row of hardware-style push-button tiles with a red LED above each, for a
// choice parameter; a click selects a tile as one complete gesture. An ID that
// names no parameter gives a row that shows tile 0 and writes nothing.
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

class TileChoice : public juce::Component, public juce::SettableTooltipClient
{
public:
    TileChoice (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID,
                const juce::StringArray& captions, juce::Colour accent);
    ~TileChoice() override;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    juce::StringArray items;
    juce::Colour accent;
    int selected = 0;

private:
    std::unique_ptr<juce::ParameterAttachment> attachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TileChoice)
};
