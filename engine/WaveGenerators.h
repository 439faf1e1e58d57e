// The frame generators of the seventeen 32-frame factory wavetables "Analog" to
// "FM Bass". Each writes one single-cycle frame of 2048 samples for a position p
// (0 to 1 across the table); the table maker then removes the frame's mean and
// scales it to its peak, so a generator decides the shape only. No generator reads
// the frame index, and none keeps state: they may run on several threads at once.
//
// The amplitude laws of the spectral generators are exposed beside them so that
// their values can be checked without going through a transform.
#pragma once

#include <cstdint>

namespace t617::wavegen
{
void analog (int frame, float p, float* out);
void pwm (int frame, float p, float* out);
void additive (int frame, float p, float* out);
void vox (int frame, float p, float* out);
void sync (int frame, float p, float* out);
void organ (int frame, float p, float* out);
void fmBell (int frame, float p, float* out);
void fold (int frame, float p, float* out);
void steps (int frame, float p, float* out);
void resoSaw (int frame, float p, float* out);
void resoSquare (int frame, float p, float* out);
void brass (int frame, float p, float* out);
void dxPiano (int frame, float p, float* out);
void dxBells (int frame, float p, float* out);
void hollow (int frame, float p, float* out);
void strings (int frame, float p, float* out);
void fmBass (int frame, float p, float* out);

// Number of sine partials of "Additive" at p (1 to 256).
int additiveCount (float p);
// Number of steps of "Steps" at p (2 to 32).
int stepCount (float p);

// Sine amplitude of harmonic k at p ("Vox": signed, odd harmonics positive).
float voxAmplitude (int k, float p);
float resoSawAmplitude (int k, float p);
float resoSquareAmplitude (int k, float p);
float brassAmplitude (int k, float p);
float hollowAmplitude (int k, float p);
float stringsAmplitude (int k, float p);
// The phase of harmonic k of "Strings" in 1/65536 of a turn; the same in every frame.
uint32_t stringsPhaseCode (int k);
} // namespace t617::wavegen
