/*
 * Places each control that has a component at its design bounds, then gives every child of the
 * editor except the resizers the design transform; a width with no transform leaves everything as
 * it was.
 */
#include "editor/window/ControlRegistry.h"

#include "editor/window/PanelLayout.h"
#include "editor/window/SizeRules.h"

namespace window
{
bool layOutControls (const ControlRegistry& registry, juce::Component& editor)
{
    const auto transform = designTransform (editor.getWidth());
    if (! transform)
        return false;

    for (const auto& placement : placements())
        if (auto* component = registry.get (placement.control))
            component->setBounds (placement.bounds);

    for (auto* child : editor.getChildren())
    {
        // Resizers are checked by type and skipped, so they keep working in window pixels rather
        // than scaled design units.
        const bool resizer = dynamic_cast<juce::ResizableCornerComponent*> (child) != nullptr
                             || dynamic_cast<juce::ResizableBorderComponent*> (child) != nullptr;
        if (! resizer)
            child->setTransform (*transform);
    }
    return true;
}
} // namespace window
