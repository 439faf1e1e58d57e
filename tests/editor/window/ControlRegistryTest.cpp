#include "editor/window/ControlMap.h"
#include "editor/window/ControlRegistry.h"
#include "editor/window/PanelLayout.h"
#include "editor/window/SizeRules.h"

#include <gtest/gtest.h>

#include <map>

using namespace window;

// The window's layout as a loop over the tables: each control at its design
// bounds, scaled by one transform; the corner resizer keeps its pixels; a window
// without a width is left alone.
TEST (ControlRegistry, LaysOutEveryControlUnderOneTransformButTheResizer)
{
    juce::Component editor;
    ControlRegistry registry;
    std::map<Control, std::unique_ptr<juce::Component>> owned;
    for (const auto& entry : controlMap())
    {
        auto& c = owned[entry.control] = std::make_unique<juce::Component>();
        editor.addChildComponent (*c);
        registry.add (entry.control, *c);
    }
    juce::TooltipWindow tips (&editor, 600);
    juce::ComponentBoundsConstrainer constrainer;
    juce::ResizableCornerComponent corner (&editor, &constrainer);
    editor.addAndMakeVisible (corner);

    editor.setSize (0, 0);
    EXPECT_FALSE (layOutControls (registry, editor));
    EXPECT_TRUE (registry.get (Control::presetBox)->getBounds().isEmpty());

    for (const auto width : { 930, 1240, 2480 })
    {
        editor.setSize (width, heightForWidth (width));
        corner.setBounds (editor.getWidth() - 16, editor.getHeight() - 16, 16, 16);
        ASSERT_TRUE (layOutControls (registry, editor));

        const auto scale = *designScale (width);
        for (const auto& p : placements())
        {
            auto* c = registry.get (p.control);
            EXPECT_EQ (c->getBounds(), p.bounds);
            EXPECT_NEAR (c->getBoundsInParent().getX(), p.bounds.getX() * scale, 1.0);
            EXPECT_NEAR (c->getBoundsInParent().getBottom(), p.bounds.getBottom() * scale, 1.0);
        }
        EXPECT_EQ (tips.getTransform(), *designTransform (width));
        EXPECT_TRUE (corner.getTransform().isIdentity());
        EXPECT_EQ (corner.getBoundsInParent().getRight(), width);
    }

    // Only placed controls move: the wave-mode selector belongs to the wavetable editor.
    EXPECT_TRUE (registry.get (Control::wtModeChoice)->getBounds().isEmpty());
    EXPECT_EQ (registry.resolver() (Control::scope), registry.get (Control::scope));
}
