/*
 * Computes the LFO view's geometry and trace. It provides a square-root time axis, the delay/fade
 * envelope, each shape's value at a phase, and the flag picking and flag drag values. LfoTrace
 * must be stepped with increasing times: it keeps the previous phase to spot cycle wraps, where
 * the sample-and-hold value is redrawn. pickLfoFlag, lfoDelayAt and lfoFadeAt all go through the
 * same LfoAxis that paints the flags, so a press lines up with what is drawn.
 */
#include "editor/views/LfoCurve.h"

#include "processor/TempoDivisions.h"

#include <cmath>

namespace views
{
// Inset 8 units on each side; only the horizontal extent is kept.
LfoAxis::LfoAxis (juce::Rectangle<float> b) : tx (b.getX() + 8.0f), tw (juce::jmax (b.getWidth() - 16.0f, 0.0f)) {}

float LfoAxis::timeToX (float t) const
{
    if (t < 0.0f)
        return tx;
    if (t > lfoSpanSeconds)
        return tx + tw;
    // The square root widens the early seconds. With tw 600, t 1.5 s gives sqrt(0.25) = 0.5, so x
    // = tx + 300.
    return tx + tw * std::sqrt (t / lfoSpanSeconds);
}

float LfoAxis::xToTime (float x) const
{
    const float u = (x - tx) / tw;
    if (u < 0.0f)
        return 0.0f;
    if (u > 1.0f)
        return lfoSpanSeconds;
    // The inverse of timeToX: u 0.5 gives 1.5 s. Positions outside the plot clamp to 0 or 6 s.
    return lfoSpanSeconds * u * u;
}

float lfoEnvelope (float t, float delay, float fade)
{
    if (fade > 0.0f)
        return t < delay ? 0.0f : juce::jmin ((t - delay) / fade, 1.0f);
    return t >= delay ? 1.0f : 0.0f;
}

float lfoShapeValue (int shape, float p, float held)
{
    using Shape = t617::LfoShape;
    switch (shape)
    {
        case Shape::sine: return std::sin (juce::MathConstants<float>::twoPi * p);
        // Peaks at +1 at p 0.5 and is -1 at p 0 and 1.
        case Shape::triangle: return 1.0f - 4.0f * std::abs (p - 0.5f);
        case Shape::sawUp: return 2.0f * p - 1.0f;
        case Shape::sawDown: return 1.0f - 2.0f * p;
        case Shape::square: return p < 0.5f ? 1.0f : -1.0f;
        // Any other index returns the held sample-and-hold value.
        default: return held;
    }
}

float lfoDisplayRate (float rateHz, bool sync, float divisionValue)
{
    if (! sync)
        return rateHz;
    const auto& rows = t617::getSyncDivisions();
    // At 120 bpm a beat lasts 0.5 s, so a 1-beat division shows 2 Hz and a 4-beat one 0.5 Hz.
    return (float) (2.0 / rows[(size_t) t617::syncDivisionRow (divisionValue)].beats);
}

LfoTrace::LfoTrace (float delaySeconds, float fadeSeconds, float rateHz, int shapeIndex)
    : delay (delaySeconds), fade (fadeSeconds), rate (rateHz), shape (shapeIndex)
{
}

LfoTrace::Point LfoTrace::next (float t)
{
    const float e = lfoEnvelope (t, delay, fade);
    const float p = std::fmod (t * rate, 1.0f);
    // lastPhase starts at 1, so the first point always draws a held value. After that, a drop in
    // phase marks a new cycle.
    if (p < lastPhase)
        held = 2.0f * random.nextFloat() - 1.0f;
    lastPhase = p;
    return { lfoShapeValue (shape, p, held) * e, e };
}

int pickLfoFlag (const LfoAxis& axis, float x, float delay, float fade)
{
    const float delayX = axis.timeToX (delay);
    const float dD = std::abs (x - delayX);
    const float dF = std::abs (x - axis.timeToX (delay + fade));
    // Ties go to fade only right of the delay flag. With fade 0 the flags coincide: a press on or
    // left of them takes delay, right of them fade.
    return (dF < dD || (dF == dD && x > delayX)) ? 1 : 0;
}

float lfoDelayAt (const LfoAxis& axis, float x)
{
    // The axis runs to 6 s, but delay stops at the parameter's 5 s maximum.
    return juce::jmin (axis.xToTime (x), lfoMaxSeconds);
}

float lfoFadeAt (const LfoAxis& axis, float x, float delay)
{
    // Fade is measured from the current delay. Any x left of the delay flag gives 0.
    return juce::jlimit (0.0f, lfoMaxSeconds, axis.xToTime (x) - delay);
}
} // namespace views
