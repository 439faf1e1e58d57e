/*
 * Splits the strip into equal tabs. A click picks the tab under the pointer through setSelected,
 * which clamps the index, ignores a repeat of the current tab, and only then repaints and calls
 * onChange.
 */
#include "editor/widgets/TabStrip.h"

#include "editor/theme/Palette.h"
#include "editor/widgets/WidgetGeometry.h"

TabStrip::TabStrip (const juce::StringArray& tabNames, std::vector<juce::Colour> tabColours)
    : names (tabNames), colours (std::move (tabColours))
{
}

void TabStrip::setSelected (int index)
{
    // An empty strip clamps every index to 0. With three tabs, 5 becomes 2 and -1 becomes 0.
    index = juce::jlimit (0, juce::jmax (names.size() - 1, 0), index);
    if (index == selected)
        return;
    selected = index;
    repaint();
    if (onChange)
        onChange (selected);
}

void TabStrip::mouseDown (const juce::MouseEvent& e)
{
    setSelected (widgets::cellIndexAt (e.position.x, getWidth(), names.size()));
}

void TabStrip::paint (juce::Graphics& g)
{
    const auto n = juce::jmax (names.size(), 1);
    const auto tw = (float) getWidth() / (float) n;
    const auto h = (float) juce::jmax (getHeight(), 0);

    for (int i = 0; i < n; ++i)
    {
        // Each tab is inset 1.5 units on both sides, which leaves a 3-unit gap between neighbours;
        // jmax stops the width going negative.
        const juce::Rectangle<float> tab ((float) i * tw + 1.5f, 0.0f, juce::jmax (tw - 3.0f, 0.0f), h);
        const auto colour = widgets::tabColour (colours, i);
        const auto isSelected = i == selected;

        if (isSelected)
        {
            g.setColour (colour.withAlpha (0.18f));
            g.fillRoundedRectangle (tab, 3.0f);
            g.setColour (colour);
            // The selected tab gets a bar at most 2 units tall along its bottom; it is thinner
            // only when the strip is shorter than that.
            const auto bar = juce::jmin (h, 2.0f);
            g.fillRect (tab.withTop (tab.getBottom() - bar));
        }

        g.setColour (isSelected ? theme::Palette::text : theme::Palette::textDim);
        g.setFont (juce::Font (12.0f, isSelected ? juce::Font::bold : juce::Font::plain));
        g.drawFittedText (names[i], juce::roundToInt ((float) i * tw), 0, juce::roundToInt (tw), getHeight(),
                          juce::Justification::centred, 1, 0.7f);
    }
}
