#include "engine/StereoDelay.h"
#include "engine/FloatLanes.h"
#include "engine/Avx2OrBaseline.h"

#include <algorithm>
#include <cmath>

namespace t617
{
namespace
{
// Written once for a float and for four (FloatLanes), with the same operations.
using lanes::magnitude;

template <typename V>
[[gnu::always_inline]] inline V saturate (V x) noexcept
{
    return x / (1.0f + 0.25f * magnitude (x));
}

// A recirculating echo decays geometrically; below this it is dropped before it
// turns subnormal.
template <typename V>
[[gnu::always_inline]] inline V dropTiny (V x) noexcept
{
    return lanes::select (magnitude (x) < 1.0e-15f, lanes::broadcast<V> (0.0f), x);
}

// What enters the lines: the dry input and the damped taps fed back, saturated.
template <typename V>
[[gnu::always_inline]] inline void lineInputs (V left, V right, V dl, V dr, float fb, bool pingPong, V& inL, V& inR) noexcept
{
    if (pingPong)
    {
        inL = dropTiny (saturate ((left + right) * 0.5f + fb * dr));
        inR = dropTiny (saturate (fb * dl));
    }
    else
    {
        inL = dropTiny (saturate (left + fb * dl));
        inR = dropTiny (saturate (right + fb * dr));
    }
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

    lanes::runAvx2OrBaseline ([&]() T617_INLINE_LAMBDA {
        runLines (left, right, numSamples, mix, target, feedback, damping, pingPong);
    });
}

[[gnu::always_inline]] inline void StereoDelay::runLines (float* left, float* right, int numSamples, float mix,
                                                         float target, float feedback, float damping,
                                                         bool pingPong) noexcept
{
    const float coef = 1.0f - 0.85f * damping;
    const float fb = feedback;

    // Local copies stay in registers; the members might alias the channels.
    float delay = smoothed;
    float dl = dampL, dr = dampR;
    SampleRange writtenL = SampleRange::empty(), writtenR = SampleRange::empty();

    // In runs, each sample's operations unchanged: the glide, the taps, the
    // damping filters, then the writes and the mix. A run ends before a tap
    // could reach a sample written in it, so the taps can all be read first.
    constexpr int run = 64;
    float delayAt[run], tapL[run], tapR[run], inL[run], inR[run];
    for (int start = 0; start < numSamples;)
    {
        const int n = std::min (run, numSamples - start);
        float glide = delay;
        int count = 1;
        if (glide + 0.0008f * (target - glide) == glide)
        {
            std::fill (delayAt, delayAt + n, glide); // settled: every step gives the same
            if ((float) (n - 1) + 2.0f <= glide)
                count = n; // the test below passes for the last sample, so for all
        }
        else
            for (int i = 0; i < n; ++i)
            {
                glide += 0.0008f * (target - glide);
                delayAt[i] = glide;
            }
        while (count < n && (float) count + 2.0f <= delayAt[count])
            ++count;
        delay = delayAt[count - 1];

        // Both lines share one write index.
        const int at = lineL.writeIndex;
        int t = 0;
        for (; t + laneCount <= count; t += laneCount)
        {
            const FloatLanes position = lineL.indicesFrom (at + t) - lanes::load<FloatLanes> (delayAt + t);
            lanes::store (tapL + t, lineL.readFour (position));
            lanes::store (tapR + t, lineR.readFour (position));
        }
        for (; t < count; ++t)
        {
            const float position = (float) ((at + t) & lineL.mask) - delayAt[t];
            tapL[t] = lineL.read (position);
            tapR[t] = lineR.read (position);
        }
        for (int i = 0; i < count; ++i)
        {
            dl += coef * (tapL[i] - dl);
            dr += coef * (tapR[i] - dr);
            tapL[i] = dl;
            tapR[i] = dr;
        }

        float* const l = left + start;
        float* const r = right + start;
        int i = 0;
        for (; i + laneCount <= count; i += laneCount)
        {
            FloatLanes a, b;
            lineInputs (lanes::load<FloatLanes> (l + i), lanes::load<FloatLanes> (r + i), lanes::load<FloatLanes> (tapL + i),
                        lanes::load<FloatLanes> (tapR + i), fb, pingPong, a, b);
            lanes::store (inL + i, a);
            lanes::store (inR + i, b);
        }
        for (; i < count; ++i)
            lineInputs (l[i], r[i], tapL[i], tapR[i], fb, pingPong, inL[i], inR[i]);

        lineL.write (inL, count);
        lineR.write (inR, count);
        writtenL = writtenL.joined (SampleRange::of (inL, count));
        writtenR = writtenR.joined (SampleRange::of (inR, count));
        for (int k = 0; k < count; ++k)
        {
            l[k] += mix * tapL[k];
            r[k] += mix * tapR[k];
        }
        start += count;
    }

    written.add (writtenL, writtenR, numSamples);
    smoothed = delay;
    dampL = dropTiny (dl);
    dampR = dropTiny (dr);
}
} // namespace t617
