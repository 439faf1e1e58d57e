// The laws of the thirty 16-frame "Vex " factory wavetables. A harmonic law gives
// the sine amplitude of harmonic k (from 1) at position p (0 to 1 across the
// table); a time-domain law gives the sample value at phase x (0 <= x < 1). The
// factory table builder turns them into frames and reduces every frame to 256
// steps of 8 bits, then removes its mean and scales it to its peak, so a law
// decides the shape only. All laws are pure functions, safe on any thread.
#pragma once

namespace t617::vexlaws
{
// Harmonic laws, in the order of their tables.
float resonant (int k, float p);
float resonant2 (int k, float p);
float malletSyn (int k, float p);
float sqrSweep (int k, float p);
float bellish (int k, float p);
float pulSweep (int k, float p);
float sawSweep (int k, float p);
float mellowSaw (int k, float p);
float feedback (int k, float p);
float addHarm (int k, float p);
float reso3Hp (int k, float p);
float windSyn (int k, float p);
float highHarm (int k, float p);
float clipper (int k, float p);
float organSyn (int k, float p);
float squareSaw (int k, float p);
float formant1 (int k, float p);
float polated (int k, float p);
float transient (int k, float p);
float electricP (int k, float p);
float robotic (int k, float p);
float strongHarm (int k, float p);
float resoHarms (int k, float p);
float formant2 (int k, float p);
float fmntVocal (int k, float p);

// Time-domain laws, in the order of their tables.
float percOrgan (float x, float p);
float clipSweep (float x, float p);
float twoEchoes (float x, float p);
float sync (float x, float p);
float pwm (float x, float p);
} // namespace t617::vexlaws
