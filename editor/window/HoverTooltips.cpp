#include "editor/window/HoverTooltips.h"

namespace window
{
HoverTooltips::HoverTooltips (juce::Component& e, int delayMs, std::function<juce::AffineTransform()> childTransform)
    : editor (e), delay (delayMs), transform (std::move (childTransform))
{
    editor.addMouseListener (this, true);
}

HoverTooltips::~HoverTooltips() { editor.removeMouseListener (this); }

// JUCE names the component under the pointer before it sends the exit, so moving
// from one of the editor's components to another keeps the window.
void HoverTooltips::mouseEnter (const juce::MouseEvent& e) { follow (e.source.getComponentUnderMouse()); }

void HoverTooltips::mouseExit (const juce::MouseEvent& e) { follow (e.source.getComponentUnderMouse()); }

void HoverTooltips::follow (const juce::Component* underPointer)
{
    const bool inside = underPointer != nullptr && (underPointer == &editor || editor.isParentOf (underPointer));
    if (inside && tooltips == nullptr)
    {
        tooltips = std::make_unique<juce::TooltipWindow> (&editor, delay);
        if (transform)
            tooltips->setTransform (transform());
    }
    else if (! inside)
    {
        tooltips.reset();
    }
}
} // namespace window
