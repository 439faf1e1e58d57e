// The filter view's picture of the voice filter as plain functions: the
// magnitude response of each filter type from a simple analog model, the
// logarithmic frequency axis (20 Hz to 20 kHz over the plot width), the level
// axis (+24 dB at the top, -42 dB at the bottom) and what a relative drag writes.
// The curves illustrate the settings; they are not measured from the engine.
#pragma once

#include "engine/ParameterChoices.h"

#include <juce_graphics/juce_graphics.h>

namespace views
{
// The level in dB at frequency f of the model of `type` (t617::FilterType) with
// cutoff fc (Hz) and resonance r (0..1); never below -100 dB.
float filterResponseDb (float f, float fc, float r, int type);

struct FilterAxis
{
    explicit FilterAxis (juce::Rectangle<float> bounds);

    bool hasArea() const noexcept { return pw > 0.0f && ph > 0.0f; }
    float frequencyToX (float hz) const;
    float xToFrequency (float x) const; // unclamped
    float levelToY (float dB) const;    // clamped to the plot

    // Cutoff after dragging dx units from a press made at startCutoff, clamped
    // to 20 .. 20000 Hz; resonance after dragging dy units (down is less).
    float dragCutoff (float startCutoff, float dx) const;
    float dragResonance (float startResonance, float dy) const;

    float px, py, pw, ph;
};
} // namespace views
