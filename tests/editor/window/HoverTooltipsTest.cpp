// The editor's tooltip window exists only while the pointer is over the editor.
// A real window: the pointer's comings and goings reach the editor through its
// peer, as the display server's events do.
#include "editor/window/HoverTooltips.h"

#include <gtest/gtest.h>

// The pointer enters the editor, moves over its child, goes back, leaves, and then enters straight
// onto the child. The tooltip window must appear on entry, stay the same object while the pointer
// is inside, and be gone once it leaves.
TEST (HoverTooltips, AWindowOnlyWhileThePointerIsOverTheEditorOrItsChildren)
{
    juce::Component editor, child;
    editor.setSize (400, 300);
    editor.addAndMakeVisible (child);
    child.setBounds (100, 100, 50, 50);
    // The last argument supplies the transform given to the tooltip window, which is read back
    // below as mat00 of 2.
    window::HoverTooltips hover (editor, 600, [] { return juce::AffineTransform::scale (2.0f); });

    editor.addToDesktop (0);
    editor.setVisible (true);
    auto* peer = editor.getPeer();
    ASSERT_NE (peer, nullptr);
    const auto pointerAt = [peer] (juce::Point<float> p)
    {
        // Feeds the peer a mouse move to p in the editor's coordinates with no buttons held, as a
        // display server event would arrive.
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, p, {},
                                juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                juce::Time::currentTimeMillis());
    };

    EXPECT_EQ (hover.getWindow(), nullptr) << "nobody points at it yet";

    pointerAt ({ 10.0f, 10.0f });
    ASSERT_NE (hover.getWindow(), nullptr);
    EXPECT_EQ (hover.getWindow()->getParentComponent(), &editor);
    EXPECT_FLOAT_EQ (hover.getWindow()->getTransform().mat00, 2.0f) << "the children's transform";
    const auto* first = hover.getWindow();

    pointerAt ({ 120.0f, 120.0f });
    EXPECT_EQ (hover.getWindow(), first) << "onto a child: the same window";
    pointerAt ({ 20.0f, 250.0f });
    EXPECT_EQ (hover.getWindow(), first) << "and back to the editor";

    // (600, 500) lies outside the 400 by 300 editor, so the pointer has left.
    pointerAt ({ 600.0f, 500.0f });
    EXPECT_EQ (hover.getWindow(), nullptr) << "the pointer left";

    pointerAt ({ 120.0f, 120.0f });
    EXPECT_NE (hover.getWindow(), nullptr) << "straight onto a child";
    editor.removeFromDesktop();
}
