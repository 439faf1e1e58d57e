// How long a stage of the master chain has held still. The chain stops working
// once its input is exact silence and every stage has held still for longer than
// it can remember (its line length, its filters' settling time); until then tails
// run out as they always did, so none is cut above the tail level.
//
// Holding still means each channel stayed within the tail level of one value, and
// that value below the rest level. A tail is a moving signal; what may remain
// after it is a constant: the bass boost's saturation curve rests a hair off zero
// (about 1e-6 x amount), and the delay's feedback and the reverb's combs pile that
// offset up a little. Such a resting offset is no tail and goes with the rest.
//
// The tail level is -120 dBFS at the output after the largest master gain (+6 dB),
// so a tail is measured against -126 dBFS where the effects leave it.
//
// Audio thread only; plain values, no allocation.
#pragma once

#include "engine/FloatLanes.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <xmmintrin.h>

namespace t617
{
inline constexpr float tailLevel = 5.0e-7f;
inline constexpr float restLevel = 1.0e-4f;

// The smallest and largest value of one channel over a stretch of samples.
struct SampleRange
{
    float lo = 0.0f, hi = 0.0f;

    // Nothing yet: the first include() sets both ends.
    static SampleRange empty() noexcept { return { std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity() }; }

    // Four lanes side by side, then the lanes joined: the same ends as one
    // include() per sample (min and max do not depend on the order; a NaN is
    // passed over either way), without one serial chain through the block.
    static SampleRange of (const float* x, int n) noexcept
    {
        SampleRange r = empty();
        FloatLanes lo = lanes::broadcast<FloatLanes> (r.lo), hi = lanes::broadcast<FloatLanes> (r.hi);
        int i = 0;
        for (; i + laneCount <= n; i += laneCount)
        {
            const FloatLanes v = lanes::load<FloatLanes> (x + i);
            lo = _mm_min_ps (v, lo); // v < lo ? v : lo, as std::min (lo, v)
            hi = _mm_max_ps (v, hi); // hi < v ? v : hi, as std::max (hi, v)
        }
        for (int k = 0; k < laneCount; ++k)
            r = r.joined ({ lo[k], hi[k] });
        for (; i < n; ++i)
            r.include (x[i]);
        return r;
    }

    void include (float x) noexcept
    {
        lo = std::min (lo, x);
        hi = std::max (hi, x);
    }

    SampleRange joined (SampleRange other) const noexcept
    {
        return { std::min (lo, other.lo), std::max (hi, other.hi) };
    }

    // Written so that NaN never counts as still.
    bool still (float level) const noexcept
    {
        return hi - lo < level && hi < restLevel && lo > -restLevel;
    }
};

struct QuietTime
{
    // A stage that holds nothing has been still for ever.
    static constexpr int64_t forever = INT64_C (1) << 62;

    int64_t samples = forever;
    SampleRange left, right;

    // One block of both channels. A block that moves restarts the count after
    // it; counting whole blocks errs on the side of running longer.
    void add (SampleRange blockLeft, SampleRange blockRight, int numSamples, float level = tailLevel) noexcept
    {
        if (numSamples <= 0)
            return;

        const SampleRange l = left.joined (blockLeft), r = right.joined (blockRight);
        if (samples > 0 && l.still (level) && r.still (level))
        {
            left = l;
            right = r;
            samples = std::min (samples + numSamples, forever);
        }
        else
        {
            left = blockLeft;
            right = blockRight;
            samples = blockLeft.still (level) && blockRight.still (level) ? numSamples : 0;
        }
    }

    void add (const float* l, const float* r, int numSamples, float level = tailLevel) noexcept
    {
        add (SampleRange::of (l, numSamples), SampleRange::of (r, numSamples), numSamples, level);
    }

    bool atLeast (int64_t length) const noexcept { return samples >= length; }
    void moved() noexcept { samples = 0; }

    void restart() noexcept
    {
        samples = forever;
        left = right = {};
    }
};

// Whether a signal has stopped fading: its mean square over each window against
// the window before. A reverb built on the library's comb filters never fades to
// zero: the guard against denormals in its recursions rounds every state to a
// step of about 7e-9, and below a level set by that step and the room size
// (around -110 dBFS inside the reverb) its tail turns into a limit cycle that
// holds its level for ever. A real tail, even of the largest room, loses more
// than a quarter of its level per window.
struct FadeWatch
{
    static constexpr double windowSeconds = 0.5;
    static constexpr double stillRatio = 0.81; // of the mean squares: 0.9 in level

    int64_t windowLength = 24000;
    int64_t filled = 0;
    double sum = 0.0;
    double last = -1.0, before = -1.0; // mean squares of the last two windows; -1 while missing

    void prepare (double sampleRate) noexcept
    {
        windowLength = std::max<int64_t> (1, (int64_t) (windowSeconds * sampleRate));
        restart();
    }

    void add (const float* l, const float* r, int numSamples) noexcept
    {
        for (int i = 0; i < numSamples; ++i)
        {
            sum += (double) l[i] * l[i] + (double) r[i] * r[i];
            if (++filled == windowLength)
            {
                before = last;
                last = sum / (double) (2 * windowLength);
                sum = 0.0;
                filled = 0;
            }
        }
    }

    // Held its level over the last window, below `level` (RMS).
    bool stoppedFadingBelow (double level) const noexcept
    {
        return before >= 0.0 && last < level * level && last >= stillRatio * before;
    }

    void restart() noexcept
    {
        filled = 0;
        sum = 0.0;
        last = before = -1.0;
    }
};
} // namespace t617
