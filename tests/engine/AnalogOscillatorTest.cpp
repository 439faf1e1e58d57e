// The analog-style oscillator renders a chunk at once, with its band-limited
// shapes four samples at a time: each lane must give bit for bit what the
// shape gives for one sample, at the edges of the correction included, and a
// chunk must equal the same samples rendered one at a time, and a plain
// per-sample reference with every lane width the processor has.
#include "engine/VoiceOscillators.h"

#include "tests/engine/FloatBits.h"
#include "tests/engine/ScopedLaneSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace t617
{
namespace
{
using test::bitsOf;

using voiceosc::AnalogOscillator;

// Checks that the lane versions of polyBlep and pulseWave match the scalar versions bit for bit,
// for every combination of increment, pulse width and group of phases.
TEST (AnalogOscillator, ShapesGiveTheSameFourSamplesAtATime)
{
    // Phases on and around the corrected regions, including an increment of 0.
    std::vector<float> phases, widths, increments { 0.0f, 1.0e-6f, 0.001f, 0.0123f, 0.2f, 0.45f };
    for (int i = 0; i <= 400; ++i)
        phases.push_back ((float) i / 400.0f);
    // Phases just below the wrap, just above 0, and either side of the 0.5 edge of a square wave.
    for (const float t : { 0.999999f, 1.0e-7f, 0.45f, 0.55f })
        phases.push_back (t);
    for (const float w : { 0.03f, 0.25f, 0.5f, 0.9f, 0.97f })
        widths.push_back (w);

    for (const float dt : increments)
        for (const float pw : widths)
            for (size_t i = 0; i + laneCount <= phases.size(); i += laneCount)
            {
                // The aligned arrays are what lanes::load and lanes::store read from and write to.
                alignas (16) float t[laneCount], blep[laneCount], pulse[laneCount];
                std::memcpy (t, &phases[i], sizeof t);
                const auto tv = lanes::load<FloatLanes> (t);
                lanes::store (blep, voiceosc::polyBlep (tv, lanes::broadcast<FloatLanes> (dt)));
                lanes::store (pulse, voiceosc::pulseWave (tv, lanes::broadcast<FloatLanes> (pw),
                                                          lanes::broadcast<FloatLanes> (dt)));
                for (int j = 0; j < laneCount; ++j)
                {
                    // Comparing bit patterns rather than float equality also catches a sign flip
                    // on zero.
                    ASSERT_EQ (bitsOf (blep[j]), bitsOf (voiceosc::polyBlep (t[j], dt))) << t[j] << " " << dt;
                    ASSERT_EQ (bitsOf (pulse[j]), bitsOf (voiceosc::pulseWave (t[j], pw, dt)))
                        << t[j] << " " << pw << " " << dt;
                }
            }
}

// The same settings are rendered twice, once in chunks of uneven length and once a sample at a
// time, and the outputs and the final oscillator state must match exactly.
TEST (AnalogOscillator, ChunkEqualsSamplesRenderedOneAtATime)
{
    const char* const waves[] = { "saw", "pulse", "triangle", "sine", "saw+pulse" };
    for (int wave = 0; wave < AnalogWave::count; ++wave)
        for (int subWave = 0; subWave < SubWave::count; ++subWave)
        {
            SCOPED_TRACE (std::string (waves[wave]) + ", sub " + std::to_string (subWave));
            AnalogOscillator::Settings s;
            s.analogOn = true;
            s.subOn = true;
            s.wave = wave;
            s.subWave = subWave;
            s.level = 0.7f;
            s.subLevel = 0.4f;
            s.subFactor = subWave == SubWave::squareDown2 ? 0.25f : 0.5f;
            s.pulseWidth = 0.3f;
            s.pwm = 0.5f;
            s.invSampleRate = 1.0f / 48000.0f;

            constexpr int length = 32 * 40;
            std::vector<float> freq (length), m (length), env (length);
            for (int i = 0; i < length; ++i)
            {
                freq[(size_t) i] = 30.0f + 9000.0f * (float) (i % 97) / 97.0f; // sweeps, up to the increment limit
                m[(size_t) i] = (float) ((i % 61) - 30) / 30.0f;
                env[(size_t) i] = (float) (i % 43) / 43.0f;
            }

            AnalogOscillator chunked, single;
            chunked.analogPhase = single.analogPhase = 0.37f;
            std::vector<float> a ((size_t) length), b ((size_t) length);
            // The six sizes add up to 89, so chunk boundaries fall at different phases on each
            // pass through the 1280 samples.
            const int chunks[] = { 32, 7, 1, 32, 13, 4 };
            for (int done = 0, c = 0; done < length; ++c)
            {
                // Shortens the final chunk so it ends exactly at length.
                const int n = std::min (chunks[c % 6], length - done);
                chunked.processBlock (freq.data() + done, m.data() + done, env.data() + done, s, a.data() + done, n);
                done += n;
            }
            for (int i = 0; i < length; ++i)
                single.processBlock (&freq[(size_t) i], &m[(size_t) i], &env[(size_t) i], s, &b[(size_t) i], 1);

            for (int i = 0; i < length; ++i)
                ASSERT_EQ (bitsOf (a[(size_t) i]), bitsOf (b[(size_t) i])) << "sample " << i;
            // Phases and the triangle state are carried from one chunk to the next, so they must
            // also end equal.
            EXPECT_EQ (chunked.analogPhase, single.analogPhase);
            EXPECT_EQ (chunked.subPhase, single.subPhase);
            EXPECT_EQ (chunked.triangleState, single.triangleState);
        }
}

// One sample the plain way: read the phases, then advance them; the scalar
// shapes and the scalar sine.
float referenceSample (AnalogOscillator& o, float freq, float m, float env, const AnalogOscillator::Settings& s)
{
    // Clamping the increment at 0.45 means that with a ratio of 1 at 48 kHz, any pitch above 0.45
    // × 48000 = 21600 Hz renders as 21600 Hz.
    float dt = freq * s.ratio * s.invSampleRate;
    dt = dt < 0.45f ? dt : 0.45f;
    const float dt2 = dt * s.subFactor;
    // The sample uses the phases as they were before advancing them.
    const float p = o.analogPhase, q = o.subPhase;
    o.analogPhase = AnalogOscillator::advancedPhase (p, dt);
    if (s.subOn)
        o.subPhase = AnalogOscillator::advancedPhase (q, dt2);

    const float pw = AnalogOscillator::pulseWidth (m, env, s);
    const float saw = 1.0f - 2.0f * p + voiceosc::polyBlep (p, dt);
    float mix = 0.0f;
    if (s.analogOn)
    {
        float a = 0.0f;
        switch (s.wave)
        {
            case AnalogWave::saw: a = saw; break;
            case AnalogWave::pulse: a = voiceosc::pulseWave (p, pw, dt); break;
            case AnalogWave::triangle:
                // The triangle integrates a square wave scaled by 4·dt. The 0.9995 factor leaks
                // the state each sample, which keeps it from drifting away.
                o.triangleState = (4.0f * dt * voiceosc::pulseWave (p, 0.5f, dt) + o.triangleState) * 0.9995f;
                a = o.triangleState;
                break;
            case AnalogWave::sine: a = exactmath::sin (6.2831855f * p); break;
            // Any other wave value, the saw+pulse wave, mixes the two at 0.65 each.
            default: a = 0.65f * (voiceosc::pulseWave (p, pw, dt) + saw); break;
        }
        mix += a * s.level;
    }
    if (s.subOn)
    {
        // The sub uses the sine for sineDown1 and otherwise a square at the sub's own increment
        // dt2.
        const float sub = s.subWave == SubWave::sineDown1 ? exactmath::sin (6.2831855f * q)
                                                          : voiceosc::pulseWave (q, 0.5f, dt2);
        mix += sub * s.subLevel;
    }
    return mix;
}

using ChunkRender = void (*) (AnalogOscillator&, const float*, const float*, const float*,
                              const AnalogOscillator::Settings&, float*, int);

void renderFour (AnalogOscillator& o, const float* freq, const float* m, const float* env,
                 const AnalogOscillator::Settings& s, float* out, int n)
{
    o.processBlock<FloatLanes> (freq, m, env, s, out, n);
}

__attribute__ ((target ("avx2"))) void renderEight (AnalogOscillator& o, const float* freq, const float* m,
                                                    const float* env, const AnalogOscillator::Settings& s,
                                                    float* out, int n)
{
    o.processBlock<FloatLanes8> (freq, m, env, s, out, n);
}

// Every wave and sub wave, on or off, in chunks of every length from 1 to 32,
// from phases just below the wrap, at pitches up to the increment limit; four
// and eight lanes, under every lane set the array sine may use.
TEST (AnalogOscillator, ChunksEqualAPerSampleReference)
{
    // The sums 1+…+32 = 528, doubled to 1056, so the chunk sizes 1 to 32 cycle twice and end
    // exactly at length.
    constexpr int length = 32 * 33 / 2 * 2; // the lengths 1..32, twice
    std::vector<float> freq (length), m (length), env (length);
    for (int i = 0; i < length; ++i)
    {
        // An exponential sweep from 20 Hz up to about 148 Hz, with 21000 Hz added on every fifth
        // sample so that the increment jumps close to its clamp.
        freq[(size_t) i] = 20.0f * std::pow (1.0019f, (float) ((i * 7) % length)) + (i % 5 == 0 ? 21000.0f : 0.0f);
        m[(size_t) i] = (float) ((i % 29) - 14) / 14.0f;
        env[(size_t) i] = (float) (i % 31) / 31.0f;
    }

    std::vector<std::pair<const char*, ChunkRender>> widths { { "four", renderFour } };
    if (lanes::wideLanesAvailable())
        widths.push_back ({ "eight", renderEight });

    for (const auto set : test::availableLaneSets())
        for (const auto& [widthName, render] : widths)
            for (int wave = 0; wave < AnalogWave::count; ++wave)
                for (int subWave = -1; subWave < SubWave::count; ++subWave)
                    for (const bool analogOn : { true, false })
                    {
                        // With both the analog and sub oscillators off the output is silent, so
                        // the case is skipped.
                        if (! analogOn && subWave < 0)
                            continue;
                        // The lane set is limited for the rest of this iteration only.
                        const test::ScopedLaneSet limit (set);
                        SCOPED_TRACE (std::string (widthName) + " lanes, set " + std::to_string ((int) set) + ", wave "
                                      + std::to_string (wave) + (analogOn ? "" : " off") + ", sub "
                                      + std::to_string (subWave));
                        AnalogOscillator::Settings s;
                        s.analogOn = analogOn;
                        s.subOn = subWave >= 0;
                        s.wave = wave;
                        s.subWave = subWave < 0 ? 0 : subWave;
                        s.level = 0.7f;
                        s.subLevel = 0.4f;
                        s.subFactor = subWave == SubWave::squareDown2 ? 0.25f : 0.5f;
                        s.pulseWidth = 0.3f;
                        s.pwm = 0.5f;
                        s.pwmFromEnv = wave == AnalogWave::sawPulse;
                        s.invSampleRate = 1.0f / 48000.0f;

                        AnalogOscillator chunked, reference;
                        // 0.99999994f is the largest float below 1, so the main phase wraps on the
                        // first sample.
                        chunked.analogPhase = reference.analogPhase = 0.99999994f;
                        chunked.subPhase = reference.subPhase = 0.9999f;
                        std::vector<float> a ((size_t) length);
                        // n runs 1, 2, …, 32 and then back to 1.
                        for (int done = 0, n = 1; done < length; n = n % 32 + 1)
                        {
                            render (chunked, &freq[(size_t) done], &m[(size_t) done], &env[(size_t) done], s,
                                    &a[(size_t) done], n);
                            done += n;
                        }
                        for (int i = 0; i < length; ++i)
                        {
                            const float expected = referenceSample (reference, freq[(size_t) i], m[(size_t) i],
                                                                    env[(size_t) i], s);
                            ASSERT_EQ (bitsOf (a[(size_t) i]), bitsOf (expected)) << "sample " << i;
                        }
                        // Comparing bits makes the end state exactly equal, not just equal within
                        // rounding.
                        EXPECT_EQ (bitsOf (chunked.analogPhase), bitsOf (reference.analogPhase));
                        EXPECT_EQ (bitsOf (chunked.subPhase), bitsOf (reference.subPhase));
                        EXPECT_EQ (bitsOf (chunked.triangleState), bitsOf (reference.triangleState));
                    }
}
} // namespace
} // namespace t617
