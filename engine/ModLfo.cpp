/*
 * Renders the global modulation LFO block by block. beginBlock fixes the shape, the tempo timing
 * and a clamped per-sample increment. process then walks the samples, either from the host's beat
 * position when synced or by adding the increment to the phase. Sample-and-hold values come from
 * draw(), called whenever the phase wraps or, when synced, falls. phase and held carry across
 * calls, so each block's process calls must follow its beginBlock.
 */
#include "engine/ModLfo.h"

#include "engine/FloatMath.h"
#include "engine/VoiceRandom.h"

#include <algorithm>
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

    // A tempo at or below 1 bpm, or NaN, counts as 1, so samplesPerBeat stays finite; for example,
    // 48 kHz at 120 bpm gives 24000 samples per beat.
    samplesPerBeat = 60.0 * sampleRate / (transport.bpm > 1.0 ? transport.bpm : 1.0);
    ppqPosition = transport.ppqPosition;
    beats = params.l2Beats;

    // A transport or division that gives no usable position falls back to the
    // free-running rate rather than a NaN phase.
    synced = params.l2Sync && transport.isPlaying && std::isfinite (ppqPosition) && std::isfinite (samplesPerBeat)
             && beats > 0.0 && std::isfinite (beats);

    // At most half a cycle per sample keeps a single wrap per sample enough.
    const float inc = params.l2RateHz / (float) sampleRate;
    // A NaN or non-positive rate gives 0, which freezes the phase; for example, 30 Hz at 44.1 kHz
    // gives about 0.00068 per sample.
    increment = inc > 0.0f ? (inc < 0.5f ? inc : 0.5f) : 0.0f;
}

void ModLfo::process (float* out, int firstSample, int count) noexcept
{
    if (synced)
    {
        for (int k = 0; k < count; ++k)
        {
            // x counts cycles of the division; for example, sample 0 at ppq 6 with beats 4 gives x
            // = 1.5, so phi is 0.5.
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
                // For a tiny negative x such as -1e-9, x - floor(x) is just under 1 in double but
                // rounds to 1.0f as a float.
                if (phi >= 1.0f)
                    phi = 0.0f;
            }

            // Any fall, whether a wrap or a jump back, draws before the value is written, so the
            // new held value applies from this very sample.
            if (phase > phi)
                draw();
            phase = phi;

            if (out != nullptr)
                out[k] = shapeAt (phi);
        }
        return;
    }

    // Sample-and-hold reads held at each sample while draw() changes it mid-run, so it cannot use
    // the buffered path below.
    if (out == nullptr || shape == LfoShape::sampleAndHold)
    {
        for (int k = 0; k < count; ++k)
        {
            if (out != nullptr)
                out[k] = shapeAt (phase);

            // The value is written for the phase before the step, so a draw at a wrap first shows
            // on the next sample.
            phase += increment;
            if (phase >= 1.0f)
            {
                phase -= 1.0f;
                draw();
            }
        }
        return;
    }

    // The phase's chain first, in a local that no store into `out` can touch,
    // then the shape over the run, chosen once.
    constexpr int run = 32;
    float at[run];
    for (int start = 0; start < count; start += run)
    {
        const int n = count - start < run ? count - start : run;
        float ph = phase;
        for (int k = 0; k < n; ++k)
        {
            at[k] = ph;
            ph += increment;
            if (ph >= 1.0f)
            {
                ph -= 1.0f;
                draw();
            }
        }
        phase = ph;

        float* const o = out + start;
        switch (shape)
        {
            case LfoShape::sine:     shapeRun<LfoShape::sine> (at, o, n); break;
            case LfoShape::triangle: shapeRun<LfoShape::triangle> (at, o, n); break;
            case LfoShape::sawUp:    shapeRun<LfoShape::sawUp> (at, o, n); break;
            case LfoShape::sawDown:  shapeRun<LfoShape::sawDown> (at, o, n); break;
            case LfoShape::square:   shapeRun<LfoShape::square> (at, o, n); break;
            // An unknown shape writes zeros here, as shapeAt does; sample-and-hold never reaches
            // this switch.
            default:                 std::fill (o, o + n, 0.0f); break;
        }
    }
}

template <int kind>
float ModLfo::shaped (float phi, float held) noexcept
{
    // The triangle is -1 at phases 0 and 1 and peaks at 1 at 0.5; the square is 1 for the first
    // half-cycle.
    if constexpr (kind == LfoShape::sine)
        return fmath::sin (twoPi * phi);
    else if constexpr (kind == LfoShape::triangle)
        return 1.0f - 4.0f * std::abs (phi - 0.5f);
    else if constexpr (kind == LfoShape::sawUp)
        return 2.0f * phi - 1.0f;
    else if constexpr (kind == LfoShape::sawDown)
        return 1.0f - 2.0f * phi;
    else if constexpr (kind == LfoShape::square)
        return phi < 0.5f ? 1.0f : -1.0f;
    else
        return held;
}

template <int kind>
void ModLfo::shapeRun (const float* phases, float* out, int count) noexcept
{
    for (int k = 0; k < count; ++k)
        out[k] = shaped<kind> (phases[k], 0.0f);
}

float ModLfo::shapeAt (float phi) const noexcept
{
    switch (shape)
    {
        case LfoShape::sine:          return shaped<LfoShape::sine> (phi, held);
        case LfoShape::triangle:      return shaped<LfoShape::triangle> (phi, held);
        case LfoShape::sawUp:         return shaped<LfoShape::sawUp> (phi, held);
        case LfoShape::sawDown:       return shaped<LfoShape::sawDown> (phi, held);
        case LfoShape::square:        return shaped<LfoShape::square> (phi, held);
        case LfoShape::sampleAndHold: return shaped<LfoShape::sampleAndHold> (phi, held);
        default:                      return 0.0f;
    }
}

void ModLfo::draw() noexcept
{
    // held takes the next value that voiceRandomDraw produces from the state in random, which
    // seed() sets.
    held = voiceRandomDraw (random);
}
} // namespace t617
