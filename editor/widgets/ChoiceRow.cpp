/*
 * Binds the row through widgets::bindParameter and turns a click's x into a cell index, which is
 * written as the parameter's plain value.
 */
#include "editor/widgets/ChoiceRow.h"

#include "editor/widgets/ParameterBinding.h"
#include "editor/widgets/WidgetGeometry.h"

ChoiceRow::ChoiceRow (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID,
                      const juce::StringArray& captions, juce::Colour accentColour)
    : items (captions), accent (accentColour)
{
    attachment = widgets::bindParameter (state, parameterID, [this] (float value) {
        // The plain value is rounded to the index shown: a value of 2.0 selects the third cell.
        selected = juce::roundToInt (value);
        repaint();
    });
}

void ChoiceRow::mouseDown (const juce::MouseEvent& e)
{
    // JUCE hands clicks to disabled components too.
    if (attachment != nullptr && isEnabled())
        attachment->setValueAsCompleteGesture ((float) cellAt (e.position.x));
}

int ChoiceRow::cellAt (float x) const { return widgets::cellIndexAt (x, getWidth(), items.size()); }
