// An on/off chip with an LED for a switch parameter; a click toggles it as one
// complete gesture, unless the chip is disabled. An ID that names no parameter
// gives a chip that stays off.
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

class ToggleChip : public juce::Component, public juce::SettableTooltipClient
{
public:
    ToggleChip (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID,
                const juce::String& caption, juce::Colour accent);

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    juce::String label;
    juce::Colour accent;
    bool isOn = false;

private:
    std::unique_ptr<juce::ParameterAttachment> attachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ToggleChip)
};
