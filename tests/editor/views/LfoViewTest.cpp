// The LFO view as a component: flag drags, refresh and its repeatable picture.
#include "editor/views/LfoView.h"

#include "ViewTestSupport.h"

using cantavel::test::GestureCounter;
using cantavel::test::MouseDriver;
using cantavel::test::ViewParameters;

namespace
{
// With delay 1 s and fade 1 s the delay flag sits at 1 s and the fade flag at 2 s on the time
// axis.
struct LfoViewFixture : testing::Test
{
    LfoViewFixture()
    {
        // The same bounds as the curve tests' axis, so view.timeToX agrees with LfoAxis for these
        // sizes.
        view.setSize (352, 92); // time axis 336 wide from x 8
        host.setPlain ("l1Delay", 1.0f);
        host.setPlain ("l1Fade", 1.0f);
    }

    ViewParameters host;
    LfoView view { host.tree };
    MouseDriver mouse { view };
};

// Compares every pixel over a's dimensions, stopping at the first difference.
bool sameImage (const juce::Image& a, const juce::Image& b)
{
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;
    return true;
}
} // namespace

TEST_F (LfoViewFixture, DelayFlagDragIsOneGestureAndStopsAtFiveSeconds)
{
    GestureCounter delay (host.param ("l1Delay")), fade (host.param ("l1Fade"));
    const float y = 40.0f;

    // 0.9 s is nearer the delay flag at 1 s than the fade flag at 2 s, so the delay flag is picked
    // and set to the press position at once.
    mouse.down ({ view.timeToX (0.9f), y });
    EXPECT_EQ (view.getDragFlag(), 0);
    EXPECT_NEAR (host.plain ("l1Delay"), 0.9f, 1e-3f) << "the flag jumps to the press";

    mouse.drag ({ view.timeToX (2.0f), y });
    EXPECT_NEAR (host.plain ("l1Delay"), 2.0f, 1e-3f);
    // Dragging past either end clamps the delay to 0 to 5 s; the fade keeps its 1 s and sees no
    // gesture.
    mouse.drag ({ 1000.0f, y });
    EXPECT_FLOAT_EQ (host.plain ("l1Delay"), 5.0f);
    mouse.drag ({ -50.0f, y });
    EXPECT_FLOAT_EQ (host.plain ("l1Delay"), 0.0f);
    mouse.up ({ -50.0f, y });

    // -1 after release means no flag is being dragged.
    EXPECT_EQ (view.getDragFlag(), -1);
    cantavel::test::expectGesturesClosed (delay, 1, "l1Delay");
    cantavel::test::expectGesturesClosed (fade, 0, "l1Fade");
    EXPECT_NEAR (host.plain ("l1Fade"), 1.0f, 1e-4f);
}

TEST_F (LfoViewFixture, FadeFlagDragWritesTimeMinusDelay)
{
    GestureCounter delay (host.param ("l1Delay")), fade (host.param ("l1Fade"));
    const float y = 40.0f;

    // 2.1 s is nearer the fade flag at 2 s. The fade written is the pointer's time minus the 1 s
    // delay: 3.5 s gives 2.5 s, the 6 s end gives 5 s, and 0.5 s, left of the delay, clamps to 0.
    mouse.down ({ view.timeToX (2.1f), y }); // nearer the fade flag at 2 s
    EXPECT_EQ (view.getDragFlag(), 1);
    mouse.drag ({ view.timeToX (3.5f), y });
    EXPECT_NEAR (host.plain ("l1Fade"), 2.5f, 1e-3f);
    mouse.drag ({ 1000.0f, y });
    EXPECT_NEAR (host.plain ("l1Fade"), 5.0f, 1e-4f) << "6 - 1 s delay";
    mouse.drag ({ view.timeToX (0.5f), y });
    EXPECT_FLOAT_EQ (host.plain ("l1Fade"), 0.0f) << "left of the delay";
    mouse.up ({ 0.0f, y });

    cantavel::test::expectGesturesClosed (fade, 1, "l1Fade");
    cantavel::test::expectGesturesClosed (delay, 0, "l1Delay");
}

TEST_F (LfoViewFixture, RefreshRepaintsOnlyOnAChange)
{
    // Each change repaints once only when the parameter is one the view draws; the depth parameter
    // leaves the picture as it was.
    cantavel::test::expectRefreshRepaints (view, [this] { view.refresh(); }, {
        { "nothing", [] {}, 0 },
        { "shape", [this] { host.setPlain ("l1Wave", 5.0f); }, 1 },
        { "sync", [this] { host.setPlain ("l1Sync", 1.0f); }, 1 },
        { "division", [this] { host.setPlain ("l1Div", 2.0f); }, 1 },
        { "depth (not shown)", [this] { host.setPlain ("l1Pitch", 3.0f); }, 0 },
    });
}

TEST_F (LfoViewFixture, SampleAndHoldDrawsTheSameStepsEveryTime)
{
    // Shape 5 is the sample-and-hold case here; two paints of the same parameters must give
    // identical pixels, so the held steps are drawn the same each time.
    host.setPlain ("l1Wave", 5.0f);
    host.setPlain ("l1Rate", 3.0f);
    const auto first = cantavel::test::paintToImage (view);
    const auto second = cantavel::test::paintToImage (view);
    EXPECT_TRUE (sameImage (first, second));
}

// Missing parameters used to be dereferenced in the gesture; a view destroyed
// mid-drag used to leave the gesture open.
TEST (LfoViewFaults, MissingParametersAndDestructionMidDrag)
{
    // A layout with only l1Delay, so the fade parameter is absent.
    ViewParameters partial (ViewParameters::partialLayout ({ "l1Delay" }));
    GestureCounter delay (partial.param ("l1Delay"));
    {
        LfoView view (partial.tree);
        view.setSize (352, 92);
        MouseDriver mouse (view);
        // Picking the absent fade flag must drag without writing anything or failing, and the
        // release ends that drag before the next press.
        mouse.down ({ 300.0f, 40.0f }); // right of both flags: the fade flag, which is missing
        mouse.drag ({ 200.0f, 40.0f });
        mouse.up ({ 200.0f, 40.0f });
        mouse.down ({ 8.0f, 40.0f });   // the delay flag at 0 s
        mouse.drag ({ 100.0f, 40.0f });
        // Painting while the delay drag is still open must still give a valid image.
        EXPECT_TRUE (cantavel::test::paintToImage (view).isValid());
    }
    // The view is destroyed inside the block with the delay drag open; its one gesture is still
    // expected to be closed.
    cantavel::test::expectGesturesClosed (delay, 1, "l1Delay");
}
