/*
 * Implements the editor's theme drawing on top of LookAndFeel_V4. It has three free helpers that
 * the overrides use and that can be tested without a Graphics context: knob ring and arc geometry,
 * half-unit insets for crisp outlines, and hover/press brightening. The constructor maps palette
 * colours onto JUCE colour ids; the draw methods then read those ids back through findColour, so a
 * component's own colour overrides still apply to fills. The outline of a button is the exception.
 */
#include "editor/theme/LookAndFeel.h"

namespace theme
{
void useEditorFont()
{
    // Setting the same name again changes nothing (JUCE compares first).
    juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypefaceName (editorFontName);
}

RotaryGeometry rotaryGeometry (juce::Rectangle<float> area, float position, float startAngle, float endAngle,
                               float zeroPosition)
{
    RotaryGeometry g;
    g.centre = area.getCentre();
    // For a 40 by 40 area the ring radius is 40 * 0.5 - 2 = 18 and the body radius is 12. Below 16
    // units the body radius is not positive (16 * 0.5 - 2 - 6 = 0), and below 4 units the ring
    // radius is not positive either.
    g.ringRadius = juce::jmin (area.getWidth(), area.getHeight()) * 0.5f - 2.0f;
    g.bodyRadius = g.ringRadius - 6.0f;
    g.valueAngle = startAngle + position * (endAngle - startAngle);
    // With start -2.4, end 2.4 and zeroPosition 0.5, the origin is 0; at position 0.25 the value
    // angle is -1.2, so the arc runs from -1.2 to 0. jmin and jmax order the ends so the arc's
    // from-angle never exceeds its to-angle.
    const auto origin = zeroPosition >= 0.0f ? startAngle + zeroPosition * (endAngle - startAngle) : startAngle;
    g.arcFrom = juce::jmin (origin, g.valueAngle);
    g.arcTo = juce::jmax (origin, g.valueAngle);
    return g;
}

juce::Rectangle<float> insetHalfPixel (juce::Rectangle<int> area)
{
    // A 1-unit stroke centred on a .5 coordinate covers exactly one pixel row or column. jmax
    // keeps a 0-wide area at width 0 instead of -1.
    return { (float) area.getX() + 0.5f, (float) area.getY() + 0.5f, juce::jmax (0.0f, (float) area.getWidth() - 1.0f),
             juce::jmax (0.0f, (float) area.getHeight() - 1.0f) };
}

juce::Colour buttonFillColour (juce::Colour base, bool highlighted, bool pressed)
{
    auto colour = base;
    if (highlighted)
        colour = colour.brighter (0.12f);
    // A pressed button also arrives as highlighted, so a press brightens twice: by 0.12 and then
    // by 0.25 on top.
    if (pressed)
        colour = colour.brighter (0.25f);
    return colour;
}

LookAndFeel::LookAndFeel()
{
    // This sets the face on this instance only; useEditorFont sets it on the default look and feel
    // as well.
    setDefaultSansSerifTypefaceName (editorFontName);

    setColour (juce::ComboBox::backgroundColourId, Palette::inset);
    setColour (juce::ComboBox::outlineColourId, Palette::outline);
    setColour (juce::ComboBox::textColourId, Palette::text);
    setColour (juce::ComboBox::arrowColourId, Palette::accent);
    setColour (juce::PopupMenu::backgroundColourId, ThemeLiterals::menuBackground);
    setColour (juce::PopupMenu::textColourId, Palette::text);
    setColour (juce::PopupMenu::highlightedBackgroundColourId, Palette::accent.withAlpha (0.25f));
    setColour (juce::PopupMenu::highlightedTextColourId, juce::Colours::white);
    setColour (juce::TextButton::buttonColourId, Palette::face);
    setColour (juce::TextButton::buttonOnColourId, Palette::accent.withAlpha (0.35f));
    setColour (juce::TextButton::textColourOffId, Palette::text);
    setColour (juce::TextButton::textColourOnId, juce::Colours::white);
    setColour (juce::TooltipWindow::backgroundColourId, ThemeLiterals::menuBackground);
    setColour (juce::TooltipWindow::textColourId, Palette::text);
    setColour (juce::TooltipWindow::outlineColourId, Palette::outline);
}

void LookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                        bool highlighted, bool pressed)
{
    const auto bounds = insetHalfPixel (button.getLocalBounds());
    // The backgroundColour argument is ignored; the toggle state chooses between the on and off
    // colour ids, so a toggled button fills with buttonOnColourId.
    const auto base = button.findColour (button.getToggleState() ? juce::TextButton::buttonOnColourId
                                                                   : juce::TextButton::buttonColourId);

    g.setColour (buttonFillColour (base, highlighted, pressed));
    g.fillRoundedRectangle (bounds, 4.0f);
    // The border is always the palette's, whatever colours the button has of its own.
    g.setColour (Palette::outline);
    g.drawRoundedRectangle (bounds, 4.0f, 1.0f);
}

// Both fonts have fixed heights; the button height argument is unused.
juce::Font LookAndFeel::getTextButtonFont (juce::TextButton&, int) { return juce::Font (12.0f); }

juce::Font LookAndFeel::getPopupMenuFont() { return juce::Font (13.5f); }

void LookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int,
                                juce::ComboBox& box)
{
    const auto w = (float) width, h = (float) height;

    g.setColour (box.findColour (juce::ComboBox::backgroundColourId));
    g.fillRoundedRectangle (0.0f, 0.0f, w, h, 4.0f);

    g.setColour (box.findColour (juce::ComboBox::outlineColourId));
    // The fill covers the full size, but the outline is inset by half a unit so its 1-unit stroke
    // sits on whole pixels.
    g.drawRoundedRectangle (insetHalfPixel ({ width, height }), 4.0f, 1.0f);

    juce::Path arrow;
    // The arrow is an 8-unit-wide downward triangle spanning w - 18 to w - 10, centred vertically.
    arrow.addTriangle (w - 18.0f, h * 0.5f - 2.0f, w - 10.0f, h * 0.5f - 2.0f, w - 14.0f, h * 0.5f + 3.0f);
    g.setColour (box.findColour (juce::ComboBox::arrowColourId));
    g.fillPath (arrow);
}

juce::Font LookAndFeel::getComboBoxFont (juce::ComboBox&) { return juce::Font (13.0f); }

void LookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // The label spans x 6 to width - 18, which ends exactly where the arrow begins, so text never
    // runs under it.
    label.setBounds (6, 0, box.getWidth() - 24, box.getHeight());
    label.setFont (getComboBoxFont (box));
}

void LookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float position,
                                    float startAngle, float endAngle, juce::Slider& slider)
{
    const auto fill = slider.findColour (juce::Slider::rotarySliderFillColourId);
    // Only a range strictly straddling zero draws its arc from the zero point. For a linear range
    // of -12 to 12, zeroPosition is 0.5, and the arc grows left or right from twelve o'clock
    // depending on the angles.
    const auto crossesZero = slider.getMinimum() < 0.0 && slider.getMaximum() > 0.0;
    const auto zeroPosition = crossesZero ? (float) slider.valueToProportionOfLength (0.0) : -1.0f;
    const auto geometry = rotaryGeometry (juce::Rectangle<int> (x, y, width, height).toFloat(), position,
                                          startAngle, endAngle, zeroPosition);
    // The structured binding only gives the centre's coordinates short names for the arc and
    // transform calls below.
    const auto [cx, cy] = std::pair (geometry.centre.x, geometry.centre.y);
    const auto R = geometry.ringRadius;
    const juce::PathStrokeType stroke (3.5f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);

    // When the ring radius is not positive, both the track and the value arc are skipped.
    if (R > 0.0f)
    {
        juce::Path track;
        track.addCentredArc (cx, cy, R, R, 0.0f, startAngle, endAngle, true);
        g.setColour (ThemeLiterals::knobTrack);
        g.strokePath (track, stroke);

        juce::Path value;
        value.addCentredArc (cx, cy, R, R, 0.0f, geometry.arcFrom, geometry.arcTo, true);
        // A disabled slider keeps its arc but draws it at 30% opacity.
        g.setColour (slider.isEnabled() ? fill : fill.withAlpha (0.3f));
        g.strokePath (value, stroke);
    }

    // Knobs under 16 units have no room for a body.
    const auto r = geometry.bodyRadius;
    if (r <= 0.0f)
        return;

    const juce::Rectangle<float> body (cx - r, cy - r, 2.0f * r, 2.0f * r);
    // The vertical gradient spans exactly the body's top to bottom edge, from the lighter top
    // colour to the palette's face.
    g.setGradientFill (juce::ColourGradient (ThemeLiterals::knobBodyTop, cx, cy - r, Palette::face, cx, cy + r, false));
    g.fillEllipse (body);
    g.setColour (ThemeLiterals::knobBodyOutline);
    g.drawEllipse (body, 1.0f);

    juce::Path pointer;
    // The pointer is built pointing straight up from the origin, starting 2 units inside the
    // body's edge and 0.55 r long. It is then rotated by the value angle and moved to the centre.
    pointer.addRoundedRectangle (-1.25f, 2.0f - r, 2.5f, 0.55f * r, 1.0f);
    pointer.applyTransform (juce::AffineTransform::rotation (geometry.valueAngle).translated (cx, cy));
    g.setColour (Palette::text);
    g.fillPath (pointer);
}
} // namespace theme
