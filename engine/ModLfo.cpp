#include "engine/ModLfo.h"

#include "engine/FloatMath.h"
#include "engine/VoiceRandom.h"

#include <cmath>

namespace t617
{
namespace
{
constexpr float twoPi = 6.2831855f;
}

void ModLfo::beginBlock (const EngineParams& params, const TransportInfo& transport) noexcept
{
    shape = params.l2Wave;

    samplesPerBeat = 60.0 * sampleRate / (transport.bpm > 1.0 ? transport.bpm : 1.0);
    ppqPosition = transport.ppqPosition;
    beats = params.l2Beats;

    // A transport or division that gives no usable position falls back to the
    // free-running rate rather than a NaN phase.
    synced = params.l2Sync && transport.isPlaying && std::isfinite (ppqPosition) && std::isfinite (samplesPerBeat)
             && beats > 0.0 && std::isfinite (beats);

    // At most half a cycle per sample keeps a single wrap per sample enough.
    const float inc = params.l2RateHz / (float) sampleRate;
    increment = inc > 0.0f ? (inc < 0.5f ? inc : 0.5f) : 0.0f;
}

void ModLfo::process (float* out, int firstSample, int count) noexcept
{
    if (synced)
    {
        for (int k = 0; k < count; ++k)
        {
            const double x = ((double) (firstSample + k) / samplesPerBeat + ppqPosition) / beats;
            float phi;
            if (x >= 0.0)
            {
                phi = (float) (x - std::trunc (x));
            }
            else
            {
                // Before the song's start the phase counts back from the bar
                // line, so it stays in the shapes' range 0..1.
                phi = (float) (x - std::floor (x));
                if (phi >= 1.0f)
                    phi = 0.0f;
            }

            if (phase > phi)
                draw();
            phase = phi;

            if (out != nullptr)
                out[k] = shapeAt (phi);
        }
        return;
    }

    for (int k = 0; k < count; ++k)
    {
        if (out != nullptr)
            out[k] = shapeAt (phase);

        phase += increment;
        if (phase >= 1.0f)
        {
            phase -= 1.0f;
            draw();
        }
    }
}

float ModLfo::shapeAt (float phi) const noexcept
{
    switch (shape)
    {
        case sine:          return fmath::sin (twoPi * phi);
        case triangle:      return 1.0f - 4.0f * std::abs (phi - 0.5f);
        case sawUp:         return 2.0f * phi - 1.0f;
        case sawDown:       return 1.0f - 2.0f * phi;
        case square:        return phi < 0.5f ? 1.0f : -1.0f;
        case sampleAndHold: return held;
        default:            return 0.0f;
    }
}

void ModLfo::draw() noexcept
{
    held = voiceRandomDraw (random);
}
} // namespace t617
