// Drawing a frame with the mouse, and the plot geometry the "Draw" and
// "Harmonics" views share, as plain functions: a stroke from the previous point
// to this one writes every sample in between, so a fast drag leaves no gaps.
//
// Message thread only. A plot whose inner area has no width or height maps no
// point (callers must check `usable` first): nothing is written then.
#pragma once

#include "editor/wavetable/HarmonicEditor.h"

#include <juce_graphics/juce_graphics.h>

namespace waveedit
{
// The views' inner rectangle: the plot less 8 units on every side.
struct PlotInner
{
    explicit PlotInner (juce::Rectangle<int> plot);

    bool usable() const noexcept { return w > 0.0f && h > 0.0f; }
    float centreY() const noexcept { return y + h * 0.5f; }

    float x, y, w, h;
};

// Sample position (0..2047, fractional) and value (-1..1) under a point.
struct FramePoint
{
    float position;
    float value;
};
FramePoint framePointAt (const PlotInner& inner, juce::Point<float> p);

// Writes the stroke from `from` to `to` into `frame` (one point when !connect),
// with a brush about one unit wide. With `flip` the samples land mirrored, with
// `invert` negated, so the stroke appears where the view shows it.
void drawStroke (float* frame, const PlotInner& inner, juce::Point<float> from, juce::Point<float> to, bool connect,
                 bool flip, bool invert);

// The harmonic bar under a point and the magnitude its height stands for.
struct HarmonicPoint
{
    int index;
    float value;
};
HarmonicPoint harmonicPointAt (const PlotInner& inner, juce::Point<float> p, float scale);
} // namespace waveedit
