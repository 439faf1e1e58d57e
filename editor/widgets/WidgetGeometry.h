// The control widgets' geometry, hit tests and value rules as plain functions, so
// tests reach them without a component. All coordinates are the widget's own.
#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace widgets
{
// Rotary range of every knob: a 270-degree ring open at the bottom.
inline constexpr float knobStartAngle = 3.926991f; // 1.25 pi
inline constexpr float knobEndAngle = 8.63938f;    // 2.75 pi
inline constexpr int knobDragPixels = 220;

// Height of a knob's caption strip, and where its slider sits: the largest
// square above the strip, centred.
int knobCaptionHeight (int height);
juce::Rectangle<int> knobSliderBounds (juce::Rectangle<int> area);

// Index of the segment, tile or tab under x in a row of `count` equal cells
// (an empty row counts as one cell), clamped to the row.
int cellIndexAt (float x, int width, int count);

// Where the segments of a row of captions begin and end: count + 1 edges from 0
// to `width`. Equal segments while every caption with `padding` on both sides
// fits an equal share; otherwise, when the captions and their padding fit the
// row together, each segment is as wide as its caption and padding, with what
// is left shared equally. A row too narrow even for that stays equal (its
// captions are squeezed to fit either way). No captions: one segment.
std::vector<float> segmentEdges (const std::vector<float>& captionWidths, float width, float padding);

// Index of the segment under x for those edges, clamped to the row.
int segmentAt (const std::vector<float>& edges, float x);

// The wheel's drag rule: upwards raises the value, the whole range spans
// height - 16 units (at least one), the result clamped to the wheel's range.
float wheelDragValue (float startValue, int dy, int height, bool bipolar);

// What a wheel shows from its parameter v and the live MIDI position:
// the value (bipolar: the sum clamped to -1..1; else the larger of the two) and
// the indicator's position 0 (bottom) .. 1 (top).
float wheelDisplayValue (float v, float live, bool bipolar);
float wheelPosition (float v, float live, bool bipolar);

// A tab's colour: its own when the list has one, else the general accent.
juce::Colour tabColour (const std::vector<juce::Colour>& colours, int index);
} // namespace widgets
