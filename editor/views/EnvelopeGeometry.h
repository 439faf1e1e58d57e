// The envelope view's geometry as plain functions: where the plot, the three
// nodes and the sustain plateau lie for given normalised A, D, S, R; which node a
// point hits; what a node drag writes; the curve through the nodes.
//
// Time segments are proportional to the normalised value of each time parameter
// (its skewed 0..1), not to seconds. Nodes: 0 attack (top of the curve), 1 decay
// and sustain, 2 release (end of the curve).
#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

namespace views
{
struct EnvelopeLayout
{
    float ax = 0, ay = 0, aw = 0, ah = 0;  // plot area
    float Ax = 0, Ay = 0;                  // attack node
    float Dx = 0, Dy = 0;                  // decay/sustain node
    float Rx = 0, Ry = 0;                  // release node
    float sustainEndX = 0;

    bool hasArea() const noexcept { return aw > 0.0f && ah > 0.0f; }
    juce::Point<float> node (int index) const noexcept;
};

constexpr float envelopeHitRadius = 14.0f;

// A missing parameter is passed as 0: S then sits at the bottom and a time
// segment takes its minimum width of 2.
EnvelopeLayout computeEnvelopeLayout (juce::Rectangle<float> bounds, float A, float D, float S, float R);

// The nearest node closer than envelopeHitRadius; the earlier node wins a tie;
// -1 for none.
int hitTestEnvelopeNode (const EnvelopeLayout& layout, juce::Point<float> p);

// Which of the parameters A, D, S, R (0..3) a node edits, in gesture order; -1
// marks an unused slot.
std::array<int, 2> envelopeNodeParameters (int node);

// The unclamped normalised values a drag of `node` to p writes, in the order of
// envelopeNodeParameters. Only meaningful for a layout with area.
std::array<float, 2> envelopeDragValues (const EnvelopeLayout& layout, int node, juce::Point<float> p);

// The open curve from the bottom left through the three nodes (40 points a
// segment, sustain plateau straight).
juce::Path envelopeCurve (const EnvelopeLayout& layout, float S);
} // namespace views
