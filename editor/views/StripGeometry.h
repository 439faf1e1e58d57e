// The wave strip's geometry and change test as plain functions: up to 16 cells
// side by side, which frame each cell shows, where a position lies (the centre
// of the first cell is position 0, of the last cell position 1), which cells are
// highlighted, where the live marker is, and what refresh has to repaint.
#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cstdint>

namespace views
{
constexpr int maxStripCells = 16;

struct StripGeometry
{
    // numFrames 0 stands for "no table": the mouse then maps onto 16 cells.
    StripGeometry (juce::Rectangle<float> bounds, int numFrames);

    float positionToX (float position) const;
    // The position under x, clamped to 0..1; a strip too narrow to spread the
    // positions (sw - cw <= 1) takes the offset in units.
    float xToPosition (float x) const;
    // The position cell i stands for.
    float cellPosition (int cell) const;
    // The frame cell i shows of a table with numFrames frames.
    int cellFrame (int cell, bool reverse) const;
    // Cells within half a cell pitch of the position are highlighted.
    bool isHighlighted (int cell, float position) const;
    // What cell i covers across the strip's height, with a unit to spare for its
    // outline's width.
    juce::Rectangle<int> cellArea (int cell, juce::Rectangle<float> bounds) const;
    // The live marker's bar at a live position (mirrored already when reversed).
    juce::Rectangle<float> liveMarker (float live, juce::Rectangle<float> bounds) const;

    int frames, cells;
    float x0, sw, cw;
};

// What refresh compares. A table is known by its serial, never by its address:
// a replaced table may be freed and its address reused.
struct StripState
{
    uint64_t tableSerial = 0; // 0: no table
    int tableVersion = 0;
    float position = -1.0f;
    float live = -1.0f;
    bool sounding = false;
    int flags = -1; // reverse + 2 x flip + 4 x invert
};

// What refresh repaints: nothing, only the live marker (where it was and where it
// is: it moved, appeared or went), or the whole strip.
enum class StripRepaint
{
    none,
    liveMarker,
    whole
};

StripRepaint stripRepaint (const StripState& last, const StripState& now);
} // namespace views
