// Keeps tooltips at the pointer when the tooltip window lives in the design space.
//
// The editor's tooltip window is its child and, like every child, gets the design
// transform. JUCE asks the look and feel for the tip's bounds with the pointer and
// the parent's area in window pixels and then sets those as the tooltip window's
// bounds, which the transform scales a second time: at scale 2 the tip would land
// twice as far from the origin as the pointer, or off the window. This look-and-
// feel layer converts both into design units first, so the transformed tip sits
// where the pointer is at every scale.
//
// Over a view with a live readout the tip also keeps off the readout (see
// TooltipPlacement.h); the editor tells where the readouts are.
//
// Only for a look and feel used by components inside the scaled editor: a tooltip
// window on the desktop (no parent) passes screen coordinates, which must not be
// divided. Message thread.
#pragma once

#include "editor/window/TooltipPlacement.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace window
{
struct TooltipAnchor
{
    juce::Point<int> position;
    juce::Rectangle<int> parentArea;
};

// The pointer and the parent's area from window pixels into design units.
inline TooltipAnchor tooltipAnchorInDesignUnits (juce::Point<int> position, juce::Rectangle<int> parentArea,
                                                 float scale)
{
    if (scale <= 0.0f)
        return { position, parentArea };

    const auto toDesign = juce::AffineTransform::scale (1.0f / scale);
    return { position.toFloat().transformedBy (toDesign).roundToInt(),
             parentArea.toFloat().transformedBy (toDesign).getSmallestIntegerContainer() };
}

template <typename LookAndFeelBase>
class DesignSpaceTooltips : public LookAndFeelBase
{
public:
    using LookAndFeelBase::LookAndFeelBase;

    // The window's current design scale (width / 1240); set by every layout.
    void setDesignScale (float newScale) noexcept { scale = newScale; }
    float getDesignScale() const noexcept { return scale; }

    // The readout under a pointer at a design position, in design units; empty
    // where there is none.
    using ReadoutFinder = std::function<juce::Rectangle<int> (juce::Point<int>)>;
    void setReadoutFinder (ReadoutFinder finder) { readoutAt = std::move (finder); }

    juce::Rectangle<int> getTooltipBounds (const juce::String& tipText, juce::Point<int> position,
                                           juce::Rectangle<int> parentArea) override
    {
        const auto anchor = tooltipAnchorInDesignUnits (position, parentArea, scale);
        const auto tip = LookAndFeelBase::getTooltipBounds (tipText, anchor.position, anchor.parentArea);
        if (! readoutAt)
            return tip;
        return tipClearOfReadout (tip, anchor.position, readoutAt (anchor.position), anchor.parentArea);
    }

private:
    float scale = 1.0f;
    ReadoutFinder readoutAt;
};
} // namespace window
