#include "editor/views/Scope.h"

#include "editor/theme/Palette.h"
#include "editor/views/ScopeTrace.h"
#include "editor/views/ViewDrawing.h"
#include "processor/T617Processor.h"

namespace
{
// A fiftieth of a unit: under a pixel's anti-aliasing step even at the largest
// window scale, so a change below it would repaint the same picture.
constexpr float traceTolerance = 0.02f;
} // namespace

Scope::Scope (T617Processor& p) : processor (p) {}

void Scope::readTrace (std::vector<float>& heights)
{
    readPosition = processor.scopeWritePos.load (std::memory_order_relaxed);
    views::copyScopeRing (processor.scopeBuffer, readPosition, snapshot, views::scopeFirstRead);
    const int t = views::findScopeTrigger (snapshot);
    views::scopeTraceHeights (snapshot, t, views::scopeScale (snapshot, t, (float) getHeight()), heights);
}

void Scope::refresh()
{
    // A host that processes no audio leaves the ring as it was.
    if (processor.scopeWritePos.load (std::memory_order_relaxed) == readPosition && ! shownTrace.empty())
        return;

    readTrace (latestTrace);
    if (! views::tracesDiffer (latestTrace, shownTrace, traceTolerance))
        return;
    std::swap (shownTrace, latestTrace);
    repaint();
}

void Scope::paint (juce::Graphics& g)
{
    const auto b = getLocalBounds().toFloat();
    views::drawFrame (g, b);

    readTrace (shownTrace);

    const float cy = b.getY() + b.getHeight() / 2.0f;
    g.setColour (theme::Palette::grid);
    g.drawHorizontalLine (juce::roundToInt (cy), b.getX() + 2.0f, b.getRight() - 2.0f);

    const float step = 2.0f * (b.getWidth() - 6.0f) / (float) views::scopeTraceLength;
    juce::Path trace;
    trace.preallocateSpace (3 * views::scopeTracePoints + 3);
    for (int i = 0; i < views::scopeTracePoints; ++i)
        views::addPolylinePoint (trace, i, b.getX() + 3.0f + (float) i * step, cy - shownTrace[(size_t) i]);
    g.setColour (theme::Palette::accent.withAlpha (0.25f));
    g.strokePath (trace, juce::PathStrokeType (3.5f));
    g.setColour (theme::Palette::accent);
    g.strokePath (trace, juce::PathStrokeType (1.2f));
}
