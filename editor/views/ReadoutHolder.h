// A view that writes live values over its plot (the envelope's node readout, the
// filter's cutoff and emphasis, the LFO's flag labels) says where, so that the
// editor's tooltips keep off them. Message thread.
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace views
{
class ReadoutHolder
{
public:
    virtual ~ReadoutHolder() = default;

    // Where the view draws its readout whenever it shows one, in its own
    // coordinates; the same while no readout shows, so a tip placed then stays
    // clear when one appears.
    virtual juce::Rectangle<int> getReadoutArea() const = 0;
};
} // namespace views
