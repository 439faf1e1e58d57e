// What the widget tests share: a processor with the real parameter tree, the
// editor's look and feel with the pinned font, and plain-value access to a
// parameter by its ID.
#pragma once

#include "editor/EditorTestSupport.h"
#include "editor/theme/LookAndFeel.h"
#include "processor/T617Processor.h"

#include <gtest/gtest.h>

namespace cantavel::test
{
class WidgetTest : public ::testing::Test
{
protected:
    WidgetTest() { theme::useEditorFont(); }

    juce::RangedAudioParameter& param (const juce::String& id)
    {
        auto* p = state.getParameter (id);
        if (p == nullptr)
            ADD_FAILURE() << "no parameter " << id;
        return *p;
    }

    float plain (const juce::String& id) { return param (id).convertFrom0to1 (param (id).getValue()); }

    void setPlain (const juce::String& id, float value)
    {
        param (id).setValueNotifyingHost (param (id).convertTo0to1 (value));
    }

    // Declared before any component a test makes, so it outlives them.
    theme::LookAndFeel lookAndFeel;
    T617Processor processor;
    juce::AudioProcessorValueTreeState& state = processor.parameters;
};

// True when two colours differ by at most `tolerance` in every channel.
inline bool closeTo (juce::Colour a, juce::Colour b, int tolerance = 3)
{
    auto close = [tolerance] (int x, int y) { return std::abs (x - y) <= tolerance; };
    return close (a.getAlpha(), b.getAlpha()) && close (a.getRed(), b.getRed()) && close (a.getGreen(), b.getGreen())
        && close (a.getBlue(), b.getBlue());
}
} // namespace cantavel::test
