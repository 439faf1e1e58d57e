// The steps that turn a frame generator into a finished factory wavetable, and the
// two frame helpers that the generators and Vex laws build on: additive synthesis
// through an inverse FFT, and the 256-step, 8-bit reduction of the "Vex " frames.
//
// Used only while the factory tables are built (off the audio thread). Every
// function here may be called from several threads at once: the one shared piece
// of state, the FFT of additiveFrame, is the process's (see SharedFft.h).
#pragma once

#include "engine/Wavetable.h"

#include <functional>
#include <memory>

namespace t617
{
// Fills a zeroed 2048-sample frame for `position` (0 to 1 across the table).
using FrameGenerator = std::function<void (int frame, float position, float* out)>;

// One harmonic as a sine and a cosine amplitude: it sounds as
// sine * sin(2 pi k t) + cosine * cos(2 pi k t).
struct HarmonicAmplitude
{
    float sine = 0.0f;
    float cosine = 0.0f;
};

using HarmonicFunction = std::function<HarmonicAmplitude (int harmonic)>;

// Writes the sum of harmonics 1 to min(numHarmonics, 1023) into 2048 samples
// (nothing for numHarmonics <= 0). No DC, no Nyquist component.
void additiveFrame (float* out, int numHarmonics, const HarmonicFunction& harmonic);

// Reduces a 2048-sample frame in place to 256 runs of 8 equal samples, each the
// first sample of its run scaled by 1 / (largest magnitude, at least 1e-6) and
// rounded to a grid of 1/127.
void quantiseVexFrame (float* frame);

// Frame `frame` of a table as makeTable and makeTable16 make it: generated at
// position frame / (frames - 1), then normalised to a peak of 0.98 around a zero
// mean. Frames are independent, so several threads may make frames of one table.
void makeFrame (Wavetable& table, int frame, const FrameGenerator& generator);

// A finished table of 32 (makeTable) or 16 (makeTable16) frames on the heap: every
// frame made as makeFrame makes it, then every frame rebuilt.
std::unique_ptr<Wavetable> makeTable (const char* name, const FrameGenerator& generator);
std::unique_ptr<Wavetable> makeTable16 (const char* name, const FrameGenerator& generator);
} // namespace t617
