/*
 * Maps the wave strip between positions, pixels, cells and frames. StripState snapshots are
 * compared to decide how much of the strip a refresh repaints.
 */
#include "editor/views/StripGeometry.h"

#include <cmath>

namespace views
{
// With no table, numFrames is 0 and the strip uses 16 cells. The members initialise in declaration
// order, so cw sees sw and cells already set.
StripGeometry::StripGeometry (juce::Rectangle<float> b, int numFrames)
    : frames (numFrames),
      cells (numFrames > 0 ? juce::jmin (numFrames, maxStripCells) : maxStripCells),
      x0 (b.getX() + 4.0f),
      sw (juce::jmax (b.getWidth() - 8.0f, 0.0f)),
      cw (sw / (float) cells)
{
}

// Position 0 lands on the first cell's centre and position 1 on the last cell's centre. With sw
// 160 and 16 cells (cw 10), position 0.5 lands at x0 + 5 + 75.
float StripGeometry::positionToX (float position) const { return x0 + cw / 2.0f + position * (sw - cw); }

float StripGeometry::xToPosition (float x) const
{
    float p = x - x0 - cw / 2.0f;
    // With one cell, sw equals cw, and dividing would blow up or amplify noise.
    if (sw - cw > 1.0f)
        p /= sw - cw;
    return juce::jlimit (0.0f, 1.0f, p);
}

float StripGeometry::cellPosition (int cell) const
{
    return cells > 1 ? (float) cell / (float) (cells - 1) : 0.0f;
}

int StripGeometry::cellFrame (int cell, bool reverse) const
{
    // With 64 frames, cell 5 of 16 shows round(63 x 5 / 15) = 21, or 42 when reversed.
    const int k = frames <= 1 ? 0 : juce::roundToInt ((float) (frames - 1) * cellPosition (cell));
    return reverse ? frames - 1 - k : k;
}

bool StripGeometry::isHighlighted (int cell, float position) const
{
    // A position exactly half way lights both neighbours; the slack keeps float
    // rounding from deciding which.
    const float tolerance = (cells < 2 ? 0.5f : 0.5f / (float) (cells - 1)) + 1.0e-6f;
    // With 16 cells the tolerance is about 0.0333. Position 0.5 then lies that far from cells 7
    // and 8, so both light.
    return std::abs (cellPosition (cell) - position) <= tolerance;
}

juce::Rectangle<int> StripGeometry::cellArea (int cell, juce::Rectangle<float> bounds) const
{
    // This left edge matches the one paint strokes from, so a clipped repaint covers the cells it
    // redraws.
    const float left = x0 + 1.5f + (float) cell * cw;
    return juce::Rectangle<float> (left - 1.0f, bounds.getY(), juce::jmax (cw - 3.0f, 0.0f) + 2.0f, bounds.getHeight())
        .getSmallestIntegerContainer();
}

juce::Rectangle<float> StripGeometry::liveMarker (float live, juce::Rectangle<float> bounds) const
{
    return { positionToX (live) - 0.75f, bounds.getY() + 1.0f, 1.5f, bounds.getHeight() - 2.0f };
}

StripRepaint stripRepaint (const StripState& last, const StripState& now)
{
    // Serial 0 means no table, so its version is ignored. The first refresh always repaints the
    // whole strip, because the defaults -1 for flags and position never match.
    if (now.flags != last.flags || now.tableSerial != last.tableSerial
        || (now.tableSerial != 0 && now.tableVersion != last.tableVersion) || now.position != last.position)
        return StripRepaint::whole;
    // The marker needs repainting when it moved while sounding, just appeared, or just went.
    if ((now.sounding && (std::abs (now.live - last.live) > 0.0001f || ! last.sounding))
        || (! now.sounding && last.sounding))
        return StripRepaint::liveMarker;
    return StripRepaint::none;
}
} // namespace views
