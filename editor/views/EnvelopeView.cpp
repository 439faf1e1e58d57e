/*
 * Draws and edits one of three envelopes, each of four parameters looked up once from the tree at
 * construction, using the pure geometry from EnvelopeGeometry. Mouse moves hit-test the nodes for
 * the hover ring and cursor. mouseDown records the node and the envelope and opens change
 * gestures, mouseDrag writes the values computed from the pointer, and mouseUp closes the
 * gestures. refresh repaints only when a value of the shown envelope has moved. Because the
 * dragged envelope is stored separately, switching envelopes mid-drag keeps writing to the one
 * that was grabbed.
 */
#include "editor/views/EnvelopeView.h"

#include "editor/theme/Palette.h"
#include "editor/views/ViewDrawing.h"

#include <cmath>

namespace
{
// Rows are the three envelopes; columns follow the A, D, S, R parameter order used by
// envelopeNodeParameters.
const char* const envelopeIds[3][4] = { { "ampA", "ampD", "ampS", "ampR" },
                                        { "fltA", "fltD", "fltS", "fltR" },
                                        { "modA", "modD", "modS", "modR" } };

constexpr float refreshThreshold = 0.00001f;
constexpr float readoutFontHeight = 11.0f;

// Which way a node moves. X draws these from its cursor font; JUCE 7.0.5 decodes
// its dragging hand from a GIF with a decoder that reads before its buffer.
juce::MouseCursor::StandardCursorType nodeCursor (int node)
{
    switch (node)
    {
        case 0: case 2: return juce::MouseCursor::LeftRightResizeCursor;
        case 1: return juce::MouseCursor::UpDownLeftRightResizeCursor;
        default: return juce::MouseCursor::NormalCursor;
    }
}
} // namespace

EnvelopeView::EnvelopeView (juce::AudioProcessorValueTreeState& parameterTree)
    : parameters (&parameterTree), colour (theme::Palette::envelopes)
{
    for (int env = 0; env < 3; ++env)
        for (int i = 0; i < 4; ++i)
            envelopeParams[env][i] = parameterTree.getParameter (envelopeIds[env][i]);

    setTooltip ("Drag the nodes: attack, decay/sustain, release. Double-click to reset");
    repaint();
}

void EnvelopeView::selectEnvelope (int index)
{
    envelope = juce::jlimit (0, 2, index);
    // The colour tests the raw index while the envelope uses the clamped one; they agree out of
    // range: -1 selects envelope 0 in its colour, and 5 selects envelope 2 in waveA.
    colour = index <= 0 ? theme::Palette::envelopes : index == 1 ? theme::Palette::vcf : theme::Palette::waveA;
    repaint();
}

void EnvelopeView::refresh()
{
    bool changed = false;
    for (int i = 0; i < 4; ++i)
    {
        const float v = getNormalisedValue (i);
        // The threshold keeps float jitter from causing repaints when refresh is called repeatedly
        // on an unchanged view.
        if (std::abs (v - lastValues[i]) > refreshThreshold)
        {
            lastValues[i] = v;
            changed = true;
        }
    }
    if (changed)
        repaint();
}

juce::RangedAudioParameter* EnvelopeView::parameterOf (int env, int i) const
{
    // Only the slot is range-checked; env must already be 0 to 2. An unused slot of -1 yields
    // null.
    return (i >= 0 && i < 4) ? envelopeParams[env][i] : nullptr;
}

float EnvelopeView::getNormalisedValue (int i) const { return views::readNormalised (parameterOf (envelope, i)); }

void EnvelopeView::setNormalisedValue (int i, float value) { views::writeNormalised (parameterOf (envelope, i), value); }

views::EnvelopeLayout EnvelopeView::layoutOf (int env) const
{
    // Reads any envelope, not just the shown one, so a drag keeps following dragEnvelope.
    auto value = [this, env] (int i) { return views::readNormalised (parameterOf (env, i)); };
    return views::computeEnvelopeLayout (getLocalBounds().toFloat(), value (0), value (1), value (2), value (3));
}

views::EnvelopeLayout EnvelopeView::computeLayout() const { return layoutOf (envelope); }

int EnvelopeView::hitTestNode (juce::Point<float> p) const { return views::hitTestEnvelopeNode (computeLayout(), p); }

//==============================================================================
void EnvelopeView::mouseMove (const juce::MouseEvent& e)
{
    // JUCE sends mouse events to disabled components too; a disabled view offers no node.
    const int node = isEnabled() ? hitTestNode (e.position) : -1;
    setMouseCursor (nodeCursor (node));
    if (node != hoverNode)
    {
        hoverNode = node;
        repaint();
    }
}

void EnvelopeView::mouseExit (const juce::MouseEvent&)
{
    hoverNode = -1;
    repaint();
}

void EnvelopeView::mouseDown (const juce::MouseEvent& e)
{
    dragNode = isEnabled() ? hitTestNode (e.position) : -1;
    dragEnvelope = envelope;
    if (dragNode < 0)
    {
        // A press on empty space ends any gestures still open, so none outlive the press.
        gestures.end();
        return;
    }
    const auto slots = views::envelopeNodeParameters (dragNode);
    gestures.begin ({ parameterOf (dragEnvelope, slots[0]), parameterOf (dragEnvelope, slots[1]) });
}

void EnvelopeView::mouseDrag (const juce::MouseEvent& e)
{
    if (dragNode < 0 || ! isEnabled())
        return;

    const auto layout = layoutOf (dragEnvelope);
    // hasArea guards the divisions by aw and ah inside envelopeDragValues.
    if (layout.hasArea())
    {
        const auto slots = views::envelopeNodeParameters (dragNode);
        const auto values = views::envelopeDragValues (layout, dragNode, e.position);
        for (size_t k = 0; k < slots.size(); ++k)
            views::writeNormalised (parameterOf (dragEnvelope, slots[k]), values[k]);
    }
    // Repaints even when there is no area, so the enlarged drag ring still follows state changes.
    repaint();
}

void EnvelopeView::mouseUp (const juce::MouseEvent&)
{
    gestures.end();
    dragNode = -1;
    repaint();
}

void EnvelopeView::mouseDoubleClick (const juce::MouseEvent& e)
{
    // JUCE sends the double-click while the second press's gestures are open; a
    // reset of a parameter in them joins that gesture instead of nesting one.
    const int node = isEnabled() ? hitTestNode (e.position) : -1;
    // Node -1 maps to two unused slots, so a double-click off the nodes resets nothing. The decay
    // node resets both D and S.
    for (int slot : views::envelopeNodeParameters (node))
    {
        auto* parameter = parameterOf (envelope, slot);
        if (parameter == nullptr)
            continue;
        const bool ownGesture = ! gestures.holds (parameter);
        if (ownGesture)
            parameter->beginChangeGesture();
        parameter->setValueNotifyingHost (parameter->getDefaultValue());
        if (ownGesture)
            parameter->endChangeGesture();
    }
}

//==============================================================================
juce::String EnvelopeView::readoutText (int node) const
{
    auto text = [this] (int i) {
        auto* parameter = parameterOf (envelope, i);
        return parameter != nullptr ? parameter->getCurrentValueAsText() : juce::String();
    };
    switch (node)
    {
        case 0: return "Attack " + text (0);
        // The decay node's readout shows both parameters it edits.
        case 1: return "Decay " + text (1) + "  Sustain " + text (2);
        default: return "Release " + text (3);
    }
}

juce::Rectangle<int> EnvelopeView::readoutTextArea() const
{
    return getLocalBounds().reduced (8, 3);
}

juce::Rectangle<int> EnvelopeView::getReadoutArea() const
{
    // The readout's first line at the same font height that paint uses, inside the same area.
    return views::firstTextLine (readoutTextArea(), readoutFontHeight);
}

void EnvelopeView::paint (juce::Graphics& g)
{
    const auto b = getLocalBounds().toFloat();
    views::drawFrame (g, b);

    const auto l = computeLayout();
    if (! l.hasArea())
        return;

    g.setColour (theme::Palette::grid);
    // Three grid lines split the plot height into quarters.
    for (int i = 1; i <= 3; ++i)
        g.drawHorizontalLine (juce::roundToInt (l.ay + (float) i * l.ah * 0.25f), b.getX() + 2.0f, b.getRight() - 2.0f);
    // Vertical guides mark the end of decay and the end of the sustain plateau.
    for (float x : { l.Dx, l.sustainEndX })
        g.drawVerticalLine (juce::roundToInt (x), b.getY() + 2.0f, b.getBottom() - 2.0f);

    const float S = getNormalisedValue (2);
    const float bottom = l.ay + l.ah;
    const auto curve = views::envelopeCurve (l, S);

    auto fill = curve;
    // The curve already ends at (Rx, bottom); closing back to (ax, bottom) runs along the bottom
    // edge, so the fill is exactly the area under the curve.
    fill.lineTo (l.Rx, bottom);
    fill.closeSubPath();
    g.setGradientFill (juce::ColourGradient (colour.withAlpha (0.28f), 0.0f, l.ay, colour.withAlpha (0.03f), 0.0f,
                                             bottom, false));
    g.fillPath (fill);

    const juce::PathStrokeType glow (5.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
    const juce::PathStrokeType line (1.8f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
    // The wide, faint glow is stroked first so the thin line draws over it.
    g.setColour (colour.withAlpha (0.25f));
    g.strokePath (curve, glow);
    g.setColour (colour);
    g.strokePath (curve, line);

    for (int i = 0; i < 3; ++i)
    {
        // The node being dragged or hovered is drawn larger, 12 instead of 9.
        const float size = (i == hoverNode || i == dragNode) ? 12.0f : 9.0f;
        const auto circle = juce::Rectangle<float> (size, size).withCentre (l.node (i));
        g.setColour (theme::Palette::inset);
        g.fillEllipse (circle);
        g.setColour (colour);
        g.drawEllipse (circle, 2.0f);
    }

    g.setFont (juce::Font (10.0f, juce::Font::bold));
    g.setColour (theme::Palette::textDim);
    const float ty = b.getBottom() - 12.0f;
    const float edges[5] = { l.ax, l.Ax, l.Dx, l.sustainEndX, l.Rx };
    const char* const letters[4] = { "A", "D", "S", "R" };
    // Each letter is centred between two consecutive edges and is at least 12 wide, so a 2-unit
    // minimum segment still shows its letter.
    for (int i = 0; i < 4; ++i)
        g.drawText (letters[i], juce::Rectangle<float> (edges[i], ty, juce::jmax (edges[i + 1] - edges[i], 12.0f), 11.0f),
                    juce::Justification::centred, false);

    // A drag takes precedence over hover, so the readout stays on the grabbed node even when the
    // pointer passes over another.
    const int node = dragNode >= 0 ? dragNode : hoverNode;
    if (node >= 0)
    {
        g.setFont (juce::Font (readoutFontHeight, juce::Font::bold));
        g.setColour (colour);
        g.drawText (readoutText (node), readoutTextArea(), juce::Justification::topRight, true);
    }
}
