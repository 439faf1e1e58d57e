// Pitch and modulation wheels: a drag is one gesture with clamped, finite
// values however small the wheel; the pitch wheel springs back, the modulation
// wheel stays; outside changes show on refresh only when something moved; a
// wheel closed mid-drag finishes as mouse-up would.
#include "WidgetTestRig.h"

#include "editor/widgets/WheelControl.h"
#include "editor/widgets/WidgetGeometry.h"

#include <cmath>

using namespace cantavel::test;

namespace
{
// A 30 px wide wheel. Bipolar picks the pitch wheel labelled PITCH; otherwise it is the modulation
// wheel labelled MOD. `live` optionally supplies a live value.
struct WheelRig
{
    WheelRig (juce::AudioProcessorValueTreeState& state, bool bipolar, int height = 116,
              std::function<float()> live = {})
        : wheel (state, bipolar ? "pitchWheel" : "modWheel", bipolar, std::move (live), bipolar ? "PITCH" : "MOD")
    {
        wheel.setBounds (0, 0, 30, height);
    }

    // Presses at y 50 and drags by dy without releasing, so the gesture stays open until the test
    // calls `mouse.up`.
    void drag (int dy)
    {
        mouse.down ({ 15.0f, 50.0f });
        mouse.drag ({ 15.0f, 50.0f + (float) dy });
    }

    WheelControl wheel;
    // Declared after `wheel`, so the driver is built after the wheel it drives.
    MouseDriver mouse { wheel };
};
} // namespace

// At height 116 the range spans 100 px. So a pitch wheel (range 2) moves 0.5 for 25 px up, and a
// modulation wheel (range 1) moves 0.3 for 30 px up. Overshoots clamp to −1, 0 or 1.
TEST_F (WidgetTest, WheelDragFollowsTheMouseWithinItsRange)
{
    // Height 116: the range spans 100 units.
    struct Case
    {
        bool bipolar;
        float start;
        int dy;
        float expected;
    };
    const Case cases[] {
        { true, 0.0f, -25, 0.5f }, { true, 0.0f, -50, 1.0f },  { true, 0.0f, 300, -1.0f },
        { false, 0.2f, -30, 0.5f }, { false, 0.2f, 50, 0.0f }, { false, 0.5f, -400, 1.0f },
    };
    for (const auto& c : cases)
    {
        const auto id = c.bipolar ? "pitchWheel" : "modWheel";
        setPlain (id, c.start);
        WheelRig rig (state, c.bipolar);
        // Counts the begin and end gestures the drag sends; each drag must bring exactly one of
        // each.
        GestureCounter gestures (param (id));
        rig.drag (c.dy);
        EXPECT_NEAR (plain (id), c.expected, 1e-5) << id << " dy " << c.dy;
        rig.mouse.up ({ 15.0f, 50.0f + (float) c.dy });
        // The pitch wheel springs back to the centre; the modulation wheel stays.
        EXPECT_NEAR (plain (id), c.bipolar ? 0.0f : c.expected, 1e-5);
        EXPECT_EQ (gestures.begins, 1);
        EXPECT_EQ (gestures.ends, 1);
    }
}

// On wheels 16 px or shorter, one pixel spans the whole range. So height 10 with 3 px up gives
// 1.0, 3 px down gives 0, and no movement keeps 0.3, even at height 0.
TEST_F (WidgetTest, WheelsWithoutTravelStillWriteFiniteValues)
{
    struct Case
    {
        int height, dy;
        float expected;
    };
    // 16 units or less: one unit spans the range, upwards still raises.
    const Case cases[] { { 16, 0, 0.3f }, { 16, -1, 1.0f }, { 10, -3, 1.0f }, { 10, 3, 0.0f }, { 0, 0, 0.3f } };
    for (const auto& c : cases)
    {
        setPlain ("modWheel", 0.3f);
        WheelRig rig (state, false, c.height);
        rig.drag (c.dy);
        const auto value = plain ("modWheel");
        // Checks the stored normalised value, not only the converted plain one, for being finite.
        EXPECT_TRUE (std::isfinite (param ("modWheel").getValue())) << "height " << c.height;
        EXPECT_NEAR (value, c.expected, 1e-5) << "height " << c.height << " dy " << c.dy;
        rig.mouse.up ({ 15.0f, 50.0f });
    }
}

TEST_F (WidgetTest, WheelDoubleClickWritesTheDefaultInOneGesture)
{
    for (const bool bipolar : { false, true })
    {
        const auto id = bipolar ? "pitchWheel" : "modWheel";
        setPlain (id, 0.7f);
        WheelRig rig (state, bipolar);
        GestureCounter gestures (param (id));
        rig.mouse.doubleClick ({ 15.0f, 50.0f });
        EXPECT_EQ (plain (id), 0.0f);
        // The double-click joins the second press's gesture instead of nesting one.
        EXPECT_EQ (gestures.begins, 2);
        EXPECT_EQ (gestures.ends, 2);
    }
}

// The pitch wheel adds the parameter and live values and clamps the sum: 0.2 − 0.1 gives 0.1,
// placed at (0.1 + 1) / 2 = 0.55. The modulation wheel shows the larger of the two, as 0.2 with
// 0.6 gives 0.6.
TEST_F (WidgetTest, WheelShowsParameterAndLivePositionMerged)
{
    struct Case
    {
        bool bipolar;
        float v, live, shown, position;
    };
    const Case cases[] {
        { true, 0.8f, 0.5f, 1.0f, 1.0f },   { true, -0.8f, -0.5f, -1.0f, 0.0f }, { true, 0.2f, -0.1f, 0.1f, 0.55f },
        { false, 0.2f, 0.6f, 0.6f, 0.6f },  { false, 0.7f, 0.1f, 0.7f, 0.7f },
    };
    for (const auto& c : cases)
    {
        EXPECT_NEAR (widgets::wheelDisplayValue (c.v, c.live, c.bipolar), c.shown, 1e-6);
        EXPECT_NEAR (widgets::wheelPosition (c.v, c.live, c.bipolar), c.position, 1e-6);
        const auto id = c.bipolar ? "pitchWheel" : "modWheel";
        setPlain (id, c.v);
        // The live source returns each case's fixed value.
        WheelRig rig (state, c.bipolar, 116, [live = c.live] { return live; });
        EXPECT_NEAR (rig.wheel.displayValue(), c.shown, 1e-5);
    }
}

// The first refresh always repaints. Later refreshes repaint only when the shown value moves by
// more than 0.0001, whether through the parameter or the live source.
TEST_F (WidgetTest, WheelRefreshRepaintsOnlyWhenTheShownValueMoved)
{
    float live = 0.0f;
    setPlain ("modWheel", 0.25f);
    WheelRig rig (state, false, 116, [&live] { return live; });
    RepaintCounter repaints (rig.wheel);

    rig.wheel.refresh(); // the first refresh always repaints
    EXPECT_EQ (repaints.count(), 1);
    rig.wheel.refresh();
    EXPECT_EQ (repaints.count(), 1);

    setPlain ("modWheel", 0.25005f); // within 0.0001: nothing
    rig.wheel.refresh();
    EXPECT_EQ (repaints.count(), 1);

    setPlain ("modWheel", 0.5f);
    rig.wheel.refresh();
    EXPECT_EQ (repaints.count(), 2);

    // With the parameter at 0.5, the shown value becomes the larger 0.9, so a repaint follows.
    live = 0.9f; // a live MIDI wheel move
    rig.wheel.refresh();
    EXPECT_EQ (repaints.count(), 3);
}

// The indicator runs from the wheel's top, y 4, at 1.0 down to y 4 + 96 = 100 at 0. So 0.5 sits at
// 52, and colours may differ by up to 6 per channel.
TEST_F (WidgetTest, WheelIndicatorSitsAtTheShownPosition)
{
    // Height 116: slot (2, 1, 26, 102), wheel (6, 4, 18, 96).
    struct Case
    {
        float value;
        int indicatorY;
    };
    for (const auto& c : { Case { 1.0f, 4 }, Case { 0.5f, 52 }, Case { 0.0f, 100 } })
    {
        setPlain ("modWheel", c.value);
        WheelRig rig (state, false);
        const auto image = paintToImage (rig.wheel);
        EXPECT_TRUE (closeTo (image.getPixelAt (15, c.indicatorY), theme::Palette::accent, 6))
            << c.value << ": " << image.getPixelAt (15, c.indicatorY).toDisplayString (true);
    }
}

// With no parameter behind it, every input is ignored, the shown value stays 0, and painting still
// produces an image.
TEST_F (WidgetTest, WheelWithoutAParameterDoesNothing)
{
    WheelControl wheel (state, "noSuchParameter", true, {}, "X");
    wheel.setBounds (0, 0, 30, 100);
    MouseDriver mouse (wheel);
    mouse.down ({ 15.0f, 50.0f });
    mouse.drag ({ 15.0f, 10.0f });
    mouse.up ({ 15.0f, 10.0f });
    mouse.doubleClick ({ 15.0f, 50.0f });
    wheel.refresh();
    EXPECT_EQ (wheel.displayValue(), 0.0f);
    EXPECT_TRUE (paintToImage (wheel).isValid());
}

// The rig leaves scope inside the block mid-drag, so its destruction must close the gesture. The
// pitch wheel then returns to 0, while the modulation wheel keeps 40 px of 100, or 0.4.
TEST_F (WidgetTest, WheelClosedMidDragFinishesLikeMouseUp)
{
    for (const bool bipolar : { true, false })
    {
        const auto id = bipolar ? "pitchWheel" : "modWheel";
        setPlain (id, 0.0f);
        GestureCounter gestures (param (id));
        {
            WheelRig rig (state, bipolar);
            rig.drag (-40);
            ASSERT_GT (plain (id), 0.0f);
        }
        EXPECT_EQ (gestures.begins, 1);
        EXPECT_EQ (gestures.ends, 1);
        if (bipolar)
            EXPECT_EQ (plain (id), 0.0f); // not left bent
        else
            EXPECT_NEAR (plain (id), 0.4f, 1e-5);
    }
}
