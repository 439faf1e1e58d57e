#include "engine/StereoDelay.h"

#include <cmath>

namespace t617
{
namespace
{
inline float saturate (float x) noexcept
{
    return x / (1.0f + 0.25f * std::abs (x));
}

// A recirculating echo decays geometrically; below this it is dropped before it
// turns subnormal.
inline float dropTiny (float x) noexcept
{
    return std::abs (x) < 1.0e-15f ? 0.0f : x;
}
} // namespace

void StereoDelay::prepare (double rate)
{
    sampleRate = (float) rate;
    lineL.prepare ((int) (2.6 * rate) + 3);
    lineR.prepare ((int) (2.6 * rate) + 3);
    smoothed = -1.0f;
}

void StereoDelay::reset() noexcept
{
    lineL.clear();
    lineR.clear();
    dampL = dampR = 0.0f;
}

void StereoDelay::process (float* left, float* right, int numSamples,
                           float mix, float seconds, float feedback, float damping, bool pingPong) noexcept
{
    float t = seconds;
    if (! (t >= minSeconds))
        t = minSeconds;
    else if (t > maxSeconds)
        t = maxSeconds;

    const float target = t * sampleRate;
    if (smoothed < 0.0f)
        smoothed = target;

    if (! (mix > offThreshold) || lineL.isEmpty())
    {
        smoothed = target;
        return;
    }

    const float coef = 1.0f - 0.85f * damping;
    const float fb = feedback;

    // Local copies stay in registers; the members might alias the channels.
    float delay = smoothed;
    float dl = dampL, dr = dampR;

    for (int i = 0; i < numSamples; ++i)
    {
        delay += 0.0008f * (target - delay);

        // Both lines share one write index.
        const float position = (float) lineL.writeIndex - delay;
        dl += coef * (lineL.read (position) - dl);
        dr += coef * (lineR.read (position) - dr);

        if (pingPong)
        {
            lineL.push (dropTiny (saturate ((left[i] + right[i]) * 0.5f + fb * dr)));
            lineR.push (dropTiny (saturate (fb * dl)));
        }
        else
        {
            lineL.push (dropTiny (saturate (left[i] + fb * dl)));
            lineR.push (dropTiny (saturate (right[i] + fb * dr)));
        }

        left[i] += mix * dl;
        right[i] += mix * dr;
    }

    smoothed = delay;
    dampL = dropTiny (dl);
    dampR = dropTiny (dr);
}
} // namespace t617
