// The delay and the chorus "III" work in runs (the delay reads its taps
// first, the chorus writes its lines first, four taps at a time); their output
// must be that of the plain loop that does one sample after another, to the
// bit: with and without ping-pong, delay times shorter than a run (down to a
// few samples at a low rate) and gliding between blocks, strong feedback and
// damping, every chorus depth, in blocks of many sizes.
#include "engine/Chorus.h"
#include "engine/ExactMath.h"
#include "engine/StereoDelay.h"
#include "tests/engine/FloatBits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace t617
{
namespace
{
using test::bitsOf;

// The same stereo noise twice: [0] for the effect, [1] for the plain loop;
// silent after `loud` samples.
struct TwinSignals
{
    std::vector<float> left[2], right[2];

    TwinSignals (int length, int loud, unsigned seed)
    {
        std::mt19937 rng (seed);
        std::uniform_real_distribution<float> sample (-1.0f, 1.0f);
        for (auto* v : { &left[0], &left[1], &right[0], &right[1] })
            v->resize ((size_t) length);
        for (size_t i = 0; i < (size_t) length; ++i)
        {
            const float level = i < (size_t) loud ? 1.0f : 0.0f;
            left[0][i] = left[1][i] = level * sample (rng);
            right[0][i] = right[1][i] = level * sample (rng);
        }
    }

    void expectSame() const
    {
        for (size_t i = 0; i < left[0].size(); ++i)
        {
            ASSERT_EQ (bitsOf (left[0][i]), bitsOf (left[1][i])) << "left, sample " << i;
            ASSERT_EQ (bitsOf (right[0][i]), bitsOf (right[1][i])) << "right, sample " << i;
        }
    }
};

// The delay one sample after another, the plain way.
struct PlainDelay
{
    DelayBuffer lineL, lineR;
    float sampleRate = 0.0f, smoothed = -1.0f, dampL = 0.0f, dampR = 0.0f;

    explicit PlainDelay (double rate) : sampleRate ((float) rate)
    {
        lineL.prepare ((int) (2.6 * rate) + 3);
        lineR.prepare ((int) (2.6 * rate) + 3);
    }

    static float saturate (float x) { return x / (1.0f + 0.25f * std::abs (x)); }
    static float dropTiny (float x) { return std::abs (x) < 1.0e-15f ? 0.0f : x; }

    void process (float* left, float* right, int n, float mix, float seconds, float fb, float damping, bool pingPong)
    {
        const float target = std::clamp (seconds, StereoDelay::minSeconds, StereoDelay::maxSeconds) * sampleRate;
        if (smoothed < 0.0f)
            smoothed = target;
        const float coef = 1.0f - 0.85f * damping;
        float delay = smoothed, dl = dampL, dr = dampR;
        for (int i = 0; i < n; ++i)
        {
            delay += 0.0008f * (target - delay);
            const float position = (float) lineL.writeIndex - delay;
            dl += coef * (lineL.read (position) - dl);
            dr += coef * (lineR.read (position) - dr);
            const float inL = dropTiny (saturate (pingPong ? (left[i] + right[i]) * 0.5f + fb * dr : left[i] + fb * dl));
            const float inR = dropTiny (saturate (pingPong ? fb * dl : right[i] + fb * dr));
            lineL.push (inL);
            lineR.push (inR);
            left[i] += mix * dl;
            right[i] += mix * dr;
        }
        smoothed = delay;
        dampL = dropTiny (dl);
        dampR = dropTiny (dr);
    }
};

struct Case
{
    double rate;
    float seconds[2]; // taken in turn every few blocks
    bool pingPong;
    float feedback, damping;
    int block;
};

TEST (StereoDelay, RunsGiveThePlainLoopsOutputToTheBit)
{
    const Case cases[] = {
        { 48000.0, { 0.375f, 0.375f }, true, 0.6f, 0.3f, 512 },
        { 48000.0, { 0.005f, 0.9f }, false, 0.95f, 0.0f, 300 },
        { 44100.0, { 0.001f, 0.02f }, true, 0.9f, 1.0f, 1 },
        { 8000.0, { 0.005f, 0.006f }, false, 0.8f, 0.5f, 4096 }, // 40 samples: runs shorter than a block
        { 1000.0, { 0.005f, 2.5f }, true, 0.95f, 0.2f, 77 },     // a few samples
        { 96000.0, { 2.5f, 0.1f }, false, 1.0e6f, 0.0f, 1024 },  // hard saturation
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE ("rate " + std::to_string (c.rate) + ", block " + std::to_string (c.block));
        StereoDelay delay;
        delay.prepare (c.rate);
        PlainDelay plain (c.rate);
        const int length = std::max (20000, (int) (3.0 * c.rate));
        TwinSignals s (length, length / 3, 23);
        auto& left = s.left;
        auto& right = s.right;

        for (int at = 0, b = 0; at < length; ++b)
        {
            const int n = std::min (c.block, length - at);
            const float seconds = c.seconds[(b / 7) % 2];
            delay.process (left[0].data() + at, right[0].data() + at, n, 0.4f, seconds, c.feedback, c.damping, c.pingPong);
            plain.process (left[1].data() + at, right[1].data() + at, n, 0.4f, seconds, c.feedback, c.damping, c.pingPong);
            at += n;
        }

        s.expectSame();
        EXPECT_EQ (delay.delaySamples(), plain.smoothed);
    }
}

// The chorus "III" one sample after another.
struct PlainChorus
{
    DelayBuffer lineL, lineR;
    float sampleRate, phase = 0.0f;

    explicit PlainChorus (double rate) : sampleRate ((float) rate)
    {
        lineL.prepare ((int) (0.05 * rate) + 3);
        lineR.prepare ((int) (0.05 * rate) + 3);
    }

    void process (float* left, float* right, int n, float mix, float rate, float depth)
    {
        const float increment = rate / sampleRate, base = 0.0065f * sampleRate;
        const float sweep = (0.0045f * depth + 0.0005f) * sampleRate;
        const float dry = 1.0f - 0.45f * mix, wet = 0.8f * mix;
        for (int i = 0; i < n; ++i)
        {
            const float q = 0.5f * exactmath::sin (6.2831855f * phase);
            phase += increment;
            if (phase >= 1.0f)
                phase -= 1.0f;
            lineL.push (left[i]);
            lineR.push (right[i]);
            left[i] = dry * left[i] + wet * lineL.read ((float) lineL.writeIndex - (base + sweep * (q + 0.5f)));
            right[i] = dry * right[i] + wet * lineR.read ((float) lineR.writeIndex - (base + sweep * (0.5f - q)));
        }
    }
};

TEST (Chorus, ModeIIIGivesThePlainLoopsOutputToTheBit)
{
    struct ChorusCase
    {
        double rate;
        float lfoRate, depth;
        int block;
    };
    const ChorusCase cases[] = {
        { 48000.0, 0.7f, 0.6f, 512 }, { 44100.0, 5.0f, 1.0f, 1 },  { 96000.0, 0.05f, 0.0f, 333 },
        { 8000.0, 3.0f, 1.0f, 4096 }, { 400.0, 20.0f, 1.0f, 64 }, { 100.0, 1.0f, 0.5f, 7 }, // taps shorter than a run
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE ("rate " + std::to_string (c.rate) + ", block " + std::to_string (c.block));
        Chorus chorus;
        chorus.prepare (c.rate);
        PlainChorus plain (c.rate);
        const int length = std::max (5000, (int) (2.0 * c.rate));
        TwinSignals s (length, length, 29);
        auto& left = s.left;
        auto& right = s.right;
        for (int at = 0; at < length;)
        {
            const int n = std::min (c.block, length - at);
            chorus.process (left[0].data() + at, right[0].data() + at, n, 0.5f, c.lfoRate, c.depth, 2);
            plain.process (left[1].data() + at, right[1].data() + at, n, 0.5f, c.lfoRate, c.depth);
            at += n;
        }
        s.expectSame();
    }
}
} // namespace
} // namespace t617
