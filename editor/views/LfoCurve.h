// The LFO view's picture of the vibrato LFO as plain functions: the square-root
// time axis over the first six seconds after note-on, the delay/fade envelope,
// the six shapes, the rate a synchronised LFO shows, which flag a press takes and
// what a flag drag writes.
//
// The sample-and-hold steps come from a generator seeded with 7 for every trace,
// so each paint draws the same steps.
#pragma once

#include "engine/ParameterChoices.h"

#include <juce_core/juce_core.h>
#include <juce_graphics/juce_graphics.h>

namespace views
{
constexpr float lfoSpanSeconds = 6.0f;
constexpr float lfoMaxSeconds = 5.0f; // the delay and fade parameters' maximum

struct LfoAxis
{
    explicit LfoAxis (juce::Rectangle<float> bounds);

    bool hasArea() const noexcept { return tw > 0.0f; }
    float timeToX (float seconds) const;
    float xToTime (float x) const;

    float tx, tw;
};

// 0 before the delay, then a linear rise over the fade (a step when fade <= 0).
float lfoEnvelope (float t, float delay, float fade);

// The shape's value at phase p (0..1); `held` is the sample-and-hold value.
float lfoShapeValue (int shape, float p, float held);

// The rate the view draws: the free rate, or with sync on the division's rate at
// 120 beats per minute (2 / its length in quarter notes), whatever the tempo.
float lfoDisplayRate (float rateHz, bool sync, float divisionValue);

// Walks one trace from t = 0 in increasing time; a new cycle draws a new held
// value, the first point included.
class LfoTrace
{
public:
    LfoTrace (float delay, float fade, float rateHz, int shape);

    struct Point
    {
        float wave;     // shape value x envelope
        float envelope;
    };
    Point next (float t);

private:
    float delay, fade, rate;
    int shape;
    juce::Random random { 7 };
    float held = 0.0f;
    float lastPhase = 1.0f;
};

// Which flag a press at x takes: 1 (fade) when it is strictly nearer the fade
// flag, or equally near and right of the delay flag; otherwise 0 (delay).
int pickLfoFlag (const LfoAxis& axis, float x, float delay, float fade);

// The plain values a drag of the delay flag, or of the fade flag, to x writes.
float lfoDelayAt (const LfoAxis& axis, float x);
float lfoFadeAt (const LfoAxis& axis, float x, float delay);
} // namespace views
