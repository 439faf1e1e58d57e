/*
 * Draws the filter's response curve and lets a press-and-drag set cutoff and emphasis relative to
 * the press. refresh compares the normalised values with those last seen to decide on a repaint.
 * mouseDown records the start values and opens gestures on cutoff and resonance. mouseDrag writes
 * start value plus offset through FilterAxis, and mouseUp closes the gestures. paint reads the
 * parameters as they are when it runs, not from lastValues.
 */
#include "editor/views/FilterView.h"

#include "editor/theme/Palette.h"
#include "editor/views/ViewDrawing.h"

namespace
{
constexpr float readoutFontHeight = 10.5f;
} // namespace

FilterView::FilterView (juce::AudioProcessorValueTreeState& parameterTree)
    : cutoffParam (parameterTree.getParameter ("fltCutoff")),
      resonanceParam (parameterTree.getParameter ("fltReso")),
      typeParam (parameterTree.getParameter ("fltType"))
{
    setTooltip ("Drag left/right for Cutoff, up/down for Emphasis");
}

void FilterView::refresh()
{
    // A missing parameter reads 0 here.
    const float now[3] = { views::readNormalised (cutoffParam), views::readNormalised (resonanceParam),
                           views::readNormalised (typeParam) };
    // Exact comparison, so any change at all repaints. lastValues start at -1, which no normalised
    // read equals, so the first call always repaints.
    if (now[0] == lastValues[0] && now[1] == lastValues[1] && now[2] == lastValues[2])
        return;
    std::copy (std::begin (now), std::end (now), lastValues);
    repaint();
}

void FilterView::mouseDown (const juce::MouseEvent& e)
{
    // JUCE sends mouse events to disabled components too.
    if (! isEnabled())
        return;
    // Each drag event computes from these press values, not from the previous event, so steps
    // never accumulate rounding.
    mouseDownPosition = e.position;
    startCutoff = views::readNormalised (cutoffParam);
    startResonance = views::readNormalised (resonanceParam);
    // Opened together so a drag can move both. A press on a disabled view returns before this,
    // leaving no gesture open, which mouseDrag then sees.
    gestures.begin ({ cutoffParam, resonanceParam });
}

void FilterView::mouseDrag (const juce::MouseEvent& e)
{
    // Rebuilt from the current bounds on each event, so a resize mid-drag is followed.
    const views::FilterAxis axis (getLocalBounds().toFloat());
    // The area check matters because dragResonance divides by ph.
    if (! gestures.isOpen() || ! axis.hasArea() || ! isEnabled())
        return;

    // dragCutoff works in Hz, so the normalised start is converted. Without a cutoff parameter the
    // 20 Hz fallback is only a placeholder, since writePlain then writes nothing.
    const float fc0 = cutoffParam != nullptr ? cutoffParam->convertFrom0to1 (startCutoff) : 20.0f;
    // writePlain also clamps into the parameter's own range, on top of the 20..20000 clamp.
    views::writePlain (cutoffParam, axis.dragCutoff (fc0, e.position.x - mouseDownPosition.x));
    views::writeNormalised (resonanceParam, axis.dragResonance (startResonance, e.position.y - mouseDownPosition.y));
}

// Ends exactly what mouseDown opened; after a disabled press nothing is open.
void FilterView::mouseUp (const juce::MouseEvent&) { gestures.end(); }

juce::Rectangle<int> FilterView::readoutTextArea() const { return getLocalBounds().reduced (8, 4); }

juce::Rectangle<int> FilterView::getReadoutArea() const
{
    // Only the first text line of the inset area, at the readout font height.
    return views::firstTextLine (readoutTextArea(), readoutFontHeight);
}

void FilterView::paint (juce::Graphics& g)
{
    const auto b = getLocalBounds().toFloat();
    views::drawFrame (g, b);

    const views::FilterAxis axis (b);
    if (! axis.hasArea())
        return;

    g.setColour (theme::Palette::grid);
    // Grid lines at the decades inside the 20 Hz–20 kHz span.
    for (float hz : { 100.0f, 1000.0f, 10000.0f })
        g.drawVerticalLine (juce::roundToInt (axis.frequencyToX (hz)), b.getY() + 2.0f, b.getBottom() - 2.0f);
    // The 0 dB reference line, 24/66 of the way down the plot.
    g.drawHorizontalLine (juce::roundToInt (axis.levelToY (0.0f)), b.getX() + 2.0f, b.getRight() - 2.0f);

    g.setFont (juce::Font (9.5f, juce::Font::plain));
    g.setColour (theme::Palette::textDim.withAlpha (0.7f));
    // Each label sits just right of its grid line, along the plot's bottom edge.
    const std::pair<float, const char*> labels[] = { { 100.0f, "100" }, { 1000.0f, "1k" }, { 10000.0f, "10k" } };
    for (const auto& [hz, text] : labels)
        g.drawText (text, juce::Rectangle<float> (axis.frequencyToX (hz) + 2.0f, axis.py + axis.ph - 11.0f, 30.0f, 11.0f),
                    juce::Justification::centredLeft, true);

    const float fc = views::readPlain (cutoffParam);
    const float r = views::readPlain (resonanceParam);
    // The type is a choice index, so its plain value is rounded to pick the switch case in
    // filterResponseDb.
    const int type = juce::roundToInt (views::readPlain (typeParam));

    juce::Path curve;
    // One point per unit of plot width, from px to px + last inclusive.
    const int last = (int) axis.pw;
    for (int i = 0; i <= last; ++i)
    {
        const float x = axis.px + (float) i;
        // Maps each column back to Hz (unclamped), so the curve spans the axis exactly.
        const float y = axis.levelToY (views::filterResponseDb (axis.xToFrequency (x), fc, r, type));
        views::addPolylinePoint (curve, i, x, y);
    }

    const auto accent = theme::Palette::vcf;
    // A copy of the curve closed down to the frame bottom, so the gradient fills the area under
    // it.
    auto fill = curve;
    fill.lineTo (axis.px + axis.pw, b.getBottom());
    fill.lineTo (axis.px, b.getBottom());
    fill.closeSubPath();
    g.setGradientFill (juce::ColourGradient (accent.withAlpha (0.3f), 0.0f, axis.py, accent.withAlpha (0.02f), 0.0f,
                                             b.getBottom(), false));
    g.fillPath (fill);

    // A wide faint stroke under the thin one gives the curve a glow.
    g.setColour (accent.withAlpha (0.25f));
    g.strokePath (curve, juce::PathStrokeType (5.0f));
    g.setColour (accent);
    g.strokePath (curve, juce::PathStrokeType (1.8f));

    g.setColour (accent.withAlpha (0.5f));
    // Marks the cutoff on the axis.
    g.drawVerticalLine (juce::roundToInt (axis.frequencyToX (fc)), axis.py, axis.py + axis.ph);

    auto text = [] (const juce::RangedAudioParameter* p) { return p != nullptr ? p->getCurrentValueAsText() : juce::String(); };
    g.setFont (juce::Font (readoutFontHeight, juce::Font::bold));
    g.setColour (theme::Palette::text);
    // Right-aligned on the top line. A missing parameter gives empty text rather than skipping the
    // readout.
    g.drawText (text (cutoffParam) + juce::String::fromUTF8 ("  \xc2\xb7  Q ") + text (resonanceParam),
                readoutTextArea(), juce::Justification::topRight, true);
}
