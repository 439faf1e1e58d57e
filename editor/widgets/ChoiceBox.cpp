/*
 * Fills the box with the parameter's choices, numbered from 1, before attaching it, so the
 * attachment has items to select when it first syncs.
 */
#include "editor/widgets/ChoiceBox.h"

ChoiceBox::ChoiceBox (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID)
    : juce::ComboBox (juce::String())
{
    auto* parameter = state.getParameter (parameterID);
    if (auto* choice = dynamic_cast<juce::AudioParameterChoice*> (parameter))
    {
        addItemList (choice->choices, 1);
        setTooltip (choice->getName (64));
    }
    // A parameter that is not a choice still gets an attachment, over an empty list.
    if (parameter != nullptr)
        attachment = std::make_unique<juce::AudioProcessorValueTreeState::ComboBoxAttachment> (state, parameterID, *this);
}
