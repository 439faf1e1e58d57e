#include "engine/BassBoost.h"
#include "engine/ExactMathBatch.h"
#include "engine/FloatLanes.h"
#include "engine/Avx2OrBaseline.h"

#include <algorithm>
#include <cmath>

namespace t617
{
void BassBoost::prepare (double sampleRate, int maxBlockSize)
{
    const auto length = (size_t) std::max (32, maxBlockSize);
    sideL.assign (length, 0.0f);
    sideR.assign (length, 0.0f);

    for (int ch = 0; ch < 2; ++ch)
    {
        lift[ch].setLowPass (100.0, sampleRate);
        for (int stage = 0; stage < 2; ++stage)
        {
            low[ch][stage].setLowPass (150.0, sampleRate);
            high[ch][stage].setHighPass (150.0, sampleRate);
        }
    }
    settleSamples = (int64_t) std::ceil (settleSeconds * sampleRate);
    input.restart();
}

void BassBoost::clearState() noexcept
{
    for (int ch = 0; ch < 2; ++ch)
    {
        lift[ch].z1 = lift[ch].z2 = 0.0f;
        for (int stage = 0; stage < 2; ++stage)
        {
            low[ch][stage].z1 = low[ch][stage].z2 = 0.0f;
            high[ch][stage].z1 = high[ch][stage].z2 = 0.0f;
        }
    }
    input.restart();
}

#if defined(__GNUC__)
namespace
{
using Float4 = FloatLanes;

// Four Biquad sections side by side, one per lane: each lane computes exactly
// what Biquad::process computes, in the same order.
struct Biquad4
{
    Float4 b0, b1, b2, a1, a2, z1, z2;

    Biquad4 (const Biquad& s0, const Biquad& s1, const Biquad& s2, const Biquad& s3) noexcept
        : b0 { s0.b0, s1.b0, s2.b0, s3.b0 }, b1 { s0.b1, s1.b1, s2.b1, s3.b1 }, b2 { s0.b2, s1.b2, s2.b2, s3.b2 },
          a1 { s0.a1, s1.a1, s2.a1, s3.a1 }, a2 { s0.a2, s1.a2, s2.a2, s3.a2 },
          z1 { s0.z1, s1.z1, s2.z1, s3.z1 }, z2 { s0.z2, s1.z2, s2.z2, s3.z2 }
    {
    }

    [[gnu::always_inline]] Float4 process (Float4 x) noexcept
    {
        const Float4 y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }

    void storeState (int lane, Biquad& s) const noexcept
    {
        s.z1 = z1[lane];
        s.z2 = z2[lane];
    }
};
} // namespace
#endif

void BassBoost::split (float* left, float* right, int numSamples, float amount)
{
    if ((size_t) numSamples > sideL.size())
    {
        sideL.assign ((size_t) numSamples, 0.0f);
        sideR.assign ((size_t) numSamples, 0.0f);
    }

    input.add (left, right, numSamples);
    lanes::runAvx2OrBaseline ([&]() T617_INLINE_LAMBDA {
        runFilters (left, right, numSamples, amount);
    });

    for (int ch = 0; ch < 2; ++ch)
    {
        lift[ch].flushTinyState();
        for (int stage = 0; stage < 2; ++stage)
        {
            low[ch][stage].flushTinyState();
            high[ch][stage].flushTinyState();
        }
    }
}

[[gnu::always_inline]] inline void BassBoost::runFilters (float* left, float* right, int numSamples, float amount) noexcept
{
    const float a = amount;
    const float liftGain = 0.5f * a;
    const float saturation = 0.6f * a;
    const float keep = 1.0f - a;
    float* const outL = sideL.data();
    float* const outR = sideR.data();

    // tanh(0.12) to five places keeps the curve through zero; 0.625 = 1/1.6
    // makes its slope at zero close to 1.
#if defined(__GNUC__)
    // Both channels at once, lanes [left, right, -, -] for the lift and
    // [low left, low right, high left, high right] for the crossover; the
    // unused lanes run an identity section on zeros.
    const Biquad idle;
    Biquad4 liftQ (lift[0], lift[1], idle, idle);
    Biquad4 stage0 (low[0][0], low[1][0], high[0][0], high[1][0]);
    Biquad4 stage1 (low[0][1], low[1][1], high[0][1], high[1][1]);
    constexpr int run = 64;

    // Each sample's operations unchanged, in three steps: the lift (u, kept in
    // the side buffers), the saturation (v, in place), then the crossover. The
    // saturation has no recursion, so it runs over a whole run at once; the
    // lift of one run goes side by side with the crossover of the run before,
    // so that the two filters' feedback chains overlap instead of one waiting
    // for the other.
    const auto liftAt = [&] (int i) T617_INLINE_LAMBDA
    {
        const Float4 x { left[i], right[i], 0.0f, 0.0f };
        const Float4 u = x + liftGain * liftQ.process (x);
        outL[i] = u[0];
        outR[i] = u[1];
    };
    const auto crossAt = [&] (int i) T617_INLINE_LAMBDA
    {
        const float vL = outL[i], vR = outR[i];
        const Float4 bands = stage1.process (stage0.process (Float4 { vL, vR, vL, vR }));

        const float lowL = bands[0], lowR = bands[1], highL = bands[2], highR = bands[3];
        const float mid = (lowL + lowR) * 0.5f;
        outL[i] = a * (lowL + a * (mid - lowL));
        outR[i] = a * (lowR + a * (mid - lowR));
        left[i] = keep * lowL + highL;
        right[i] = keep * lowR + highR;
    };
    const auto saturate = [&] (int from, int n) T617_INLINE_LAMBDA
    {
        float* const uL = outL + from;
        float* const uR = outR + from;
        float tL[run], tR[run];
        for (int i = 0; i < n; ++i)
        {
            tL[i] = 1.6f * uL[i] + 0.12f;
            tR[i] = 1.6f * uR[i] + 0.12f;
        }
        exactmath::tanhBatch (tL, tL, n);
        exactmath::tanhBatch (tR, tR, n);
        for (int i = 0; i < n; ++i)
        {
            uL[i] = uL[i] + saturation * (0.625f * (tL[i] - 0.11943f) - uL[i]);
            uR[i] = uR[i] + saturation * (0.625f * (tR[i] - 0.11943f) - uR[i]);
        }
    };

    const int first = std::min (run, numSamples);
    for (int i = 0; i < first; ++i)
        liftAt (i);
    saturate (0, first);
    for (int from = 0; from < numSamples; from += run)
    {
        const int n = std::min (run, numSamples - from);
        const int next = from + run, nextN = std::max (0, std::min (run, numSamples - next));
        const int both = std::min (n, nextN);
        for (int i = 0; i < both; ++i)
        {
            liftAt (next + i);
            crossAt (from + i);
        }
        for (int i = both; i < n; ++i)
            crossAt (from + i);
        if (nextN > 0)
            saturate (next, nextN);
    }

    liftQ.storeState (0, lift[0]);
    liftQ.storeState (1, lift[1]);
    stage0.storeState (0, low[0][0]);
    stage0.storeState (1, low[1][0]);
    stage0.storeState (2, high[0][0]);
    stage0.storeState (3, high[1][0]);
    stage1.storeState (0, low[0][1]);
    stage1.storeState (1, low[1][1]);
    stage1.storeState (2, high[0][1]);
    stage1.storeState (3, high[1][1]);
#else
    auto band = [&] (int ch, float x, float& lowOut, float& highOut) noexcept
    {
        const float u = x + liftGain * lift[ch].process (x);
        const float v = u + saturation * (0.625f * (exactmath::tanh (1.6f * u + 0.12f) - 0.11943f) - u);
        lowOut = low[ch][1].process (low[ch][0].process (v));
        highOut = high[ch][1].process (high[ch][0].process (v));
    };

    for (int i = 0; i < numSamples; ++i)
    {
        float lowL, highL, lowR, highR;
        band (0, left[i], lowL, highL);
        band (1, right[i], lowR, highR);

        const float mid = (lowL + lowR) * 0.5f;
        outL[i] = a * (lowL + a * (mid - lowL));
        outR[i] = a * (lowR + a * (mid - lowR));
        left[i] = keep * lowL + highL;
        right[i] = keep * lowR + highR;
    }
#endif
}

void BassBoost::restore (float* left, float* right, int numSamples) const noexcept
{
    for (int i = 0; i < numSamples; ++i)
    {
        left[i] += sideL[(size_t) i];
        right[i] += sideR[(size_t) i];
    }
}
} // namespace t617
