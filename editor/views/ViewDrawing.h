// Drawing pieces every section view shares: the recessed frame (inset fill, dark
// outline) behind each display and polylines. Text uses the default face, which
// theme::useEditorFont() pins. Message thread only.
#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cmath>

namespace views
{
// Fills the bounds in the inset colour with corner 5 and outlines them half a
// unit inside in black at alpha 0.6.
void drawFrame (juce::Graphics& g, juce::Rectangle<float> bounds);

// The first line of text of this height in a text area, rounded up to whole
// units with one to spare (where a top-aligned readout lands).
inline juce::Rectangle<int> firstTextLine (juce::Rectangle<int> area, float fontHeight)
{
    return area.withHeight (juce::jmin (area.getHeight(), (int) std::ceil (fontHeight) + 1));
}

// Adds point number `index` of a polyline: the first starts the path, the rest
// are joined by lines.
inline void addPolylinePoint (juce::Path& path, int index, float x, float y)
{
    if (index == 0)
        path.startNewSubPath (x, y);
    else
        path.lineTo (x, y);
}
} // namespace views
