// A drop-down list for a choice parameter, bound through JUCE's combo-box
// attachment; theme::LookAndFeel draws it. An ID that names no parameter gives an
// empty box.
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

class ChoiceBox : public juce::ComboBox
{
public:
    ChoiceBox (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID);

private:
    std::unique_ptr<juce::AudioProcessorValueTreeState::ComboBoxAttachment> attachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChoiceBox)
};
