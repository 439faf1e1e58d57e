#include "editor/views/Scope.h"

#include "editor/theme/Palette.h"
#include "editor/views/ScopeTrace.h"
#include "editor/views/ViewDrawing.h"
#include "processor/T617Processor.h"

Scope::Scope (T617Processor& p) : processor (p) {}

void Scope::paint (juce::Graphics& g)
{
    const auto b = getLocalBounds().toFloat();
    views::drawFrame (g, b);

    views::copyScopeRing (processor.scopeBuffer, processor.scopeWritePos.load (std::memory_order_relaxed), snapshot);
    const int t = views::findScopeTrigger (snapshot);

    const float cy = b.getY() + b.getHeight() / 2.0f;
    g.setColour (theme::Palette::grid);
    g.drawHorizontalLine (juce::roundToInt (cy), b.getX() + 2.0f, b.getRight() - 2.0f);

    const float scale = views::scopeScale (snapshot, t, b.getHeight());
    const float step = (b.getWidth() - 6.0f) / (float) views::scopeTraceLength;
    juce::Path trace;
    trace.preallocateSpace (3 * views::scopeTraceLength / 2 + 3);
    for (int j = 0; j < views::scopeTraceLength; j += 2)
    {
        const float x = b.getX() + 3.0f + (float) j * step;
        const float y = cy - snapshot[(size_t) (t + j)] * scale;
        views::addPolylinePoint (trace, j, x, y);
    }
    g.setColour (theme::Palette::accent.withAlpha (0.25f));
    g.strokePath (trace, juce::PathStrokeType (3.5f));
    g.setColour (theme::Palette::accent);
    g.strokePath (trace, juce::PathStrokeType (1.2f));
}
