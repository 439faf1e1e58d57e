#include "engine/Chorus.h"
#include "engine/ExactMathBatch.h"
#include "engine/Avx2OrBaseline.h"

#include "engine/FloatMath.h"

#include <algorithm>
#include <cmath>

namespace t617
{
namespace
{
constexpr float twoPi = 6.2831855f;
constexpr float ensembleRates[2] = { 0.513f, 0.863f };
} // namespace

void Chorus::prepare (double rate)
{
    sampleRate = (float) rate;
    lineL.prepare ((int) (0.05 * rate) + 3);
    lineR.prepare ((int) (0.05 * rate) + 3);
    smoothCoef = 1.0f - fmath::exp (-50265.484f / sampleRate); // 2 pi x 8000 Hz
}

void Chorus::reset() noexcept
{
    lineL.clear();
    lineR.clear();
    for (auto& s : smooth)
        s = 0.0f;
    input.restart();
}

void Chorus::rest (int numSamples, float mix, float rate, int mode) noexcept
{
    const bool ensemble = ChorusMode::isEnsemble (mode);
    if (! (mix > offThreshold) || lineL.isEmpty() || ensemble)
    {
        process (nullptr, nullptr, numSamples, 0.0f, rate, 0.0f, mode);
        return;
    }

    // The LFO steps as in processStereo(), sample by sample, and the lines move on.
    const float increment = rate / sampleRate;
    float ph = phase;
    for (int i = 0; i < numSamples; ++i)
    {
        ph += increment;
        if (ph >= 1.0f)
            ph -= 1.0f;
    }
    phase = ph;
    lineL.writeIndex = (lineL.writeIndex + numSamples) & lineL.mask;
    lineR.writeIndex = (lineR.writeIndex + numSamples) & lineR.mask;
}

void Chorus::process (float* left, float* right, int numSamples, float mix, float rate, float depth, int mode) noexcept
{
    const bool ensemble = ChorusMode::isEnsemble (mode);
    const float lfoRate = ensemble ? ensembleRates[mode] : rate;

    if (! (mix > offThreshold) || lineL.isEmpty())
    {
        phase = fmath::fmod (phase + (float) numSamples * lfoRate / sampleRate, 1.0f);
        return;
    }

    input.add (left, right, numSamples);
    if (ensemble)
        input.moved(); // its noise is in the lines now
    lanes::runAvx2OrBaseline ([&]() T617_INLINE_LAMBDA {
        if (ensemble)
            processEnsemble (left, right, numSamples, mix, lfoRate);
        else
            processStereo (left, right, numSamples, mix, lfoRate, depth);
    });
}

// The loops below work on local copies of the phase, the filter states and
// the noise, kept in registers rather than reloaded after every store into the
// channels or lines (which the compiler must assume might alias them).
[[gnu::always_inline]] inline void Chorus::processEnsemble (float* left, float* right, int numSamples, float mix,
                                                           float rate) noexcept
{
    const float increment = rate / sampleRate;
    const float base = 0.00166f * sampleRate;
    const float sweep = 0.00369f * sampleRate;
    const float dry = 1.0f - 0.3f * mix;
    const float wet = 0.833f * 0.9f * mix;
    const float k = smoothCoef;

    float ph = phase;
    float s0 = smooth[0], s1 = smooth[1], s2 = smooth[2], s3 = smooth[3];
    uint32_t state = noise;
    auto next = [&state]() T617_INLINE_LAMBDA
    {
        state = state * 1664525u + 1013904223u;
        return 3.0e-5f * (float) (int32_t) state * 4.656612873077392578125e-10f; // 2^-31
    };

    // In chunks: first the recursive part (lines, LFO, filters), then the
    // saturation and the mix, whose tanh of successive samples then overlap.
    constexpr int chunk = 64;
    float satL[chunk], satR[chunk];
    for (int start = 0; start < numSamples; start += chunk)
    {
        const int n = std::min (chunk, numSamples - start);
        float* const l = left + start;
        float* const r = right + start;

        for (int i = 0; i < n; ++i)
        {
            // The noise keeps a silent input from leaving the lines and filters
            // exactly at zero, like the analogue ensemble it imitates.
            const float mono = (l[i] + r[i]) * 0.5f;
            lineL.push (mono + next());
            lineR.push (mono + next());

            const float tri = 0.5f * (1.0f - 4.0f * std::abs (ph - 0.5f));
            ph += increment;
            if (ph >= 1.0f)
                ph -= 1.0f;

            const float dL = base + sweep * (tri + 0.5f);
            const float dR = base + sweep * (0.5f - tri);
            const float tapL = lineL.read ((float) lineL.writeIndex - dL);
            const float tapR = lineR.read ((float) lineR.writeIndex - dR);

            s0 += k * (tapL - s0);
            s1 += k * (s0 - s1);
            s2 += k * (tapR - s2);
            s3 += k * (s2 - s3);
            satL[i] = 1.2f * s1;
            satR[i] = 1.2f * s3;
        }

        exactmath::tanhBatch (satL, satL, n);
        exactmath::tanhBatch (satR, satR, n);
        for (int i = 0; i < n; ++i)
        {
            l[i] = dry * l[i] + wet * satL[i];
            r[i] = dry * r[i] + wet * satR[i];
        }
    }

    phase = ph;
    smooth[0] = s0;
    smooth[1] = s1;
    smooth[2] = s2;
    smooth[3] = s3;
    noise = state;
}

[[gnu::always_inline]] inline void Chorus::processStereo (float* left, float* right, int numSamples, float mix,
                                                         float rate, float depth) noexcept
{
    const float increment = rate / sampleRate;
    const float base = 0.0065f * sampleRate;
    const float sweep = (0.0045f * depth + 0.0005f) * sampleRate;
    const float dry = 1.0f - 0.45f * mix;
    const float wet = 0.8f * mix;

    // In chunks: the LFO's sine first, then the lines.
    constexpr int chunk = 64;
    const bool runsAhead = base >= 2.0f && (float) lineL.data.size() >= base + sweep + (float) chunk + 4.0f;
    float sweepAt[chunk];
    float ph = phase;
    for (int start = 0; start < numSamples; start += chunk)
    {
        const int n = std::min (chunk, numSamples - start);
        float* const l = left + start;
        float* const r = right + start;

        for (int i = 0; i < n; ++i)
        {
            sweepAt[i] = twoPi * ph;
            ph += increment;
            if (ph >= 1.0f)
                ph -= 1.0f;
        }
        exactmath::sinBatch (sweepAt, sweepAt, n);
        for (int i = 0; i < n; ++i)
            sweepAt[i] *= 0.5f;

        // With taps at least two samples back and far from the ring's end, a
        // sample's tap never reads what later samples of the run write: the
        // run is written first, then read four taps at a time.
        int i = 0;
        if (runsAhead)
        {
            const int at = lineL.writeIndex;
            lineL.write (l, n);
            lineR.write (r, n);
            for (; i + laneCount <= n; i += laneCount)
            {
                const FloatLanes q = lanes::load<FloatLanes> (sweepAt + i);
                const FloatLanes dL = base + sweep * (q + 0.5f);
                const FloatLanes dR = base + sweep * (0.5f - q);
                const FloatLanes after = lineL.indicesFrom (at + i + 1);
                const FloatLanes tapL = lineL.readFour (after - dL), tapR = lineR.readFour (after - dR);
                lanes::store (l + i, dry * lanes::load<FloatLanes> (l + i) + wet * tapL);
                lanes::store (r + i, dry * lanes::load<FloatLanes> (r + i) + wet * tapR);
            }
            for (; i < n; ++i)
            {
                const float q = sweepAt[i];
                const float position = (float) ((at + i + 1) & lineL.mask);
                l[i] = dry * l[i] + wet * lineL.read (position - (base + sweep * (q + 0.5f)));
                r[i] = dry * r[i] + wet * lineR.read (position - (base + sweep * (0.5f - q)));
            }
            continue;
        }

        for (; i < n; ++i)
        {
            lineL.push (l[i]);
            lineR.push (r[i]);

            const float q = sweepAt[i];
            const float dL = base + sweep * (q + 0.5f);
            const float dR = base + sweep * (0.5f - q);
            l[i] = dry * l[i] + wet * lineL.read ((float) lineL.writeIndex - dL);
            r[i] = dry * r[i] + wet * lineR.read ((float) lineR.writeIndex - dR);
        }
    }
    phase = ph;
}
} // namespace t617
