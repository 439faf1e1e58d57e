// Knob: drags are one gesture and stay inside the range, double-click and
// Alt-click reset, outside changes move it at once, the caption shows the value
// while hovered or dragged, and closing it mid-drag still ends the gesture.
#include "WidgetTestRig.h"

#include "editor/widgets/Knob.h"
#include "editor/widgets/WidgetGeometry.h"

using namespace cantavel::test;

namespace
{
struct KnobRig
{
    KnobRig (juce::AudioProcessorValueTreeState& state, theme::LookAndFeel& lf, const juce::String& id)
        : knob (state, id, "Cutoff", theme::Palette::vcf)
    {
        knob.setLookAndFeel (&lf);
        knob.setBounds (0, 0, 60, 76);
    }
    ~KnobRig() { knob.setLookAndFeel (nullptr); }

    Knob knob;
    MouseDriver mouse { knob.slider };
    const juce::Point<float> centre { 30.0f, 30.0f };
};
} // namespace

TEST_F (WidgetTest, KnobDragIsOneGestureAndStaysInRange)
{
    // 220 pixels, rightwards and upwards added together, sweep the whole range.
    struct Case
    {
        float dx, dy, expected; // normalised, from the default position
    };
    auto& emphasis = param ("fltReso"); // linear 0..1, default 0.15
    const auto start = emphasis.getDefaultValue();
    const Case cases[] {
        { 0.0f, -55.0f, start + 0.25f },
        { 55.0f, 0.0f, start + 0.25f },
        { 30.0f, 25.0f, start + 5.0f / 220.0f },
        { 0.0f, -1000.0f, 1.0f },
        { -1000.0f, 0.0f, 0.0f },
    };
    for (const auto& c : cases)
    {
        emphasis.setValueNotifyingHost (start);
        KnobRig rig (state, lookAndFeel, "fltReso");
        GestureCounter gestures (emphasis);
        rig.mouse.down (rig.centre);
        rig.mouse.drag (rig.centre + juce::Point<float> (c.dx * 0.5f, c.dy * 0.5f));
        rig.mouse.drag (rig.centre + juce::Point<float> (c.dx, c.dy));
        rig.mouse.up (rig.centre + juce::Point<float> (c.dx, c.dy));
        EXPECT_EQ (gestures.begins, 1);
        EXPECT_EQ (gestures.ends, 1);
        EXPECT_NEAR (emphasis.getValue(), c.expected, 1e-3) << c.dx << ", " << c.dy;
    }
}

TEST_F (WidgetTest, KnobDoubleClickAndAltClickReturnToTheDefault)
{
    for (const bool alt : { false, true })
    {
        setPlain ("ampS", 0.1f);
        KnobRig rig (state, lookAndFeel, "ampS");
        GestureCounter gestures (param ("ampS"));
        if (alt)
            rig.mouse.click (rig.centre, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier
                                                             | juce::ModifierKeys::altModifier));
        else
            rig.mouse.doubleClick (rig.centre);
        EXPECT_NEAR (plain ("ampS"), 0.8f, 1e-6);
        // One gesture per press; the double-click's reset joins the second one.
        EXPECT_EQ (gestures.begins, alt ? 1 : 2);
        EXPECT_EQ (gestures.ends, gestures.begins);
    }
}

TEST_F (WidgetTest, KnobFollowsOutsideChangesAtOnce)
{
    KnobRig rig (state, lookAndFeel, "master");
    RepaintCounter repaints (rig.knob);
    setPlain ("master", 3.0f);
    EXPECT_NEAR (rig.knob.slider.getValue(), 3.0, 1e-4);
    EXPECT_GE (repaints.count(), 1);
}

TEST_F (WidgetTest, KnobCaptionShowsTheValueWhileHoveredOrDragged)
{
    setPlain ("fltCutoff", 1000.0f);
    KnobRig rig (state, lookAndFeel, "fltCutoff");
    MouseDriver onKnob (rig.knob);
    const auto valueText = param ("fltCutoff").getCurrentValueAsText();
    ASSERT_NE (valueText, "Cutoff");

    EXPECT_EQ (rig.knob.captionText(), "Cutoff");
    onKnob.enter ({ 30, 70 });
    EXPECT_EQ (rig.knob.captionText(), valueText);
    onKnob.exit ({ 30, 90 });
    EXPECT_EQ (rig.knob.captionText(), "Cutoff");

    // A drag keeps the value shown after the mouse leaves, until it ends.
    onKnob.enter ({ 30, 30 });
    rig.mouse.down (rig.centre);
    onKnob.exit ({ 30, 90 });
    EXPECT_TRUE (rig.knob.isShowingValue());
    rig.mouse.up (rig.centre);
    EXPECT_EQ (rig.knob.captionText(), "Cutoff");

    // Shown in the accent, bold; the caption in the dim text colour.
    onKnob.enter ({ 30, 70 });
    const auto hovered = paintToImage (rig.knob);
    onKnob.exit ({ 30, 90 });
    const auto idle = paintToImage (rig.knob);
    auto hasColour = [] (const juce::Image& image, juce::Colour colour) {
        for (int y = 60; y < 76; ++y)
            for (int x = 0; x < 60; ++x)
                if (closeTo (image.getPixelAt (x, y), colour, 8))
                    return true;
        return false;
    };
    EXPECT_TRUE (hasColour (hovered, theme::Palette::vcf));
    EXPECT_FALSE (hasColour (hovered, theme::Palette::textDim));
    EXPECT_TRUE (hasColour (idle, theme::Palette::textDim));
}

TEST_F (WidgetTest, KnobWithoutAParameterBindsToNothing)
{
    KnobRig rig (state, lookAndFeel, "noSuchParameter");
    MouseDriver onKnob (rig.knob);
    onKnob.enter ({ 30, 30 });
    EXPECT_EQ (rig.knob.captionText(), "Cutoff");
    EXPECT_TRUE (rig.knob.slider.getTooltip().isEmpty());
    rig.mouse.doubleClick (rig.centre);
    rig.mouse.down (rig.centre);
    rig.mouse.drag (rig.centre - juce::Point<float> (0, 40));
    rig.mouse.up (rig.centre);
    EXPECT_TRUE (paintToImage (rig.knob).isValid());
}

TEST_F (WidgetTest, KnobClosedMidDragEndsItsGesture)
{
    auto& cutoff = param ("fltCutoff");
    GestureCounter gestures (cutoff);
    {
        KnobRig rig (state, lookAndFeel, "fltCutoff");
        rig.mouse.down (rig.centre);
        rig.mouse.drag (rig.centre - juce::Point<float> (0, 40));
    }
    EXPECT_EQ (gestures.begins, 1);
    EXPECT_EQ (gestures.ends, 1);
}

TEST_F (WidgetTest, KnobLayout)
{
    struct Case
    {
        juce::Rectangle<int> area, slider;
    };
    const Case cases[] {
        { { 0, 0, 60, 76 }, { 0, 0, 60, 60 } },  // caption 16 high, square above it
        { { 10, 5, 80, 50 }, { 33, 5, 34, 34 } }, // wider than tall: centred horizontally
        { { 0, 0, 40, 100 }, { 0, 22, 40, 40 } }, // taller than wide: centred vertically
        { { 0, 0, 30, 12 }, { 15, 0, 0, 0 } },    // all caption
    };
    for (const auto& c : cases)
        EXPECT_EQ (widgets::knobSliderBounds (c.area), c.slider) << c.area.toString();
}
