#include "engine/BassBoost.h"

#include "engine/FloatMath.h"

#include <algorithm>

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
}

void BassBoost::split (float* left, float* right, int numSamples, float amount)
{
    if ((size_t) numSamples > sideL.size())
    {
        sideL.assign ((size_t) numSamples, 0.0f);
        sideR.assign ((size_t) numSamples, 0.0f);
    }

    const float a = amount;
    const float liftGain = 0.5f * a;
    const float saturation = 0.6f * a;
    const float keep = 1.0f - a;

    // tanh(0.12) to five places keeps the curve through zero; 0.625 = 1/1.6
    // makes its slope at zero close to 1.
    auto band = [&] (int ch, float x, float& lowOut, float& highOut) noexcept
    {
        const float u = x + liftGain * lift[ch].process (x);
        const float v = u + saturation * (0.625f * (fmath::tanh (1.6f * u + 0.12f) - 0.11943f) - u);
        lowOut = low[ch][1].process (low[ch][0].process (v));
        highOut = high[ch][1].process (high[ch][0].process (v));
    };

    for (int i = 0; i < numSamples; ++i)
    {
        float lowL, highL, lowR, highR;
        band (0, left[i], lowL, highL);
        band (1, right[i], lowR, highR);

        const float mid = (lowL + lowR) * 0.5f;
        sideL[(size_t) i] = a * (lowL + a * (mid - lowL));
        sideR[(size_t) i] = a * (lowR + a * (mid - lowR));
        left[i] = keep * lowL + highL;
        right[i] = keep * lowR + highR;
    }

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

void BassBoost::restore (float* left, float* right, int numSamples) const noexcept
{
    for (int i = 0; i < numSamples; ++i)
    {
        left[i] += sideL[(size_t) i];
        right[i] += sideR[(size_t) i];
    }
}
} // namespace t617
