// Where a tooltip goes over a view that shows a live readout: where the look and
// feel puts it, unless that covers the readout; then on the other side of the
// pointer, or else above or below the readout, whichever first stays clear of it
// and inside the parent. A plain function in one coordinate space (the editor's
// design units). Message thread.
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace window
{
juce::Rectangle<int> tipClearOfReadout (juce::Rectangle<int> tip, juce::Point<int> pointer,
                                        juce::Rectangle<int> readout, juce::Rectangle<int> parentArea);
} // namespace window
