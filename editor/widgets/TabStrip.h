// A tab bar bound to no parameter: the owner reads `selected` and hears clicks
// through onChange. Tabs without a colour of their own take the general accent.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <vector>

class TabStrip : public juce::Component
{
public:
    TabStrip (const juce::StringArray& tabNames, std::vector<juce::Colour> tabColours);

    // Selects a tab from code, clamped to the tabs; runs onChange when it changes.
    void setSelected (int index);

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    std::function<void (int)> onChange;
    juce::StringArray names;
    std::vector<juce::Colour> colours;
    int selected = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TabStrip)
};
