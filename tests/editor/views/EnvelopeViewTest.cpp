// The envelope view as a component: drags, double-clicks, refresh and the
// envelope selector, driven with mouse events in JUCE's order.
#include "editor/views/EnvelopeView.h"

#include "editor/theme/Palette.h"
#include "ViewTestSupport.h"

#include <memory>

using cantavel::test::GestureCounter;
using cantavel::test::MouseDriver;
using cantavel::test::ViewParameters;

namespace
{
// Fixture whose host owns the parameter tree and whose view, sized 400 x 100, has the same bounds
// as the geometry tests, so the hit radius of 14 and the plot from (12, 12) to (88, 88) apply
// here. Members are built in declaration order, so host's tree exists before the view takes it and
// the view exists before the mouse driver.
struct EnvelopeViewFixture : testing::Test
{
    EnvelopeViewFixture() { view.setSize (400, 100); }

    // Recomputes the layout from the current parameter values on each call, so after a write it
    // returns the node's new position.
    juce::Point<float> node (int i) const { return view.computeLayout().node (i); }

    ViewParameters host;
    EnvelopeView view { host.tree };
    MouseDriver mouse { view };
};
} // namespace

TEST_F (EnvelopeViewFixture, EachNodeDragIsOneGestureAndWritesClampedValues)
{
    struct Case
    {
        const char* name;
        int node;
        juce::Point<float> offset; // from the node, far enough to clamp
        std::vector<std::pair<const char*, float>> expected;
        std::vector<const char*> untouched;
    };
    // Offsets of 500 or 1000 go well past a 380-wide plot, so each value must land on its limit, 0
    // or 1. The decay node writes two parameters: decay time from x and sustain level from y,
    // where up raises the level.
    const Case cases[] = {
        { "attack far right", 0, { 1000.0f, 0.0f }, { { "ampA", 1.0f } }, { "ampD", "ampS", "ampR" } },
        { "attack left of the plot", 0, { -500.0f, 0.0f }, { { "ampA", 0.0f } }, { "ampD", "ampS", "ampR" } },
        { "decay up past the top", 1, { 1000.0f, -500.0f }, { { "ampD", 1.0f }, { "ampS", 1.0f } }, { "ampA", "ampR" } },
        { "decay left of attack, below", 1, { -500.0f, 500.0f }, { { "ampD", 0.0f }, { "ampS", 0.0f } }, { "ampA", "ampR" } },
        { "release left of sustain end", 2, { -500.0f, 0.0f }, { { "ampR", 0.0f } }, { "ampA", "ampD", "ampS" } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Each case builds its own parameters and view, so values and gesture counts from an
        // earlier case cannot leak in; the fixture's members are not used here.
        ViewParameters fresh;
        EnvelopeView v (fresh.tree);
        v.setSize (400, 100);
        MouseDriver m (v);

        // Counters are attached before the press, so the gesture's begin is counted too.
        std::vector<std::unique_ptr<GestureCounter>> edited, others;
        for (const auto& [id, value] : c.expected)
            edited.push_back (std::make_unique<GestureCounter> (fresh.param (id)));
        // Untouched values are saved so they can be compared exactly; a drag must not rewrite
        // them, even with the same value.
        std::vector<float> before;
        for (auto* id : c.untouched)
        {
            others.push_back (std::make_unique<GestureCounter> (fresh.param (id)));
            before.push_back (fresh.normalised (id));
        }

        const auto start = v.computeLayout().node (c.node);
        // A press, two drag steps and a release: the half-way step makes the drag write more than
        // once, yet it must still count as one gesture.
        m.down (start);
        m.drag (start + c.offset * 0.5f);
        m.drag (start + c.offset);
        m.up (start + c.offset);

        for (size_t i = 0; i < c.expected.size(); ++i)
        {
            EXPECT_FLOAT_EQ (fresh.normalised (c.expected[i].first), c.expected[i].second) << c.expected[i].first;
            cantavel::test::expectGesturesClosed (*edited[i], 1, c.expected[i].first);
        }
        for (size_t i = 0; i < c.untouched.size(); ++i)
        {
            EXPECT_EQ (fresh.normalised (c.untouched[i]), before[i]) << c.untouched[i];
            cantavel::test::expectGesturesClosed (*others[i], 0, c.untouched[i]);
        }
    }
}

TEST_F (EnvelopeViewFixture, ClickAwayFromTheNodesStartsNothing)
{
    GestureCounter attack (host.param ("ampA")), decay (host.param ("ampD"));
    const auto before = host.normalised ("ampD");
    // 30 units above the decay node, beyond its hit radius of 14, so the press lands on no node
    // and the later drag must not begin or change anything.
    const juce::Point<float> far (node (1).x, node (1).y - 30.0f);
    ASSERT_EQ (view.hitTestNode (far), -1);
    mouse.down (far);
    mouse.drag (far + juce::Point<float> (50.0f, 20.0f));
    mouse.up (far);
    EXPECT_EQ (attack.begins + decay.begins + attack.changes + decay.changes, 0);
    EXPECT_EQ (host.normalised ("ampD"), before);
}

TEST_F (EnvelopeViewFixture, DoubleClickResetsTheNodesParametersInClosedGestures)
{
    // Values are set away from their defaults so the reset can be seen; ampR sits on the release
    // node, not the decay node, so it must keep 0.9.
    host.setNormalised ("ampD", 0.9f);
    host.setNormalised ("ampS", 0.1f);
    host.setNormalised ("ampR", 0.9f);
    GestureCounter decay (host.param ("ampD")), sustain (host.param ("ampS"));

    // The driver sends both presses, so each edited parameter sees two gestures, and the reset
    // must fall inside the second one.
    mouse.doubleClick (node (1));

    EXPECT_FLOAT_EQ (host.normalised ("ampD"), host.param ("ampD").getDefaultValue());
    EXPECT_FLOAT_EQ (host.normalised ("ampS"), host.param ("ampS").getDefaultValue());
    EXPECT_FLOAT_EQ (host.normalised ("ampR"), 0.9f);
    // One gesture per press; the reset joins the second press's gesture, never nests.
    cantavel::test::expectGesturesClosed (decay, 2, "ampD");
    cantavel::test::expectGesturesClosed (sustain, 2, "ampS");

    // A double-click that reaches the view without a press first opens its own.
    host.setNormalised ("ampR", 0.9f);
    // The counter is created after setNormalised, so that write is not counted.
    GestureCounter release (host.param ("ampR"));
    // The event goes straight to mouseDoubleClick with a click count of 2 and no mouseDown before
    // it, so no gesture is open yet; the view must begin and end one itself.
    view.mouseDoubleClick (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), node (2), {}, 0.0f, 0.0f,
                                             0.0f, 0.0f, 0.0f, &view, &view, juce::Time(), node (2), juce::Time(), 2, false));
    EXPECT_FLOAT_EQ (host.normalised ("ampR"), host.param ("ampR").getDefaultValue());
    cantavel::test::expectGesturesClosed (release, 1, "ampR");

    // Away from the nodes a double-click changes nothing.
    host.setNormalised ("ampA", 0.8f);
    // ampA is set to 0.8 first, so a reset to its default would show.
    mouse.doubleClick ({ 300.0f, 20.0f });
    EXPECT_FLOAT_EQ (host.normalised ("ampA"), 0.8f);
}

TEST_F (EnvelopeViewFixture, RefreshRepaintsOnlyWhenTheShownEnvelopeMoved)
{
    // Each change is applied, then refresh is called, and the repaints are counted. fltA is not
    // shown while the amp envelope is selected. A sustain step of 5e-6 is expected to stay below
    // what refresh treats as a move.
    cantavel::test::expectRefreshRepaints (view, [this] { view.refresh(); }, {
        { "nothing changed", [] {}, 0 },
        { "a filter envelope value (not shown)", [this] { host.setNormalised ("fltA", 0.77f); }, 0 },
        { "the shown attack", [this] { host.setNormalised ("ampA", 0.5f); }, 1 },
        { "the shown sustain by 5e-6", [this] { host.setNormalised ("ampS", host.normalised ("ampS") + 5e-6f); }, 0 },
        { "the shown release", [this] { host.setNormalised ("ampR", 0.25f); }, 1 },
    });
}

TEST_F (EnvelopeViewFixture, SelectingAnEnvelopeSetsItsColourAndPaintsInIt)
{
    // Indices outside 0 to 2 are clamped, so -3 selects the first envelope and 5 the third, as the
    // jlimit check below expects.
    const std::pair<int, juce::Colour> cases[] = { { -3, theme::Palette::envelopes }, { 0, theme::Palette::envelopes },
                                                   { 1, theme::Palette::vcf },        { 2, theme::Palette::waveA },
                                                   { 5, theme::Palette::waveA } };
    for (const auto& [index, colour] : cases)
    {
        view.selectEnvelope (index);
        EXPECT_EQ (view.getEnvelope(), juce::jlimit (0, 2, index));
        EXPECT_EQ (view.getColour(), colour) << index;

        // The decay node's ring lies 4.5 units right of the node.
        const auto image = cantavel::test::paintToImage (view, 2.0f);
        // The image is painted at scale 2, so the sample point is scaled by 2 as well. A
        // saturation above 0.3 rules out grey or background pixels that could pass the hue test by
        // chance.
        const auto p = (node (1) + juce::Point<float> (4.5f, 0.0f)) * 2.0f;
        const auto painted = image.getPixelAt ((int) p.x, (int) p.y);
        EXPECT_NEAR (painted.getHue(), colour.getHue(), 0.03f) << index;
        EXPECT_GT (painted.getSaturation(), 0.3f) << index;
    }

    // The filter envelope's values now drive the layout.
    host.setNormalised ("fltS", 1.0f);
    view.selectEnvelope (1);
    EXPECT_FLOAT_EQ (view.computeLayout().Dy, view.computeLayout().ay);
}

TEST_F (EnvelopeViewFixture, HoverAndDragEnlargeTheNodeAndShowItsValues)
{
    // Hovering the decay node selects it for the readout, which names both parameters the node
    // drives.
    mouse.move (node (1));
    EXPECT_EQ (view.getHoverNode(), 1);
    EXPECT_EQ (view.readoutText (1), "Decay " + host.param ("ampD").getCurrentValueAsText() + "  Sustain "
                                         + host.param ("ampS").getCurrentValueAsText());

    mouse.down (node (1));
    mouse.drag (node (1) + juce::Point<float> (0.0f, 40.0f)); // the node follows, the pointer leaves nothing
    // Moving the pointer away during the drag must not clear the dragged node; only the release on
    // the next line clears it, and leaving the view clears the hover.
    mouse.move ({ 390.0f, 5.0f });
    EXPECT_EQ (view.getDragNode(), 1) << "the dragged node keeps its readout while the pointer is away";
    mouse.up ({ 390.0f, 5.0f });
    EXPECT_EQ (view.getDragNode(), -1);

    mouse.exit ({ 500.0f, 5.0f });
    EXPECT_EQ (view.getHoverNode(), -1);
}

// A node whose parameter the tree lacks used to dereference null in its gesture.
TEST (EnvelopeViewFaults, MissingParameterIsSkipped)
{
    // The tree lacks ampS, which is the second parameter of the decay node. Reading it gives 0,
    // writing it does nothing, and the decay node sits at the bottom, y 88 = 12 + 76.
    ViewParameters host (ViewParameters::partialLayout ({ "ampA", "ampD", "ampR" }));
    EnvelopeView view (host.tree);
    view.setSize (400, 100);
    MouseDriver mouse (view);
    GestureCounter decay (host.param ("ampD"));

    EXPECT_EQ (view.getNormalisedValue (2), 0.0f);
    view.setNormalisedValue (2, 0.5f); // nothing to write

    const auto decayNode = view.computeLayout().node (1);
    EXPECT_FLOAT_EQ (decayNode.y, 88.0f) << "a missing sustain sits at the bottom";
    mouse.down (decayNode);
    mouse.drag (decayNode + juce::Point<float> (20.0f, -30.0f));
    mouse.up (decayNode);
    mouse.doubleClick (view.computeLayout().node (1));

    // The press, drag and double-click must still pair every begin on ampD with an end.
    EXPECT_EQ (decay.begins, decay.ends);
    EXPECT_GE (decay.begins, 1);
}

// Switching the shown envelope mid-drag used to end gestures on the new
// envelope's parameters, leaving the dragged ones open.
TEST (EnvelopeViewFaults, SelectingAnotherEnvelopeMidDragKeepsTheDraggedParameters)
{
    ViewParameters host;
    EnvelopeView view (host.tree);
    view.setSize (400, 100);
    MouseDriver mouse (view);
    GestureCounter ampD (host.param ("ampD")), ampS (host.param ("ampS"));
    GestureCounter fltD (host.param ("fltD")), fltS (host.param ("fltS"));
    const float fltDBefore = host.normalised ("fltD"), fltSBefore = host.normalised ("fltS");

    const auto start = view.computeLayout().node (1);
    // The press lands on the amp decay node. Changing the shown envelope during the drag and again
    // before the release must leave the drag on ampD and ampS: the filter counters stay at zero
    // and the filter values are unchanged.
    mouse.down (start);
    view.selectEnvelope (1);
    mouse.drag ({ start.x + 15.0f, 20.0f });
    view.selectEnvelope (2);
    mouse.up ({ start.x + 15.0f, 20.0f });

    cantavel::test::expectGesturesClosed (ampD, 1, "ampD");
    cantavel::test::expectGesturesClosed (ampS, 1, "ampS");
    cantavel::test::expectGesturesClosed (fltD, 0, "fltD");
    cantavel::test::expectGesturesClosed (fltS, 0, "fltS");
    EXPECT_GT (ampS.changes, 0);
    EXPECT_EQ (host.normalised ("fltD"), fltDBefore);
    EXPECT_EQ (host.normalised ("fltS"), fltSBefore);
}

// A view destroyed mid-drag used to leave the host's gesture open.
TEST (EnvelopeViewFaults, DestroyedMidDragEndsItsGestures)
{
    ViewParameters host;
    // The counters outlive the view. Its scope ends while the button is still down, so destroying
    // the view must end both gestures.
    GestureCounter decay (host.param ("ampD")), sustain (host.param ("ampS"));
    {
        EnvelopeView view (host.tree);
        view.setSize (400, 100);
        MouseDriver mouse (view);
        const auto start = view.computeLayout().node (1);
        mouse.down (start);
        mouse.drag (start + juce::Point<float> (10.0f, 10.0f));
    }
    cantavel::test::expectGesturesClosed (decay, 1, "ampD");
    cantavel::test::expectGesturesClosed (sustain, 1, "ampS");
}

// Hovering a node shows which way it moves, with cursors X draws from its cursor
// font (JUCE's dragging hand goes through its faulty GIF decoder).
TEST_F (EnvelopeViewFixture, AHoveredNodeShowsTheDirectionsItMoves)
{
    struct Case
    {
        const char* what;
        juce::Point<float> at;
        juce::MouseCursor::StandardCursorType cursor;
    };
    // The attack and release nodes move only along x and so get a left-right cursor; the decay
    // node also moves in y and gets a four-way cursor.
    const Case cases[] = {
        { "attack: time only", node (0), juce::MouseCursor::LeftRightResizeCursor },
        { "decay: time and sustain level", node (1), juce::MouseCursor::UpDownLeftRightResizeCursor },
        { "release: time only", node (2), juce::MouseCursor::LeftRightResizeCursor },
        { "away from the nodes", { 390.0f, 95.0f }, juce::MouseCursor::NormalCursor },
    };
    for (const auto& c : cases)
    {
        mouse.move (c.at);
        EXPECT_TRUE (view.getMouseCursor() == c.cursor) << c.what;
        EXPECT_FALSE (view.getMouseCursor() == juce::MouseCursor::DraggingHandCursor) << c.what;
    }

    // A disabled view offers no node to grab.
    view.setEnabled (false);
    mouse.move (node (1));
    EXPECT_TRUE (view.getMouseCursor() == juce::MouseCursor::NormalCursor);
    EXPECT_EQ (view.getHoverNode(), -1);
}
