/*
 * Computes the envelope view's geometry with no component state. computeEnvelopeLayout places the
 * plot and the three nodes from normalised A, D, S and R. hitTestEnvelopeNode and
 * envelopeDragValues invert that layout for the mouse, and envelopeNodeParameters says which
 * parameters each node edits. envelopeCurve draws exponential attack, decay and release segments
 * joined by a straight sustain plateau through the same nodes.
 */
#include "editor/views/EnvelopeGeometry.h"

#include <cmath>

namespace views
{
namespace
{
// At A = D = R = 1 the parts take 0.24 + 0.24 + 0.16 + 0.34 = 0.98 of the plot width, so a fully
// extended curve still fits.
constexpr float timeShare = 0.24f;    // attack and decay at full value
constexpr float releaseShare = 0.34f;
constexpr float sustainShare = 0.16f;
constexpr float minSegment = 2.0f;
constexpr int segmentPoints = 40;

// Normalisers so each exponential segment starts and ends exactly on its nodes.
constexpr float attackSpan = 0.8891969f;  // 1 - e^-2.2
constexpr float decayFloor = 0.01831564f; // e^-4
constexpr float decaySpan = 0.9816844f;   // 1 - e^-4
} // namespace

juce::Point<float> EnvelopeLayout::node (int index) const noexcept
{
    switch (index)
    {
        case 0: return { Ax, Ay };
        case 1: return { Dx, Dy };
        default: return { Rx, Ry };
    }
}

EnvelopeLayout computeEnvelopeLayout (juce::Rectangle<float> bounds, float A, float D, float S, float R)
{
    EnvelopeLayout l;
    l.ax = bounds.getX() + 10.0f;
    l.ay = bounds.getY() + 12.0f;
    // A plot area clamped to 0 makes hasArea false, which the view checks before drawing or
    // dragging.
    l.aw = juce::jmax (bounds.getWidth() - 20.0f, 0.0f);
    l.ah = juce::jmax (bounds.getHeight() - 24.0f, 0.0f);

    const float wA = juce::jmax (A * l.aw * timeShare, minSegment);
    const float wD = juce::jmax (D * l.aw * timeShare, minSegment);
    const float wR = juce::jmax (R * l.aw * releaseShare, minSegment);

    l.Ax = l.ax + wA;
    l.Ay = l.ay;
    l.Dx = l.Ax + wD;
    // S = 1 puts the node at the plot's top and S = 0 at its bottom. With ah 100 and S 0.25, the
    // node is 75 units below ay.
    l.Dy = l.ay + l.ah - l.ah * S;
    l.sustainEndX = l.Dx + l.aw * sustainShare;
    l.Rx = l.sustainEndX + wR;
    l.Ry = l.ay + l.ah;
    return l;
}

int hitTestEnvelopeNode (const EnvelopeLayout& layout, juce::Point<float> p)
{
    int best = -1;
    // Starting from the radius means only points strictly closer than 14 units can hit; the strict
    // < lets the earlier node keep a tie.
    float bestDistance = envelopeHitRadius;
    for (int i = 0; i < 3; ++i)
    {
        const float d = p.getDistanceFrom (layout.node (i));
        if (d < bestDistance)
        {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

std::array<int, 2> envelopeNodeParameters (int node)
{
    switch (node)
    {
        // Indices 0 to 3 are A, D, S and R. The decay node edits both D and S, so one drag moves
        // time horizontally and level vertically.
        case 0: return { 0, -1 };
        case 1: return { 1, 2 };
        case 2: return { 3, -1 };
        default: return { -1, -1 };
    }
}

std::array<float, 2> envelopeDragValues (const EnvelopeLayout& l, int node, juce::Point<float> p)
{
    switch (node)
    {
        // These invert the layout, ignoring minSegment. With aw 200, dragging the attack node to
        // ax + 24 writes 24 / (200 * 0.24) = 0.5. Values left of the origin go negative, and
        // clamping is left to the parameter.
        case 0: return { (p.x - l.ax) / (l.aw * timeShare), 0.0f };
        case 1: return { (p.x - l.Ax) / (l.aw * timeShare), (l.ay + l.ah - p.y) / l.ah };
        case 2: return { (p.x - l.sustainEndX) / (l.aw * releaseShare), 0.0f };
        default: return { 0.0f, 0.0f };
    }
}

juce::Path envelopeCurve (const EnvelopeLayout& l, float S)
{
    const float bottom = l.ay + l.ah;
    juce::Path path;
    path.startNewSubPath (l.ax, bottom);

    for (int j = 1; j <= segmentPoints; ++j)
    {
        const float t = (float) j / (float) segmentPoints;
        // At t = 1 the term is (1 - e^-2.2) / attackSpan = 1, so the last point lands on the
        // attack node at the top of the plot.
        path.lineTo (l.ax + (l.Ax - l.ax) * t, bottom - (1.0f - std::exp (-2.2f * t)) / attackSpan * l.ah);
    }
    for (int j = 1; j <= segmentPoints; ++j)
    {
        const float t = (float) j / (float) segmentPoints;
        // fall runs from 1 at t = 0 to 0 at t = 1, so decay ends at level S and release ends at
        // the bottom.
        const float fall = (std::exp (-4.0f * t) - decayFloor) / decaySpan;
        path.lineTo (l.Ax + (l.Dx - l.Ax) * t, bottom - (fall * (1.0f - S) + S) * l.ah);
    }
    path.lineTo (l.sustainEndX, bottom - S * l.ah);
    for (int j = 1; j <= segmentPoints; ++j)
    {
        const float t = (float) j / (float) segmentPoints;
        const float fall = (std::exp (-4.0f * t) - decayFloor) / decaySpan;
        path.lineTo (l.sustainEndX + (l.Rx - l.sustainEndX) * t, bottom - fall * S * l.ah);
    }
    return path;
}
} // namespace views
