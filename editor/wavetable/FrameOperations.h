// The wavetable editor's edits of whole frames, as plain functions on samples:
// the generated shapes, smooth, invert, reverse, the morph across a table and
// the re-interpolation of a table to a new frame count.
//
// Message thread only (the editor's buttons). They write raw samples; the caller
// normalises where an edit asks for it and has the processor rebuild the table.
#pragma once

#include "engine/Wavetable.h"

#include <juce_core/juce_core.h>

#include <memory>
#include <vector>

namespace waveedit
{
constexpr int frameSize = t617::Wavetable::frameSize;

enum class Shape
{
    sine,
    saw,
    square,
    triangle,
    noise
};

// Writes one cycle of the shape into `frame` (frameSize samples). Noise is a sum
// of harmonics 1..40 with random amplitudes and phases from `random`; it is not
// normalised here.
void writeShape (Shape shape, float* frame, juce::Random& random);

// Each sample becomes the mean of the 13 around it, circularly.
void smoothFrame (float* frame);
void invertFrame (float* frame);
void reverseFrame (float* frame);

// Frames 1 .. n-2 become the straight blend from frame 0 to frame n-1. Tables of
// fewer than three frames are left alone (returns false).
bool morphFrames (t617::Wavetable& table);

// A new table named "User" of `count` frames (clamped to 1..64), spread evenly
// over `source` by linear blends between neighbouring frames; a count of 1 keeps
// only `currentFrame`. Not rebuilt.
std::unique_ptr<t617::Wavetable> resizeTable (const t617::Wavetable& source, int count, int currentFrame);

// The frame counts the editor offers, and the one a box item stands for.
constexpr int frameCountChoices[] = { 1, 2, 4, 8, 16, 32, 64 };
constexpr int maxUserFrames = 64;
} // namespace waveedit

namespace waveedit
{
// The frame "Copy" takes and "Paste" gives: one per process, shared by every
// editor and both oscillators. Message thread only.
std::vector<float>& frameClipboard();
} // namespace waveedit
