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
    written.restart();
}

void StereoDelay::rest (int numSamples, float mix, float seconds) noexcept
{
    if (! (mix > offThreshold) || lineL.isEmpty())
    {
        process (nullptr, nullptr, numSamples, 0.0f, seconds, 0.0f, 0.0f, false);
        return;
    }

    // The time glides as in process(), sample by sample, and the lines move on.
    const float target = targetSamples (seconds);
    float delay = smoothed < 0.0f ? target : smoothed;
    for (int i = 0; i < numSamples; ++i)
    {
        const float next = delay + 0.0008f * (target - delay);
        if (next == delay)
            break; // settled: every further step gives the same
        delay = next;
    }
    smoothed = delay;
    lineL.writeIndex = (lineL.writeIndex + numSamples) & lineL.mask;
    lineR.writeIndex = (lineR.writeIndex + numSamples) & lineR.mask;
}

float StereoDelay::targetSamples (float seconds) const noexcept
{
    float t = seconds;
    if (! (t >= minSeconds))
        t = minSeconds;
    else if (t > maxSeconds)
        t = maxSeconds;
    return t * sampleRate;
}

bool StereoDelay::isQuiet() const noexcept
{
    // The damping states follow the lines' content within a few samples, far
    // inside a ring's length.
    return written.atLeast ((int64_t) lineL.data.size());
}

void StereoDelay::process (float* left, float* right, int numSamples,
                           float mix, float seconds, float feedback, float damping, bool pingPong) noexcept
{
    const float target = targetSamples (seconds);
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
    SampleRange writtenL = SampleRange::empty(), writtenR = SampleRange::empty();

    for (int i = 0; i < numSamples; ++i)
    {
        delay += 0.0008f * (target - delay);

        // Both lines share one write index.
        const float position = (float) lineL.writeIndex - delay;
        dl += coef * (lineL.read (position) - dl);
        dr += coef * (lineR.read (position) - dr);

        float inL, inR;
        if (pingPong)
        {
            inL = dropTiny (saturate ((left[i] + right[i]) * 0.5f + fb * dr));
            inR = dropTiny (saturate (fb * dl));
        }
        else
        {
            inL = dropTiny (saturate (left[i] + fb * dl));
            inR = dropTiny (saturate (right[i] + fb * dr));
        }
        lineL.push (inL);
        lineR.push (inR);
        writtenL.include (inL);
        writtenR.include (inR);

        left[i] += mix * dl;
        right[i] += mix * dr;
    }

    written.add (writtenL, writtenR, numSamples);
    smoothed = delay;
    dampL = dropTiny (dl);
    dampR = dropTiny (dr);
}
} // namespace t617
