/*
 * Turns mouse points on the Draw and Harmonics plots into frame samples and harmonic values. Both
 * work inside the same PlotInner. framePointAt and harmonicPointAt expect a usable inner area.
 * drawStroke checks that itself, then writes a connected, slightly widened segment into the frame.
 */
#include "editor/wavetable/FrameDrawing.h"

#include "editor/wavetable/FrameOperations.h"

#include <algorithm>

namespace waveedit
{
PlotInner::PlotInner (juce::Rectangle<int> plot)
    : x ((float) plot.getX() + 8.0f),
      y ((float) plot.getY() + 8.0f),
      w ((float) std::max (plot.getWidth() - 16, 0)),
      h ((float) std::max (plot.getHeight() - 16, 0))
{
}

FramePoint framePointAt (const PlotInner& inner, juce::Point<float> p)
{
    jassert (inner.usable());
    // The value is 0 on the centre line and ±1 at 45 % of the inner height. With h = 200, a point
    // 45 units above centre gives 0.5.
    return { juce::jlimit (0.0f, (float) (frameSize - 1), (p.x - inner.x) / inner.w * (float) frameSize),
             juce::jlimit (-1.0f, 1.0f, (inner.centreY() - p.y) / (0.45f * inner.h)) };
}

void drawStroke (float* frame, const PlotInner& inner, juce::Point<float> from, juce::Point<float> to, bool connect,
                 bool flip, bool invert)
{
    if (! inner.usable())
        return;

    const auto now = framePointAt (inner, to);
    int lo = (int) now.position, hi = lo;
    float a = now.value, b = now.value;
    if (connect)
    {
        const auto before = framePointAt (inner, from);
        const int previous = (int) before.position;
        // The endpoints are ordered so lo <= hi, with a the value at lo and b the value at hi,
        // whichever way the mouse moved.
        if (before.position <= now.position)
        {
            lo = previous;
            a = before.value;
        }
        else
        {
            hi = previous;
            b = before.value;
            a = now.value;
        }
    }

    const float sign = invert ? -1.0f : 1.0f;
    const auto put = [&] (int i, float v) { frame[flip ? frameSize - 1 - i : i] = v * sign; };

    for (int i = lo; i <= hi; ++i)
        put (i, hi == lo ? a : a + (b - a) * (float) (i - lo) / (float) (hi - lo));

    // The brush extends the ends by about one unit's worth of samples, at least one sample. With w
    // = 512 and 2048 samples, that is 4 samples on each side.
    const int brush = std::max (1, (int) ((float) frameSize / inner.w));
    for (int i = std::max (0, lo - brush); i < lo; ++i)
        put (i, a);
    for (int i = hi + 1; i <= std::min (frameSize - 1, hi + brush); ++i)
        put (i, b);
}

HarmonicPoint harmonicPointAt (const PlotInner& inner, juce::Point<float> p, float scale)
{
    jassert (inner.usable());
    const float barWidth = inner.w / (float) numHarmonics;
    const float bottom = inner.y + inner.h;
    // Bars split the width evenly. A point at the bottom gives 0 and one at the top gives `scale`,
    // clamped to that range.
    return { juce::jlimit (0, numHarmonics - 1, (int) std::floor ((p.x - inner.x) / barWidth)),
             juce::jlimit (0.0f, scale, (bottom - p.y) / inner.h * scale) };
}
} // namespace waveedit
