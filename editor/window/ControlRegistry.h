// The window's components by control name, and the layout step of resized() as
// a loop over the tables: every placed control gets its design bounds, and every
// child of the editor gets the design transform except the framework's resizers,
// which stay in window pixels. Message thread.
#pragma once

#include "editor/window/ControlRules.h"

#include <array>

namespace window
{
class ControlRegistry
{
public:
    void add (Control control, juce::Component& component) { components[(size_t) control] = &component; }
    juce::Component* get (Control control) const { return components[(size_t) control]; }

    // For the rule tables; valid while the registry lives.
    ComponentOf resolver() const
    {
        return [this] (Control control) { return get (control); };
    }

private:
    std::array<juce::Component*, controlCount> components {};
};

// Gives every registered control its design bounds and every child of the editor
// (tooltip window and overlays included, resizers excepted) the transform for the
// editor's width. Returns false, changing nothing, when the width gives no scale.
bool layOutControls (const ControlRegistry& registry, juce::Component& editor);
} // namespace window
