// The look and feel's drawing, checked at chosen pixels: the knob's value arc
// from the ring's start or from zero, dimmed when disabled, no body on tiny
// knobs; button and combo-box colours; the pinned font.
#include "WidgetTestRig.h"

#include "editor/widgets/WidgetGeometry.h"

using namespace cantavel::test;

namespace
{
// A bare rotary slider as the knobs set it up, 60 x 60: ring radius 28 around (30, 30).
struct RotaryRig
{
    // The slider is made a visible child of a parent of the same size, so the dimming test can
    // disable either the slider itself or only its parent.
    explicit RotaryRig (theme::LookAndFeel& lf, double minimum, double maximum, int size = 60)
    {
        slider.setLookAndFeel (&lf);
        slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        // The final `true` makes the slider stop at the ring's two ends instead of wrapping past
        // them.
        slider.setRotaryParameters (widgets::knobStartAngle, widgets::knobEndAngle, true);
        // The arc colour the pixel checks compare against. It is opaque, so a lit pixel should
        // match it without blending.
        slider.setColour (juce::Slider::rotarySliderFillColourId, fill);
        slider.setRange (minimum, maximum);
        slider.setBounds (0, 0, size, size);
        parent.setBounds (0, 0, size, size);
        parent.addAndMakeVisible (slider);
    }
    // Clears the slider's pointer to the fixture's look and feel before the rig goes away.
    ~RotaryRig() { slider.setLookAndFeel (nullptr); }

    // Sets the value without notification, so no listener runs, and then renders the slider alone
    // into an image.
    juce::Image paint (double value)
    {
        slider.setValue (value, juce::dontSendNotification);
        return paintToImage (slider);
    }

    const juce::Colour fill { 0xff40c0ff };
    juce::Component parent;
    juce::Slider slider;
};

// Ring points (ring radius 28, centre 30, 30) at nine, twelve and three o'clock.
const juce::Point<int> nineOClock { 2, 30 }, twelveOClock { 30, 2 }, threeOClock { 57, 30 };
} // namespace

// A range that spans zero draws its arc from the top, where zero sits. A one-sided range draws
// from the ring's start. For example, with range −2..0 the arc at −0.01 runs from the start almost
// to the end, lighting both nine and three o'clock.
TEST_F (WidgetTest, ValueArcGrowsFromZeroOnRangesAroundZeroElseFromTheStart)
{
    // The colour an unlit part of the ring must show.
    const auto track = theme::ThemeLiterals::knobTrack;
    struct Case
    {
        double minimum, maximum, value;
        bool nineLit, threeLit;
    };
    const Case cases[] {
        { -1.0, 1.0, 0.0, false, false }, // zero-length arc at the top
        { -1.0, 1.0, -1.0, true, false }, // start of the ring up to the top
        { -1.0, 1.0, 1.0, false, true },  // top to the end of the ring
        { 0.0, 1.0, 0.5, true, false },   // one-sided ranges start at the ring's start
        { -2.0, 0.0, -0.01, true, true },
        { 0.0, 1.0, 1.0, true, true },
    };
    for (const auto& c : cases)
    {
        // A fresh rig for each case, so no range or value carries over from the previous row.
        RotaryRig rig (lookAndFeel, c.minimum, c.maximum);
        const auto image = rig.paint (c.value);
        SCOPED_TRACE (juce::String (c.minimum) + ".." + juce::String (c.maximum) + " at " + juce::String (c.value));
        EXPECT_TRUE (closeTo (image.getPixelAt (nineOClock.x, nineOClock.y), c.nineLit ? rig.fill : track));
        EXPECT_TRUE (closeTo (image.getPixelAt (threeOClock.x, threeOClock.y), c.threeLit ? rig.fill : track));
    }
}

// The test runs twice: once disabling the slider and once disabling only its parent. Both must dim
// the arc the same way.
TEST_F (WidgetTest, DisabledKnobDimsOnlyItsValueArc)
{
    for (const bool disableParent : { false, true })
    {
        RotaryRig rig (lookAndFeel, 0.0, 1.0);
        const auto enabled = rig.paint (1.0);
        (disableParent ? static_cast<juce::Component&> (rig.parent) : rig.slider).setEnabled (false);
        const auto disabled = rig.paint (1.0);

        // The expected dimmed arc is the fill at 30% alpha over the track. Here 0.3 × 255 = 76.5
        // is stored as 0x4c = 76, which the next line pins.
        const auto dimmed = theme::ThemeLiterals::knobTrack.overlaidWith (rig.fill.withAlpha (0.3f));
        EXPECT_EQ (rig.fill.withAlpha (0.3f).getAlpha(), 0x4c);
        EXPECT_TRUE (closeTo (disabled.getPixelAt (twelveOClock.x, twelveOClock.y), dimmed))
            << disabled.getPixelAt (twelveOClock.x, twelveOClock.y).toDisplayString (true);
        // Body and pointer are unchanged.
        for (const auto& [x, y] : { std::pair (30, 40), std::pair (30, 12), std::pair (22, 30) })
            EXPECT_EQ (enabled.getPixelAt (x, y), disabled.getPixelAt (x, y)) << x << ", " << y;
    }
}

// At 12 px the ring radius is 4, the body radius comes out negative, and the centre pixel (6, 6)
// must stay fully transparent.
TEST_F (WidgetTest, KnobsTooSmallForABodyDrawNone)
{
    // Ring radius 4, body radius -2.
    RotaryRig rig (lookAndFeel, 0.0, 1.0, 12);
    const auto image = rig.paint (0.0);
    EXPECT_EQ (image.getPixelAt (6, 6).getAlpha(), 0);
    // Asks the shared geometry for the same 12 x 12 bounds and requires a body radius of zero or
    // less.
    EXPECT_LE (theme::rotaryGeometry ({ 0, 0, 12, 12 }, 0.0f, 0.0f, 1.0f, -1.0f).bodyRadius, 0.0f);
}

// Each row gives the fill for normal, hovered, and hovered-and-pressed states. Alpha 0xff is added
// to the expected RGB, so the fill must also be opaque.
TEST_F (WidgetTest, ButtonBrightensUnderTheMouseAndAgainWhilePressed)
{
    struct Case
    {
        bool highlighted, pressed;
        juce::uint32 rgb;
    };
    for (const auto& c : { Case { false, false, 0x1d2126 }, Case { true, false, 0x35383d }, Case { true, true, 0x5d5f63 } })
        EXPECT_EQ (theme::buttonFillColour (theme::Palette::face, c.highlighted, c.pressed).getARGB(), 0xff000000 | c.rgb)
            << c.highlighted << c.pressed;
}

// The rows cover off with no colour set (palette face), on (accent at 35% alpha), and off with its
// own button colour (that colour wins). Pixel (6, 6) lies inside the border, and (0, 20) is on the
// left edge at mid height.
TEST_F (WidgetTest, TextButtonShowsItsToggleStateAndAlwaysThePaletteBorder)
{
    struct Case
    {
        bool on;
        std::optional<juce::Colour> own;
        juce::Colour fill;
    };
    const Case cases[] {
        { false, std::nullopt, theme::Palette::face },
        { true, std::nullopt, theme::Palette::accent.withAlpha (0.35f) },
        { false, juce::Colours::red, juce::Colours::red },
    };
    for (const auto& c : cases)
    {
        juce::TextButton button ("Go");
        button.setLookAndFeel (&lookAndFeel);
        button.setClickingTogglesState (true);
        button.setToggleState (c.on, juce::dontSendNotification);
        if (c.own)
            button.setColour (juce::TextButton::buttonColourId, *c.own);
        button.setBounds (0, 0, 80, 40);
        const auto image = paintToImage (button);
        // The text colour is read while the look and feel is still attached, before the next line
        // detaches it.
        const auto textColour =
            button.findColour (c.on ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId);
        button.setLookAndFeel (nullptr);

        EXPECT_TRUE (closeTo (image.getPixelAt (6, 6), c.fill)) << image.getPixelAt (6, 6).toDisplayString (true);
        EXPECT_TRUE (closeTo (image.getPixelAt (0, 20), theme::Palette::outline));
        EXPECT_EQ (textColour, c.on ? juce::Colours::white : theme::Palette::text);
    }
}

// The background, outline and arrow points are sampled once enabled, then compared pixel for pixel
// after the box is disabled.
TEST_F (WidgetTest, ComboBoxLooksTheSameInEveryState)
{
    juce::Component parent;
    juce::ComboBox box;
    box.setLookAndFeel (&lookAndFeel);
    box.addItemList ({ "One", "Two" }, 1);
    box.setBounds (0, 0, 120, 24);
    parent.setBounds (0, 0, 120, 24);
    parent.addAndMakeVisible (box);
    const auto normal = paintToImage (box);

    // Background, outline, arrow.
    const juce::Point<int> points[] { { 60, 12 }, { 60, 0 }, { 106, 11 } };
    EXPECT_TRUE (closeTo (normal.getPixelAt (60, 12), theme::Palette::inset));
    EXPECT_TRUE (closeTo (normal.getPixelAt (60, 0), theme::Palette::outline));
    EXPECT_TRUE (closeTo (normal.getPixelAt (106, 11), theme::Palette::accent));

    box.setEnabled (false);
    const auto disabled = paintToImage (box);
    for (const auto& p : points)
        EXPECT_EQ (disabled.getPixelAt (p.x, p.y), normal.getPixelAt (p.x, p.y)) << p.toString();
    box.setLookAndFeel (nullptr);
}

// positionComboBoxText must take its font from the overridden getComboBoxFont. On a 100 px box the
// label spans 6..82, leaving 18 px on the right.
TEST_F (WidgetTest, ComboTextFollowsADerivedThemesFont)
{
    struct BigComboFont : theme::LookAndFeel
    {
        juce::Font getComboBoxFont (juce::ComboBox&) override { return juce::Font (20.0f); }
    } bigger;
    juce::ComboBox box;
    juce::Label label;
    box.setSize (100, 30);
    bigger.positionComboBoxText (box, label);
    EXPECT_EQ (label.getBounds(), juce::Rectangle<int> (6, 0, 76, 30));
    EXPECT_FLOAT_EQ (label.getFont().getHeight(), 20.0f);
}

// The fixture's constructor installs the editor font, so both plain and bold 12 px fonts must
// resolve to that face's name.
TEST_F (WidgetTest, TextResolvesToThePinnedFace)
{
    for (const auto style : { juce::Font::plain, juce::Font::bold })
    {
        juce::Font font (12.0f, style);
        EXPECT_EQ (font.getTypefacePtr()->getName(), theme::editorFontName);
    }
    juce::TextButton button;
    // The button font stays 12 px even when asked for a button 300 px tall.
    EXPECT_FLOAT_EQ (lookAndFeel.getTextButtonFont (button, 300).getHeight(), 12.0f);
}
