// The analog-style oscillator renders a chunk at once, with its band-limited
// shapes four samples at a time: each lane must give bit for bit what the
// shape gives for one sample, at the edges of the correction included, and a
// chunk must equal the same samples rendered one at a time.
#include "engine/VoiceOscillators.h"

#include "tests/engine/FloatBits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace t617
{
namespace
{
using test::bitsOf;

using voiceosc::AnalogOscillator;

TEST (AnalogOscillator, ShapesGiveTheSameFourSamplesAtATime)
{
    // Phases on and around the corrected regions, including an increment of 0.
    std::vector<float> phases, widths, increments { 0.0f, 1.0e-6f, 0.001f, 0.0123f, 0.2f, 0.45f };
    for (int i = 0; i <= 400; ++i)
        phases.push_back ((float) i / 400.0f);
    for (const float t : { 0.999999f, 1.0e-7f, 0.45f, 0.55f })
        phases.push_back (t);
    for (const float w : { 0.03f, 0.25f, 0.5f, 0.9f, 0.97f })
        widths.push_back (w);

    for (const float dt : increments)
        for (const float pw : widths)
            for (size_t i = 0; i + laneCount <= phases.size(); i += laneCount)
            {
                alignas (16) float t[laneCount], blep[laneCount], pulse[laneCount];
                std::memcpy (t, &phases[i], sizeof t);
                const auto tv = lanes::load<FloatLanes> (t);
                lanes::store (blep, voiceosc::polyBlep (tv, lanes::broadcast<FloatLanes> (dt)));
                lanes::store (pulse, voiceosc::pulseWave (tv, lanes::broadcast<FloatLanes> (pw),
                                                          lanes::broadcast<FloatLanes> (dt)));
                for (int j = 0; j < laneCount; ++j)
                {
                    ASSERT_EQ (bitsOf (blep[j]), bitsOf (voiceosc::polyBlep (t[j], dt))) << t[j] << " " << dt;
                    ASSERT_EQ (bitsOf (pulse[j]), bitsOf (voiceosc::pulseWave (t[j], pw, dt)))
                        << t[j] << " " << pw << " " << dt;
                }
            }
}

TEST (AnalogOscillator, ChunkEqualsSamplesRenderedOneAtATime)
{
    const char* const waves[] = { "saw", "pulse", "triangle", "sine", "saw+pulse" };
    for (int wave = 0; wave <= AnalogOscillator::sawPulse; ++wave)
        for (int subWave = 0; subWave <= AnalogOscillator::sineDown1; ++subWave)
        {
            SCOPED_TRACE (std::string (waves[wave]) + ", sub " + std::to_string (subWave));
            AnalogOscillator::Settings s;
            s.analogOn = true;
            s.subOn = true;
            s.wave = wave;
            s.subWave = subWave;
            s.level = 0.7f;
            s.subLevel = 0.4f;
            s.subFactor = subWave == AnalogOscillator::squareDown2 ? 0.25f : 0.5f;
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
            const int chunks[] = { 32, 7, 1, 32, 13, 4 };
            for (int done = 0, c = 0; done < length; ++c)
            {
                const int n = std::min (chunks[c % 6], length - done);
                chunked.processBlock (freq.data() + done, m.data() + done, env.data() + done, s, a.data() + done, n);
                done += n;
            }
            for (int i = 0; i < length; ++i)
                single.processBlock (&freq[(size_t) i], &m[(size_t) i], &env[(size_t) i], s, &b[(size_t) i], 1);

            for (int i = 0; i < length; ++i)
                ASSERT_EQ (bitsOf (a[(size_t) i]), bitsOf (b[(size_t) i])) << "sample " << i;
            EXPECT_EQ (chunked.analogPhase, single.analogPhase);
            EXPECT_EQ (chunked.subPhase, single.subPhase);
            EXPECT_EQ (chunked.triangleState, single.triangleState);
        }
}
} // namespace
} // namespace t617
