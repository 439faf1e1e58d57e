// Tooltips keep off the live readouts of the views under the pointer: the
// placement rule on its own, and the editor's tooltip window over the envelope,
// filter and LFO views at every scale.
#include "editor/views/ReadoutHolder.h"
#include "editor/window/EditorWindowRig.h"
#include "editor/window/SizeRules.h"
#include "editor/window/TooltipPlacement.h"

using namespace cantavel::test;
using window::Control;

namespace
{
TEST (TooltipPlacement, ATipThatWouldCoverTheReadoutMovesClearOfIt)
{
    const juce::Rectangle<int> parent { 0, 0, 1240, 880 };
    const juce::Rectangle<int> readout { 26, 609, 384, 12 }, readoutAtTheTop { 26, 3, 384, 21 };
    struct Case
    {
        const char* what;
        juce::Rectangle<int> readout;
        juce::Point<int> pointer;
        juce::Rectangle<int> tip, placed;
    };
    const Case cases[] = {
        { "clear already: kept", readout, { 200, 700 }, { 224, 660, 300, 20 }, { 224, 660, 300, 20 } },
        { "above the pointer over the readout: below it", readout, { 200, 640 }, { 224, 614, 300, 20 },
          { 224, 646, 300, 20 } },
        { "below the pointer over the readout: above it", readout, { 200, 605 }, { 224, 611, 300, 20 },
          { 224, 579, 300, 20 } },
        { "pointer on the readout, tip below: above the pointer", readout, { 200, 612 }, { 224, 618, 300, 20 },
          { 224, 586, 300, 20 } },
        { "no room above: below the readout", readoutAtTheTop, { 200, 14 }, { 224, 20, 300, 20 }, { 224, 30, 300, 20 } },
        { "no readout: kept", {}, { 0, 0 }, { 10, 10, 50, 20 }, { 10, 10, 50, 20 } },
    };
    for (const auto& c : cases)
    {
        const auto placed = window::tipClearOfReadout (c.tip, c.pointer, c.readout, parent);
        EXPECT_EQ (placed, c.placed) << c.what;
        EXPECT_FALSE (placed.intersects (c.readout)) << c.what;
    }
}

juce::TooltipWindow& tooltipWindowOf (juce::Component& editor)
{
    for (auto* child : editor.getChildren())
        if (auto* tips = dynamic_cast<juce::TooltipWindow*> (child))
            return *tips;
    throw std::runtime_error ("the editor has no tooltip window");
}

// The pointer over every part of each view, the tip shown as the tooltip window
// shows it: it never covers the view's readout (hovering the decay node used to
// put the envelope's tip right over "Decay ..  Sustain ..").
TEST_F (EditorWindowTest, TooltipsKeepOffTheReadoutsOfTheViewsUnderThePointer)
{
    auto& e = open();
    e.setVisible (true); // so that it finds the component under a point
    const cantavel::test::PointerOverWindow pointer (e); // the tooltip window lives while it points at the editor
    auto& tips = tooltipWindowOf (e);

    for (const int width : { 930, 1240, 2480 })
    {
        e.setSize (width, window::heightForWidth (width));
        const auto scale = e.getDesignScale();
        for (auto control : { Control::envelopeView, Control::filterView, Control::lfoView })
        {
            auto& view = component (control);
            auto* holder = dynamic_cast<views::ReadoutHolder*> (&view);
            ASSERT_NE (holder, nullptr) << (int) control;
            const auto readout = holder->getReadoutArea() + view.getPosition();
            const auto tip = dynamic_cast<juce::TooltipClient&> (view).getTooltip();
            ASSERT_TRUE (tip.isNotEmpty());
            ASSERT_FALSE (readout.isEmpty());

            int shown = 0;
            for (int y = view.getY(); y < view.getBottom(); y += 2)
                for (int x = view.getX(); x < view.getRight(); x += 8)
                {
                    const auto at = (juce::Point<float> ((float) x, (float) y) * scale).roundToInt();
                    if (e.getComponentAt (at) != &view)
                        continue; // the pixel lies just outside the view: its tip does not show there
                    ++shown;
                    tips.displayTip (at, tip);
                    EXPECT_FALSE (tips.getBounds().intersects (readout))
                        << "control " << (int) control << " at " << x << ", " << y << ", width " << width << ": "
                        << tips.getBounds().toString() << " over " << readout.toString();
                    EXPECT_TRUE (juce::Rectangle<int> (window::designWidth, window::designHeight).contains (tips.getBounds()));
                    tips.hideTip();
                }
            EXPECT_GT (shown, 100) << (int) control;
        }
    }
}
} // namespace
