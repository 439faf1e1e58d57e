/*
 * Paints the vibrato trace and its envelope over a square-root time axis, and lets the delay and
 * fade flags be dragged. refresh compares the six normalised values with the last ones seen.
 * mouseDown picks the nearer flag, opens a gesture on its parameter and applies the press position
 * at once through mouseDrag. mouseDrag writes that flag's value, and mouseUp ends the gesture and
 * clears dragFlag. The fade flag stands at delay + fade, so a fade drag subtracts the current
 * delay.
 */
#include "editor/views/LfoView.h"

#include "editor/theme/Palette.h"
#include "editor/views/ViewDrawing.h"

#include <cmath>

namespace
{
// The flags' labels: the delay's at the top, the fade's one row further down.
constexpr float labelTop = 1.0f;
constexpr float labelHeight = 12.0f;
// One unit more than a label's height, so the two label rows never overlap.
constexpr float fadeDrop = 13.0f;
} // namespace

LfoView::LfoView (juce::AudioProcessorValueTreeState& parameterTree)
    : delayParam (parameterTree.getParameter ("l1Delay")),
      fadeParam (parameterTree.getParameter ("l1Fade")),
      rateParam (parameterTree.getParameter ("l1Rate")),
      divisionParam (parameterTree.getParameter ("l1Div")),
      syncParam (parameterTree.getParameter ("l1Sync")),
      waveParam (parameterTree.getParameter ("l1Wave"))
{
    setTooltip ("Vibrato starts Delay after note-on and fades in over Fade. Drag the flags to adjust");
}

void LfoView::refresh()
{
    const juce::RangedAudioParameter* const watched[6] = { delayParam,    fadeParam, rateParam,
                                                            divisionParam, syncParam, waveParam };
    // Every value is still stored after a change is found, so lastValues stays current. The
    // initial zeros mean the first call repaints only if some value is nonzero.
    bool changed = false;
    for (int i = 0; i < 6; ++i)
    {
        const float v = views::readNormalised (watched[i]);
        changed = changed || v != lastValues[i];
        lastValues[i] = v;
    }
    if (changed)
        repaint();
}

void LfoView::mouseDown (const juce::MouseEvent& e)
{
    // Flags are picked in plain seconds, the unit the axis uses.
    dragFlag = views::pickLfoFlag (axis(), e.position.x, views::readPlain (delayParam), views::readPlain (fadeParam));
    // Only the picked flag's parameter gets a gesture. GestureSet::begin first ends any gesture
    // still open and skips a null parameter.
    gestures.begin ({ dragFlag == 0 ? delayParam : fadeParam });
    // Makes the press itself move the flag to the pointer.
    mouseDrag (e);
}

void LfoView::mouseDrag (const juce::MouseEvent& e)
{
    const auto a = axis();
    if (a.hasArea())
    {
        // With dragFlag -1 nothing is written, but the view still repaints.
        if (dragFlag == 0)
            views::writePlain (delayParam, views::lfoDelayAt (a, e.position.x));
        else if (dragFlag == 1)
            views::writePlain (fadeParam, views::lfoFadeAt (a, e.position.x, views::readPlain (delayParam)));
    }
    // Repaints on every drag event, so the flag follows the pointer without waiting for the
    // timer's refresh.
    repaint();
}

void LfoView::mouseUp (const juce::MouseEvent&)
{
    gestures.end();
    // Back to -1 so both flags draw in their undragged colour.
    dragFlag = -1;
    repaint();
}

juce::Rectangle<int> LfoView::getReadoutArea() const
{
    const auto band = getLocalBounds().withTrimmedTop ((int) labelTop);
    // Covers the delay label row and the fade row below it: from 1 unit down, at most 25 units
    // tall (13 + 12).
    return band.withHeight (juce::jmin (band.getHeight(), (int) (fadeDrop + labelHeight)));
}

void LfoView::drawFlag (juce::Graphics& g, int flag, float seconds, const juce::String& text) const
{
    const auto b = getLocalBounds().toFloat();
    const float x = timeToX (seconds);
    // The fade flag's marker and label drop a row, so the two stay readable when the flags stand
    // close.
    const float drop = flag == 0 ? 0.0f : fadeDrop;
    const bool dragged = dragFlag == flag;

    g.setColour (dragged ? theme::Palette::text : theme::Palette::vibrato.withAlpha (0.8f));
    g.drawVerticalLine (juce::roundToInt (x), b.getY() + 3.0f, b.getBottom() - 3.0f);
    juce::Path mark;
    // A right-pointing triangle 9 units wide and 8 tall, hanging off the line.
    mark.addTriangle (x, b.getY() + 3.0f + drop, x + 9.0f, b.getY() + 7.0f + drop, x, b.getY() + 11.0f + drop);
    g.fillPath (mark);

    // The label sits on the curve: an almost opaque backing as wide as the
    // text keeps it readable over the wave's peaks.
    const juce::Font font (10.0f, juce::Font::bold);
    // Rounded up so the backing and the text box are never narrower than the text.
    const float textWidth = std::ceil (font.getStringWidthFloat (text));
    g.setColour (theme::Palette::inset.withAlpha (0.95f));
    g.fillRoundedRectangle (x + 10.0f, b.getY() + labelTop + drop, textWidth + 5.0f, labelHeight, 2.0f);
    g.setFont (font);
    g.setColour (dragged ? theme::Palette::text : theme::Palette::vibrato);
    g.drawText (text, juce::Rectangle<float> (x + 12.0f, b.getY() + labelTop + drop, textWidth + 1.0f, labelHeight),
                juce::Justification::centredLeft, false);
}

void LfoView::paint (juce::Graphics& g)
{
    const auto b = getLocalBounds().toFloat();
    views::drawFrame (g, b);

    const auto a = axis();
    // The plot is inset 14 units top and bottom. The wave is centred at cy with amplitude 45% of
    // ph, so ±1 stays inside.
    const float py = b.getY() + 14.0f;
    const float ph = juce::jmax (b.getHeight() - 28.0f, 0.0f);
    if (! a.hasArea() || ph <= 0.0f)
        return;
    const float cy = py + ph * 0.5f;

    const float delay = views::readPlain (delayParam);
    const float fade = views::readPlain (fadeParam);
    // Sync counts as on above half its normalised range.
    const float rate = views::lfoDisplayRate (views::readPlain (rateParam), views::readNormalised (syncParam) > 0.5f,
                                              views::readPlain (divisionParam));
    const int shape = juce::roundToInt (views::readPlain (waveParam));

    g.setFont (juce::Font (9.5f, juce::Font::plain));
    const std::pair<float, const char*> marks[] = { { 0.5f, "0.5s" }, { 1.0f, "1s" }, { 2.0f, "2s" }, { 4.0f, "4s" } };
    for (const auto& [t, label] : marks)
    {
        const int x = juce::roundToInt (timeToX (t));
        g.setColour (theme::Palette::grid);
        g.drawVerticalLine (x, b.getY() + 2.0f, b.getBottom() - 2.0f);
        g.setColour (theme::Palette::textDim.withAlpha (0.6f));
        g.drawText (label, juce::Rectangle<float> ((float) x + 2.0f, b.getBottom() - 12.0f, 30.0f, 11.0f),
                    juce::Justification::centredLeft, false);
    }
    g.setColour (theme::Palette::grid);
    g.drawHorizontalLine (juce::roundToInt (cy), b.getX() + 2.0f, b.getRight() - 2.0f);

    const float amplitude = ph * 0.45f;
    // A fresh trace each paint, so its fixed seed redraws the same sample-and-hold steps.
    views::LfoTrace trace (delay, fade, rate, shape);
    juce::Path wave, envelope;
    // One point per unit of width.
    const int last = (int) a.tw;
    for (int i = 0; i <= last; ++i)
    {
        const float x = a.tx + (float) i;
        // xToTime grows with x, so the trace gets the increasing times LfoTrace needs.
        const auto point = trace.next (a.xToTime (x));
        views::addPolylinePoint (wave, i, x, cy - point.wave * amplitude);
        views::addPolylinePoint (envelope, i, x, cy - point.envelope * amplitude);
    }
    g.setColour (theme::Palette::vibrato.withAlpha (0.35f));
    // The envelope is drawn faint under the wave.
    g.strokePath (envelope, juce::PathStrokeType (1.0f));
    g.setColour (theme::Palette::vibrato);
    g.strokePath (wave, juce::PathStrokeType (1.6f));

    auto text = [] (const juce::RangedAudioParameter* p) { return p != nullptr ? p->getCurrentValueAsText() : juce::String(); };
    // Flags are drawn last so their labels sit over the curves.
    drawFlag (g, 0, delay, "Delay " + text (delayParam));
    drawFlag (g, 1, delay + fade, "Fade " + text (fadeParam));
}
