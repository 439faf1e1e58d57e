/*
 * Opens the editor and checks how it sizes, scales, paints and updates itself. The stored size
 * lives in processor.editorW and editorH, the time since opening comes from fakeNowMs, which each
 * test sets, and every change that waits for the editor's tick is pushed through by calling
 * timerCallback. Children sit at design bounds in a 1240 x 880 space under one transform scaled by
 * width / 1240, while the corner resizer stays in window pixels. Hit tests, tooltips, overlays,
 * repaint areas, page visibility and enabling rules are each checked across that transform.
 */
#include "editor/window/EditorWindowRig.h"
#include "editor/theme/Palette.h"
#include "editor/window/PanelLayout.h"

using namespace cantavel::test;
using window::Control;

namespace
{
struct OpeningCase
{
    int storedW, storedH;
    int openW, openH;
};

TEST_F (EditorWindowTest, OpensAtTheStoredSizeWithinTheLimitsAndAtTheAspectRatio)
{
    // 3000 x 2130 clamps to the 2480 maximum width, and a stored size under either minimum falls
    // back to the 1240 x 880 design size.
    const OpeningCase cases[] = {
        { 0, 0, 1240, 880 },       // never resized
        { 1860, 1320, 1860, 1320 },
        { 3000, 2130, 2480, 1760 },
        { 929, 700, 1240, 880 },   // below the minimum width
        { 1300, 659, 1240, 880 },  // below the minimum height
        { 2480, 700, 2480, 1760 }, // axes disagree: the height follows the width
    };
    for (const auto& c : cases)
    {
        processor.editorW = c.storedW;
        processor.editorH = c.storedH;
        auto& e = open();
        EXPECT_EQ (e.getWidth(), c.openW) << c.storedW << " x " << c.storedH;
        EXPECT_EQ (e.getHeight(), c.openH) << c.storedW << " x " << c.storedH;
        // Opening alone stores nothing new.
        EXPECT_EQ (processor.editorW, c.storedW);
    }
}

TEST_F (EditorWindowTest, AHostSettlingToTheDesignSizeSoonAfterOpeningIsNotStored)
{
    // Each step sets a size at a time after opening and names the size expected in the processor
    // afterwards.
    struct Step
    {
        uint32_t afterMs;
        int w, h;
        int storedW, storedH;
    };
    const Step steps[] = {
        { 100, 1240, 880, 1550, 1100 },   // the host settling
        { 200, 1395, 990, 1395, 990 },    // any other size is stored at once
        { 1600, 1240, 880, 1240, 880 },   // after the settle time the design size is the user's
    };
    processor.editorW = 1550;
    processor.editorH = 1100;
    // Recording the clock before open() measures every step from the moment the editor opened.
    const auto openedAt = fakeNowMs;
    auto& e = open();
    ASSERT_EQ (e.getWidth(), 1550);

    for (const auto& s : steps)
    {
        fakeNowMs = openedAt + s.afterMs;
        e.setSize (s.w, s.h);
        EXPECT_EQ (processor.editorW, s.storedW) << s.afterMs;
        EXPECT_EQ (processor.editorH, s.storedH) << s.afterMs;
    }
}

TEST_F (EditorWindowTest, ReleasingTheResizerStoresTheSizeAndTheConstrainerKeepsLimitsAndRatio)
{
    auto& e = open();
    auto& constrainer = e.getSizeConstrainer();
    EXPECT_EQ (constrainer.getMinimumWidth(), 930);
    EXPECT_EQ (constrainer.getMaximumWidth(), 2480);
    // The ratio is 1240 / 880, about 1.409, with widths limited to 930 .. 2480.
    EXPECT_NEAR (constrainer.getFixedAspectRatio(), 1240.0 / 880.0, 1e-9);

    e.setSize (2000, window::heightForWidth (2000));
    // Zeroing the stored size after setSize shows that releasing the resizer, not the resize
    // itself, writes 2000 x heightForWidth (2000).
    processor.editorW = processor.editorH = 0;
    constrainer.resizeEnd();
    EXPECT_EQ (processor.editorW, 2000);
    EXPECT_EQ (processor.editorH, window::heightForWidth (2000));
}

// Every child shows its design bounds scaled by width / 1240; the framework's
// corner resizer stays in window pixels.
TEST_F (EditorWindowTest, ChildrenSitAtTheirDesignBoundsUnderOneTransform)
{
    auto& e = open();
    for (const int width : { 930, 1240, 2480 })
    {
        e.setSize (width, window::heightForWidth (width));
        // 930 gives 0.75, 1240 gives 1.0 and 2480 gives 2.0.
        const auto scale = (float) width / 1240.0f;
        EXPECT_FLOAT_EQ (e.getDesignScale(), scale);

        for (const auto& placement : window::placements())
        {
            // Only the left, right and bottom edges are compared, each within one pixel of
            // rounding.
            const auto expected = placement.bounds.toFloat() * scale;
            const auto actual = component (placement.control).getBoundsInParent().toFloat();
            EXPECT_NEAR (actual.getX(), expected.getX(), 1.0f) << (int) placement.control << " at " << width;
            EXPECT_NEAR (actual.getRight(), expected.getRight(), 1.0f) << (int) placement.control << " at " << width;
            EXPECT_NEAR (actual.getBottom(), expected.getBottom(), 1.0f) << (int) placement.control << " at " << width;
        }

        // Exactly one child may be the corner resizer, untransformed and flush with the right
        // edge; every other child carries the design scale in its transform.
        int resizers = 0;
        for (auto* child : e.getChildren())
            if (dynamic_cast<juce::ResizableCornerComponent*> (child) != nullptr)
            {
                ++resizers;
                EXPECT_TRUE (child->getTransform().isIdentity());
                EXPECT_EQ (child->getRight(), width);
            }
            else
            {
                EXPECT_FLOAT_EQ (child->getTransform().mat00, scale);
            }
        EXPECT_EQ (resizers, 1);
    }
}

TEST_F (EditorWindowTest, AWindowWithoutWidthKeepsItsLayout)
{
    auto& e = open();
    auto& knob = component (Control::masterKnob);
    const auto before = knob.getTransform();
    // A zero-sized window keeps the last usable transform instead of a singular one, and painting
    // it into a 4 x 4 image must still work.
    e.setBounds (0, 0, 0, 0);
    EXPECT_EQ (knob.getTransform(), before);
    EXPECT_FALSE (knob.getTransform().isSingularity());
    auto image = juce::Image (juce::Image::RGB, 4, 4, true);
    juce::Graphics g (image);
    e.paintEntireComponent (g, false); // must not divide by a zero width
}

// A host may force a size off the aspect ratio; the opaque window still paints
// every pixel of it.
TEST_F (EditorWindowTest, AHostSizeOffTheAspectRatioIsPaintedToTheBottom)
{
    auto& e = open();
    // At 1280 x 1024 the width sets the scale, about 1.032, so the design area ends near y = 908;
    // the pixel at y = 1020 lies below it and must be the background colour, while y = 400 inside
    // it must be painted.
    e.setSize (1280, 1024);
    juce::Image image (juce::Image::RGB, 1280, 1024, true);
    image.clear (image.getBounds(), juce::Colours::magenta);
    juce::Graphics g (image);
    e.paintEntireComponent (g, false);
    EXPECT_EQ (image.getPixelAt (640, 1020), theme::Palette::background);
    EXPECT_NE (image.getPixelAt (640, 400), juce::Colours::magenta);
}

// At scale 2 the tooltip window, a child under the same transform, must still
// put the tip next to the pointer.
TEST_F (EditorWindowTest, TooltipsStayAtThePointerAtEveryScale)
{
    auto& e = open();
    for (const int width : { 930, 1240, 2480 })
    {
        e.setSize (width, window::heightForWidth (width));
        const juce::Point<int> pointer { width / 2, width / 3 };
        const auto tip = e.getLookAndFeel().getTooltipBounds ("Cutoff", pointer, e.getLocalBounds());
        // The tip bounds are mapped by the design transform to window pixels before being compared
        // with the pointer.
        const auto onScreen = tip.toFloat().transformedBy (e.getDesignTransform());
        EXPECT_LT (onScreen.getCentre().getDistanceFrom (pointer.toFloat()), 60.0f * e.getDesignScale()) << width;
        EXPECT_TRUE (e.getLocalBounds().toFloat().contains (onScreen)) << width;
    }
}

// The title's own area opens About, and a click there reaches the editor: the
// pointer goes to whatever component lies under it, as JUCE sends it. The area
// used to reach 20 units past the title, under the preset bar's "<", which
// took those clicks.
TEST_F (EditorWindowTest, TheTitleOpensAboutAndTheOverlaysCloseOnAClickOutside)
{
    auto& e = open();
    e.setVisible (true); // so that it finds the component under a point
    for (const int width : { 930, 1240, 2480 })
    {
        e.setSize (width, window::heightForWidth (width));
        const auto s = e.getDesignScale();
        int opened = 0;
        // A grid of design units, 3 apart across and 2 apart down, is scaled to pixels; points
        // covered by a child must lie off the title, and the rest get a real move and click.
        for (int y = 0; y <= 62; y += 2)
            for (int x = 0; x <= 340; x += 3)
            {
                const auto pixel = juce::Point<float> ((float) x, (float) y) * s;
                const auto design = window::toDesignUnits (pixel, s);
                const bool onTitle = window::headerArea.toFloat().contains (design);
                // About is hidden before each point so that an overlay opened by the previous
                // click does not take the next one.
                e.getAbout().setVisible (false);
                auto* target = e.getComponentAt (pixel.roundToInt());
                if (target != &e)
                {
                    EXPECT_FALSE (onTitle) << typeid (*target).name() << " takes the click at " << x << ", " << y << " at " << width;
                    continue;
                }
                MouseDriver mouse (e);
                mouse.move (pixel);
                EXPECT_EQ (e.getMouseCursor() == juce::MouseCursor::PointingHandCursor, onTitle)
                    << x << ", " << y << " at " << width;
                mouse.click (pixel);
                EXPECT_EQ (e.getAbout().isVisible(), onTitle) << x << ", " << y << " at " << width;
                opened += onTitle ? 1 : 0;
            }
        // The title area must answer at well over a thousand grid points at every width, which a
        // shrunken area would not reach.
        EXPECT_GT (opened, 1000) << width;
    }
    e.getAbout().setVisible (false);

    {
        auto& overlay = e.getBankPanel();
        dynamic_cast<juce::Button&> (component (Control::bankButton)).onClick();
        ASSERT_TRUE (overlay.isVisible());
        MouseDriver overlayMouse (overlay);
        // A click inside the panel leaves the bank overlay open; one at 5, 5, outside the panel,
        // closes it.
        overlayMouse.click (overlay.getPanelBounds().getCentre().toFloat());
        EXPECT_TRUE (overlay.isVisible());
        overlayMouse.click ({ 5.0f, 5.0f });
        EXPECT_FALSE (overlay.isVisible());
    }

    // The About overlay covers the design area and reacts where it drew its rows.
    auto& about = e.getAbout();
    juce::StringArray copied;
    // The link action does nothing here, and the copy action collects the text, so a click on the
    // box shows up as one copied string.
    about.setActions ({ [] (const juce::URL&) {}, [&] (const juce::String& text) { copied.add (text); } });
    dynamic_cast<juce::Button&> (component (Control::aboutButton)).onClick();
    ASSERT_TRUE (about.isVisible());
    EXPECT_EQ (about.getBounds(), juce::Rectangle<int> (0, 0, window::designWidth, window::designHeight));
    paintToImage (e);
    MouseDriver aboutMouse (about);
    aboutMouse.click (about.getBoxArea().getCentre());
    EXPECT_TRUE (about.isVisible());
    EXPECT_EQ (copied.size(), 1);
    aboutMouse.click ({ 5.0f, 5.0f });
    EXPECT_FALSE (about.isVisible());
}

TEST_F (EditorWindowTest, TheTimerRepaintsOnlyWhatChanged)
{
    auto& e = open();
    processor.editorW = 1860; // at a scale, so that the boxes are mapped to pixels
    e.setSize (1860, 1320);
    // This first tick takes up the resize, so the counter starts from a settled editor.
    e.timerCallback();
    RepaintCounter counter (e);
    for (int i = 0; i < 5; ++i)
        e.timerCallback();
    EXPECT_EQ (counter.count(), 0);

    processor.activeVoiceCount = 3;
    e.timerCallback();
    e.timerCallback();
    // Two ticks give one repaint: the second sees the voice count unchanged.
    ASSERT_EQ (counter.count(), 1);
    // 1860 / 1240 is 1.5, the scale at which the voice count box is mapped to pixels.
    EXPECT_EQ (counter.areas()[0], window::toWindowPixels (window::voiceCountArea, 1.5f));

    // The engine and the voice mode change the hint's box and the controls whose
    // rules they drive, not the window.
    for (auto [id, value] : { std::pair { "voiceMode", 3.0f }, std::pair { "engine", 2.0f } })
    {
        setPlain (id, value);
        counter.reset();
        e.timerCallback();
        const auto hint = window::toWindowPixels (window::voiceModeHintBox (window::panelCards()), 1.5f);
        EXPECT_NE (std::find (counter.areas().begin(), counter.areas().end(), hint), counter.areas().end()) << id;
        for (const auto& area : counter.areas())
            EXPECT_LT (area.getWidth() * area.getHeight(), e.getWidth() * e.getHeight() / 50) << id << ": " << area.toString();
    }
}

// A case names the parameter settings, the effects and envelope tab indices, and the visibility
// expected for chosen controls.
struct VisibilityCase
{
    const char* what;
    std::vector<std::pair<const char*, float>> settings;
    int fxTab, envelopeTab;
    std::vector<std::pair<Control, bool>> visible;
};

TEST_F (EditorWindowTest, PagesAndProgramControlsShowWithinOneTick)
{
    // The cases run in order on one editor, so settings carry over: "mod env page" sets nothing
    // and keeps the earlier dlSync and engine values.
    const std::vector<VisibilityCase> cases = {
        { "T617 engine", { { "engine", 2.0f } }, 0, 0,
          { { Control::hwProgBox, true }, { Control::romPrevButton, true }, { Control::romNextButton, true },
            { Control::hwTuneSlider, true } } },
        { "back to Hybrid", { { "engine", 1.0f } }, 0, 0,
          { { Control::hwProgBox, false }, { Control::hwTuneSlider, false } } },
        { "delay page, free time", { { "dlSync", 0.0f } }, 1, 0,
          { { Control::dlTimeKnob, true }, { Control::dlDivKnob, false }, { Control::chMixKnob, false } } },
        { "delay page, synced", { { "dlSync", 1.0f } }, 1, 0,
          { { Control::dlTimeKnob, false }, { Control::dlDivKnob, true }, { Control::dlPingChip, true } } },
        { "reverb page, synced", { { "dlSync", 1.0f } }, 2, 0,
          { { Control::dlTimeKnob, false }, { Control::dlDivKnob, false }, { Control::rvMixKnob, true } } },
        { "mod env page", {}, 0, 2,
          { { Control::modAKnob, true }, { Control::modPitchKnob, true }, { Control::modPageWbEnvPosKnob, true },
            { Control::ampAKnob, false }, { Control::fltAKnob, false } } },
        { "amp page", {}, 0, 0, { { Control::ampVelKnob, true }, { Control::modAKnob, false } } },
        { "vibrato synced", { { "l1Sync", 1.0f }, { "l2Sync", 0.0f } }, 0, 0,
          { { Control::l1RateKnob, false }, { Control::l1DivKnob, true }, { Control::l2RateKnob, true },
            { Control::l2DivKnob, false } } },
    };

    auto& e = open();
    for (const auto& c : cases)
    {
        for (const auto& [id, value] : c.settings)
            setPlain (id, value);
        // Tabs are selected directly on their strips before the tick that applies the visibility
        // rules.
        dynamic_cast<TabStrip&> (component (Control::fxTabs)).setSelected (c.fxTab);
        dynamic_cast<TabStrip&> (component (Control::envelopeTabs)).setSelected (c.envelopeTab);
        e.timerCallback();
        for (const auto& [control, visible] : c.visible)
            EXPECT_EQ (component (control).isVisible(), visible) << c.what << ", control " << (int) control;
    }
}

TEST_F (EditorWindowTest, EnablingRulesDimControlsAndTouchThemOnlyOnAChange)
{
    auto& e = open();
    struct Case { const char* what; float anWave, subLevel; Control control; bool enabled; };
    const Case cases[] = {
        { "saw: no pulse width", 0.0f, 0.0f, Control::anPWKnob, false },
        { "pulse: pulse width", 1.0f, 0.0f, Control::anPWKnob, true },
    };
    for (const auto& c : cases)
    {
        setPlain ("anWave", c.anWave);
        e.timerCallback();
        auto& control = component (c.control);
        EXPECT_EQ (control.isEnabled(), c.enabled) << c.what;
        // An enabled control is fully opaque and a disabled one is at dimmedAlpha, within 0.01.
        EXPECT_NEAR (control.getAlpha(), c.enabled ? 1.0f : window::dimmedAlpha, 0.01f) << c.what;

        RepaintCounter counter (control);
        // A second tick with nothing changed must not touch the control again, so it paints
        // nothing.
        e.timerCallback();
        EXPECT_EQ (counter.count(), 0) << c.what;
    }
}
} // namespace
