#include "engine/Chorus.h"

#include "engine/FloatMath.h"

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
}

void Chorus::process (float* left, float* right, int numSamples, float mix, float rate, float depth, int mode) noexcept
{
    const bool ensemble = mode == 0 || mode == 1;
    const float lfoRate = ensemble ? ensembleRates[mode] : rate;

    if (! (mix > offThreshold) || lineL.isEmpty())
    {
        phase = fmath::fmod (phase + (float) numSamples * lfoRate / sampleRate, 1.0f);
        return;
    }

    if (ensemble)
        processEnsemble (left, right, numSamples, mix, lfoRate);
    else
        processStereo (left, right, numSamples, mix, lfoRate, depth);
}

float Chorus::nextNoise() noexcept
{
    noise = noise * 1664525u + 1013904223u;
    return 3.0e-5f * (float) (int32_t) noise * 4.656612873077392578125e-10f; // 2^-31
}

void Chorus::processEnsemble (float* left, float* right, int numSamples, float mix, float rate) noexcept
{
    const float increment = rate / sampleRate;
    const float base = 0.00166f * sampleRate;
    const float sweep = 0.00369f * sampleRate;
    const float dry = 1.0f - 0.3f * mix;
    const float wet = 0.833f * 0.9f * mix;
    const float k = smoothCoef;

    for (int i = 0; i < numSamples; ++i)
    {
        // The noise keeps a silent input from leaving the lines and filters
        // exactly at zero, like the analogue ensemble it imitates.
        const float mono = (left[i] + right[i]) * 0.5f;
        lineL.push (mono + nextNoise());
        lineR.push (mono + nextNoise());

        const float tri = 0.5f * (1.0f - 4.0f * std::abs (phase - 0.5f));
        advancePhase (increment);

        const float dL = base + sweep * (tri + 0.5f);
        const float dR = base + sweep * (0.5f - tri);
        const float tapL = lineL.read ((float) lineL.writeIndex - dL);
        const float tapR = lineR.read ((float) lineR.writeIndex - dR);

        smooth[0] += k * (tapL - smooth[0]);
        smooth[1] += k * (smooth[0] - smooth[1]);
        smooth[2] += k * (tapR - smooth[2]);
        smooth[3] += k * (smooth[2] - smooth[3]);

        left[i] = dry * left[i] + wet * fmath::tanh (1.2f * smooth[1]);
        right[i] = dry * right[i] + wet * fmath::tanh (1.2f * smooth[3]);
    }
}

void Chorus::processStereo (float* left, float* right, int numSamples, float mix, float rate, float depth) noexcept
{
    const float increment = rate / sampleRate;
    const float base = 0.0065f * sampleRate;
    const float sweep = (0.0045f * depth + 0.0005f) * sampleRate;
    const float dry = 1.0f - 0.45f * mix;
    const float wet = 0.8f * mix;

    for (int i = 0; i < numSamples; ++i)
    {
        lineL.push (left[i]);
        lineR.push (right[i]);

        const float q = 0.5f * fmath::sin (twoPi * phase);
        advancePhase (increment);

        const float dL = base + sweep * (q + 0.5f);
        const float dR = base + sweep * (0.5f - q);
        left[i] = dry * left[i] + wet * lineL.read ((float) lineL.writeIndex - dL);
        right[i] = dry * right[i] + wet * lineR.read ((float) lineR.writeIndex - dR);
    }
}
} // namespace t617
