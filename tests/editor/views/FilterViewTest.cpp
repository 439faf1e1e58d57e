// The filter view as a component: its drag, refresh and painted curve.
#include "editor/views/FilterView.h"

#include "editor/theme/Palette.h"
#include "ViewTestSupport.h"

using cantavel::test::GestureCounter;
using cantavel::test::MouseDriver;
using cantavel::test::ViewParameters;

namespace
{
struct FilterViewFixture : testing::Test
{
    FilterViewFixture() { view.setSize (164, 128); } // plot 152 x 112

    ViewParameters host;
    FilterView view { host.tree };
    MouseDriver mouse { view };
};
} // namespace

TEST_F (FilterViewFixture, DragIsOneGestureOnCutoffAndEmphasis)
{
    host.setPlain ("fltCutoff", 20.0f);
    host.setPlain ("fltReso", 0.5f);
    GestureCounter cutoff (host.param ("fltCutoff")), resonance (host.param ("fltReso"));

    mouse.down ({ 40.0f, 60.0f });
    mouse.drag ({ 40.0f + 152.0f / 3.0f, 60.0f }); // one decade right, level
    EXPECT_NEAR (host.plain ("fltCutoff"), 200.0f, 1.0f);
    EXPECT_NEAR (host.plain ("fltReso"), 0.5f, 1e-6f) << "a level drag keeps the emphasis";
    EXPECT_GT (resonance.changes, 0) << "and still writes it";

    mouse.drag ({ 40.0f + 152.0f, 60.0f - 28.0f }); // three decades, a quarter of the height up
    EXPECT_NEAR (host.plain ("fltCutoff"), 20000.0f, 1.0f);
    EXPECT_NEAR (host.plain ("fltReso"), 0.75f, 1e-5f);

    mouse.drag ({ 400.0f, -300.0f }); // far beyond: clamped
    EXPECT_FLOAT_EQ (host.plain ("fltCutoff"), 20000.0f);
    EXPECT_FLOAT_EQ (host.plain ("fltReso"), 1.0f);
    mouse.up ({ 400.0f, -300.0f });

    cantavel::test::expectGesturesClosed (cutoff, 1, "fltCutoff");
    cantavel::test::expectGesturesClosed (resonance, 1, "fltReso");
}

TEST_F (FilterViewFixture, RefreshRepaintsOnlyOnAChange)
{
    cantavel::test::expectRefreshRepaints (view, [this] { view.refresh(); }, {
        { "nothing", [] {}, 0 },
        { "cutoff", [this] { host.setPlain ("fltCutoff", 800.0f); }, 1 },
        { "type", [this] { host.setPlain ("fltType", 3.0f); }, 1 },
        { "a parameter the view does not show", [this] { host.setPlain ("fltDrive", 0.9f); }, 0 },
    });
}

TEST_F (FilterViewFixture, CurveAndCutoffMarkerAreDrawnWhereTheModelPutsThem)
{
    host.setPlain ("fltType", 1.0f); // LP 12
    host.setPlain ("fltReso", 0.0f);
    host.setPlain ("fltCutoff", 632.456f); // the middle of the axis, x = 82
    const auto image = cantavel::test::paintToImage (view, 2.0f);
    const views::FilterAxis axis (view.getLocalBounds().toFloat());

    // Far below the cutoff the curve lies on the 0 dB line; 40 dB a decade above.
    for (float hz : { 40.0f, 6324.56f })
    {
        const float x = axis.frequencyToX (hz);
        const float y = axis.levelToY (FilterView::responseDb (hz, 632.456f, 0.0f, 1));
        const auto c = image.getPixelAt (juce::roundToInt (x * 2.0f), juce::roundToInt (y * 2.0f));
        EXPECT_NEAR (c.getHue(), theme::Palette::vcf.getHue(), 0.03f) << hz;
        EXPECT_GT (c.getBrightness(), 0.6f) << hz;
    }
    // Above the curve, away from the marker and the readout, only the inset shows.
    const auto empty = image.getPixelAt (juce::roundToInt (axis.frequencyToX (6324.56f) * 2.0f),
                                         juce::roundToInt (axis.levelToY (6.0f) * 2.0f));
    EXPECT_LT (empty.getBrightness(), 0.15f);
}

// Gestures on parameters the tree lacks used to dereference null; a view
// destroyed mid-drag used to leave the host's gestures open.
TEST (FilterViewFaults, MissingParametersAndDestructionMidDrag)
{
    ViewParameters partial (ViewParameters::partialLayout ({ "fltCutoff" }));
    GestureCounter cutoff (partial.param ("fltCutoff"));
    {
        FilterView view (partial.tree);
        view.setSize (164, 128);
        MouseDriver mouse (view);
        mouse.down ({ 50.0f, 50.0f });
        mouse.drag ({ 70.0f, 30.0f });
        EXPECT_TRUE (cantavel::test::paintToImage (view).isValid());
    }
    cantavel::test::expectGesturesClosed (cutoff, 1, "fltCutoff");
}
