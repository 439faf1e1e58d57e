/*
 * Moves a tooltip off a readout by trying three tops in order, each 6 units clear, and keeps the
 * first that lies inside the parent and misses the readout.
 */
#include "editor/window/TooltipPlacement.h"

#include <array>

namespace window
{
juce::Rectangle<int> tipClearOfReadout (juce::Rectangle<int> tip, juce::Point<int> pointer,
                                        juce::Rectangle<int> readout, juce::Rectangle<int> parentArea)
{
    if (readout.isEmpty() || ! tip.intersects (readout))
        return tip;

    constexpr int gap = 6;
    // A tip whose top is at or below the pointer counts as below it, so the first try flips it
    // above the pointer.
    const bool belowPointer = tip.getY() >= pointer.y;
    const std::array<int, 3> tops { belowPointer ? pointer.y - gap - tip.getHeight() : pointer.y + gap,
                                    readout.getY() - gap - tip.getHeight(),
                                    readout.getBottom() + gap };
    for (const int top : tops)
    {
        const auto moved = tip.withY (top);
        if (parentArea.contains (moved) && ! moved.intersects (readout))
            return moved;
    }
    return tip;
}
} // namespace window
