// The master effects chain, measured from its output: limiter bound, gain ramp,
// echo times and sides, chorus noise floor, the bass boost's mono low band, the
// mono fold, determinism, bypass, hostile settings, use before prepare, and the
// rest after tails have run out.
#include "engine/ExactMath.h"
#include "engine/MasterChain.h"
#include "tests/engine/ScopedLaneSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace
{
using t617::MasterChain;
using t617::MasterChainSettings;
using Signal = std::vector<float>;

constexpr double pi = 3.14159265358979323846;

// Two separate channel buffers. `render` takes a `Stereo` by value and processes the copy in
// place, so a test's input stays unchanged and can be rendered again through another chain.
struct Stereo
{
    Signal left, right;
};

// Every generator starts from this, so both channels always have the same length, which `render`
// relies on when it takes the block count from the left channel alone.
Stereo silence (size_t length) { return { Signal (length, 0.0f), Signal (length, 0.0f) }; }

// The phase is formed in double from the sample index rather than accumulated, so long tones do
// not drift. With `amplitudeR` at 0 the tone is left-only, as the bass boost tests need. Example:
// 30 Hz at 48 kHz repeats every 1600 samples.
Stereo sine (size_t length, double frequency, double sampleRate, float amplitudeL, float amplitudeR)
{
    Stereo s = silence (length);
    for (size_t i = 0; i < length; ++i)
    {
        const auto x = (float) std::sin (2.0 * pi * frequency * (double) i / sampleRate);
        s.left[i] = amplitudeL * x;
        s.right[i] = amplitudeR * x;
    }
    return s;
}

// A fixed seed makes the noise repeat exactly from run to run, which the bit-for-bit comparisons
// between chains depend on. Left and right draw in turn from one generator, so the two channels
// differ.
Stereo noise (size_t length, float amplitude, unsigned seed)
{
    std::mt19937 random (seed);
    std::uniform_real_distribution<float> dist (-amplitude, amplitude);
    Stereo s = silence (length);
    for (size_t i = 0; i < length; ++i)
    {
        s.left[i] = dist (random);
        s.right[i] = dist (random);
    }
    return s;
}

// Runs the signal through the chain in blocks and returns the result. With one
// channel the result's left is the output and its right the scratch channel.
Stereo render (MasterChain& chain, Stereo signal, const MasterChainSettings& settings,
               float bassBoost = 0.0f, bool hybrid = false, int blockSize = 512, int channels = 2)
{
    // The left channel's size sets the length; the right must be at least as long.
    const auto length = (int) signal.left.size();
    // The last block takes what is left. For example, 1000 samples in blocks of 512 become one
    // block of 512 and one of 488.
    for (int start = 0; start < length; start += blockSize)
    {
        const int n = std::min (blockSize, length - start);
        chain.process (signal.left.data() + start, signal.right.data() + start, n, channels, settings, bassBoost, hybrid);
    }
    return signal;
}

// Effects off at unity gain, with the first gain ramp finished.
MasterChainSettings dryUnity()
{
    // The default-constructed settings keep their other fields, but with every mix at 0 those
    // effects stay out of the signal.
    MasterChainSettings s;
    s.chorusMix = 0.0f;
    s.delayMix = 0.0f;
    s.reverbMix = 0.0f;
    s.masterGain = 1.0f;
    return s;
}

void settle (MasterChain& chain, double sampleRate)
{
    // 50 ms of silence is longer than the 30 ms fade-in tested below (2400 samples against 1440 at
    // 48 kHz), so after this call the gain stands at 1 and the next input is heard at full level.
    render (chain, silence ((size_t) (0.05 * sampleRate)), dryUnity());
}

MasterChainSettings everythingOn (int chorusMode)
{
    // Every effect is mixed in with mid-range values and ping-pong is on. The gain of 0.9 still
    // lets loud input reach the limiter. `chorusMode` picks the chorus variant a test wants.
    MasterChainSettings s;
    s.chorusMix = 0.7f;
    s.chorusRate = 1.3f;
    s.chorusDepth = 0.8f;
    s.chorusMode = chorusMode;
    s.delayMix = 0.5f;
    s.delaySeconds = 0.123f;
    s.delayFeedback = 0.7f;
    s.delayDamping = 0.4f;
    s.pingPong = true;
    s.reverbMix = 0.6f;
    s.reverbSize = 0.8f;
    s.reverbDamping = 0.3f;
    s.masterGain = 0.9f;
    return s;
}

// Sums in double so rounding stays small over tens of thousands of samples. The range is [from,
// to) and must not be empty, or the division is by zero.
float rms (const Signal& s, size_t from, size_t to)
{
    double sum = 0.0;
    for (size_t i = from; i < to; ++i)
        sum += (double) s[i] * s[i];
    return (float) std::sqrt (sum / (double) (to - from));
}

// Largest magnitude in [from, to). An empty range gives 0.
float peak (const Signal& s, size_t from, size_t to)
{
    float m = 0.0f;
    for (size_t i = from; i < to; ++i)
        m = std::max (m, std::abs (s[i]));
    return m;
}

// Zero counts as normal. Subnormals (nonzero but below FLT_MIN), NaN and infinities all fail.
bool isFiniteAndNormal (float x) { return std::isfinite (x) && (x == 0.0f || std::abs (x) >= FLT_MIN); }

//==============================================================================
TEST (MasterChainLimiter, LoudInputNeverExceedsOne)
{
    // Inputs run from unity up to 1e5 at gains up to 2, with the bass boost, the hybrid clip and
    // every chorus mode, so each route into the limiter is driven hard.
    struct Case { float amplitude; float bassBoost; bool hybrid; float gain; int chorusMode; };
    const Case cases[] = {
        { 1.0f, 0.0f, false, 1.0f, 2 },  { 10.0f, 0.0f, false, 1.0f, 2 }, { 1.0e5f, 0.0f, false, 2.0f, 2 },
        { 10.0f, 1.0f, false, 2.0f, 0 }, { 1.0e5f, 1.0f, true, 2.0f, 1 }, { 1.0e3f, 0.5f, false, 2.0f, 2 },
        { 4.0f, 0.3f, true, 1.0f, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << "amplitude " << c.amplitude << " boost " << c.bassBoost << " hybrid " << c.hybrid);
        MasterChain chain;
        chain.prepare (48000.0, 512);
        auto settings = everythingOn (c.chorusMode);
        settings.masterGain = c.gain;

        Stereo in = noise (48000, 1.0f, 7);
        for (size_t i = 0; i < in.left.size(); ++i)
        {
            // Left mixes the noise with a slow sine (0.01 rad per sample, about 76 Hz at 48 kHz),
            // so the limiter also sees sustained peaks and not only noise. Right stays scaled
            // noise.
            in.left[i] = c.amplitude * (0.5f * in.left[i] + 0.5f * (float) std::sin (0.01 * (double) i));
            in.right[i] *= c.amplitude;
        }
        const auto out = render (chain, in, settings, c.bassBoost, c.hybrid);

        EXPECT_LE (peak (out.left, 0, out.left.size()), 1.0f);
        EXPECT_LE (peak (out.right, 0, out.right.size()), 1.0f);
        EXPECT_GT (peak (out.left, 24000, out.left.size()), 0.9f); // it is in fact driven into the curve
    }
}

TEST (MasterChainLimiter, CurvePassesQuietSamplesAndBendsLoudOnesMonotonically)
{
    // Gain 1, everything off: threshold 0.7. A sweep over both signs.
    MasterChain chain;
    chain.prepare (48000.0, 4096);
    settle (chain, 48000.0);

    // 4001 samples put index 2000 exactly at t = 0, so the sweep is symmetric about zero.
    Stereo in = silence (4001);
    for (int i = 0; i <= 4000; ++i)
    {
        const double t = (i - 2000) / 2000.0;                   // -1..1
        // Maps t to ±(10^(5|t|) - 1) x 0.01. This is 0 at the centre and about ±1000 at the ends;
        // for example, t = 0.5 gives (316.2 - 1) x 0.01 ≈ 3.15. Since the mapping rises with t, a
        // monotonic curve must give a non-decreasing output.
        in.left[(size_t) i] = (float) (std::copysign (std::pow (10.0, 5.0 * std::abs (t)) - 1.0, t) * 0.01);
        in.right[(size_t) i] = (float) t * 0.7f;                 // never above the threshold
    }
    // The whole sweep fits in one 4096-sample block, so the curve is checked within a single call.
    const auto out = render (chain, in, dryUnity(), 0.0f, false, 4096);

    for (size_t i = 0; i < in.left.size(); ++i)
    {
        SCOPED_TRACE (i);
        // Right stays at or below 0.7, so it must pass bit-exact, and the limiter must not touch
        // one channel because of the other.
        EXPECT_EQ (out.right[i], in.right[i]);
        const float x = in.left[i];
        if (std::abs (x) <= 0.7f)
        {
            EXPECT_EQ (out.left[i], x);
        }
        EXPECT_LE (std::abs (out.left[i]), 1.0f);
        // The sign must survive for every input, including those bent hardest.
        EXPECT_EQ (std::signbit (out.left[i]), std::signbit (x));
        if (i > 0)
        {
            EXPECT_GE (out.left[i], out.left[i - 1]);
        }
    }
    EXPECT_GT (out.left.back(), 0.999f);   // 1e3 at the end approaches 1
    // Continuous at the threshold: just above 0.7 the output is just above 0.7.
    Stereo edge = silence (2);
    edge.left = { 0.7001f, 0.71f };
    const auto bent = render (chain, edge, dryUnity());
    EXPECT_NEAR (bent.left[0], 0.7001f, 1.0e-6f);
    EXPECT_NEAR (bent.left[1], 0.71f, 2.0e-4f);
}

TEST (MasterChainLimiter, FlushesSubnormalsWhereverTheyFallInABlock)
{
    // Quiet blocks run four samples at a time: a subnormal at any place of a
    // group leaves as +0, and its neighbours pass unchanged.
    MasterChain chain;
    // A 64-sample block size is announced while 9-sample blocks are fed; the group handling must
    // cope with the leftover sample.
    chain.prepare (48000.0, 64);
    settle (chain, 48000.0);
    // Two subnormals of opposite sign, and half of FLT_MIN, which is also below the normal range.
    for (const float tiny : { 1.0e-40f, -1.0e-39f, FLT_MIN * 0.5f })
        for (int at = 0; at < 9; ++at)
        {
            SCOPED_TRACE (std::to_string (tiny) + " at " + std::to_string (at));
            Stereo in = silence (9);
            std::fill (in.left.begin(), in.left.end(), 0.25f);
            std::fill (in.right.begin(), in.right.end(), -0.5f);
            in.left[(size_t) at] = tiny;
            // The right channel's tiny value is mirrored to position 8 - at, so in the same run
            // the two channels hold it at different places in their groups of four. Nine samples
            // cover two full groups and one leftover.
            in.right[(size_t) (8 - at)] = tiny;
            const auto out = render (chain, in, dryUnity());
            for (size_t i = 0; i < 9; ++i)
            {
                // EXPECT_EQ would also accept -0, so the next check separately requires the
                // flushed value on the left to be +0.
                EXPECT_EQ (out.left[i], i == (size_t) at ? 0.0f : 0.25f);
                EXPECT_FALSE (std::signbit (out.left[i]));
                EXPECT_EQ (out.right[i], i == (size_t) (8 - at) ? 0.0f : -0.5f);
            }
        }
}

TEST (MasterChainLimiter, HybridClipsAtFourBeforeTheGain)
{
    // Input 10 at gain 0.1: the "Hybrid" clip leaves 4 x 0.1 = 0.4, below the
    // limiter; without it 1.0 reaches the limiter's curve.
    struct Case { bool hybrid; float expectLow; float expectHigh; };
    // Hybrid gives exactly 0.4. Without it the input becomes 1.0 after the gain, and the curve
    // bends that into the 0.92 to 0.93 band.
    const Case cases[] = { { true, 0.4f, 0.4f }, { false, 0.92f, 0.93f } };

    for (const auto& c : cases)
    {
        MasterChain chain;
        chain.prepare (44100.0, 512);
        auto settings = dryUnity();
        settings.masterGain = 0.1f;
        // 100 ms of silence at gain 0.1 finishes the fade-in ramp, so the loud block meets a
        // settled gain of 0.1.
        render (chain, silence (4410), settings);

        Stereo in = silence (64);
        std::fill (in.left.begin(), in.left.end(), 10.0f);
        std::fill (in.right.begin(), in.right.end(), -10.0f);
        const auto out = render (chain, in, settings, 0.0f, c.hybrid);
        EXPECT_GE (out.left[10], c.expectLow) << c.hybrid;
        EXPECT_LE (out.left[10], c.expectHigh) << c.hybrid;
        // Opposite inputs must give exactly opposite outputs, so the clip and the curve are odd
        // functions.
        EXPECT_EQ (out.right[10], -out.left[10]);
    }
}

//==============================================================================
TEST (MasterChainGain, FirstBlockFadesInOverThirtyMilliseconds)
{
    for (double sampleRate : { 44100.0, 48000.0, 96000.0 })
    {
        SCOPED_TRACE (sampleRate);
        // The ramp length at each rate: 1323 at 44.1 kHz, 1440 at 48 kHz and 2880 at 96 kHz.
        const int rampLength = (int) std::floor (0.03 * sampleRate); // 1323 at 44.1 kHz
        MasterChain chain;
        chain.prepare (sampleRate, 64);

        Stereo in = silence ((size_t) rampLength + 200);
        std::fill (in.left.begin(), in.left.end(), 0.25f);
        std::fill (in.right.begin(), in.right.end(), 0.25f);
        // In 64-sample blocks the ramp spans many calls (about 21 at 44.1 kHz), so its position
        // has to carry over between blocks.
        const auto out = render (chain, in, dryUnity(), 0.0f, false, 64);

        EXPECT_GT (out.left[0], 0.0f);
        EXPECT_LT (out.left[0], 0.001f);
        // Halfway through a linear ramp the gain is 0.5, and 0.5 x 0.25 = 0.125.
        EXPECT_NEAR (out.left[(size_t) rampLength / 2], 0.125f, 0.001f); // linear
        EXPECT_LT (out.left[(size_t) rampLength - 2], 0.25f);
        // The last ramp sample reaches the target exactly, not merely close to it.
        EXPECT_EQ (out.left[(size_t) rampLength - 1], 0.25f);
        for (int i = 1; i < rampLength; ++i)
            ASSERT_GT (out.left[(size_t) i], out.left[(size_t) i - 1]) << i;

        // Master at silence: the same ramp down, to exact zero.
        auto mute = dryUnity();
        mute.masterGain = 0.0f;
        // Same chain, gain now 0: it must ramp down over the same length and then hold exact
        // zeros.
        const auto down = render (chain, in, mute, 0.0f, false, 64);
        EXPECT_GT (down.left[(size_t) rampLength - 2], 0.0f);
        EXPECT_EQ (down.left[(size_t) rampLength - 1], 0.0f);
        EXPECT_EQ (peak (down.left, (size_t) rampLength - 1, down.left.size()), 0.0f);
    }
}

TEST (MasterChainGain, LaterPrepareDoesNotFadeInAgain)
{
    MasterChain chain;
    chain.prepare (44100.0, 512);
    settle (chain, 44100.0);
    // A second prepare at a different rate; the first sample of the next block must already pass
    // at full level.
    chain.prepare (48000.0, 512);

    Stereo in = silence (8);
    std::fill (in.left.begin(), in.left.end(), 0.5f);
    const auto out = render (chain, in, dryUnity());
    EXPECT_EQ (out.left[0], 0.5f);
}

//==============================================================================
// An impulse after a settled silence; returns the sample index of the largest
// echo after the dry impulse.
struct EchoRun
{
    Stereo out;
    size_t echoIndex;
};

// Delay fully mixed in, the other effects off and damping at 0, so the echo level depends only on
// the delay line and its saturation.
EchoRun measureEcho (float seconds, double sampleRate, float inL, float inR, bool pingPong, float feedback, size_t length)
{
    MasterChain chain;
    chain.prepare (sampleRate, 512);
    auto settings = dryUnity();
    settings.delayMix = 1.0f;
    settings.delaySeconds = seconds;
    settings.delayFeedback = feedback;
    settings.delayDamping = 0.0f;
    settings.pingPong = pingPong;
    // Settles with the same settings, so the gain ramp is done before the impulse.
    render (chain, silence ((size_t) (0.05 * sampleRate)), settings);

    Stereo in = silence (length);
    in.left[0] = inL;
    in.right[0] = inR;
    EchoRun run { render (chain, in, settings), 0 };

    float best = 0.0f;
    // The search starts at 1 to skip the dry impulse at sample 0. With a strict comparison the
    // first of equal peaks wins, and `echoIndex` stays 0 if no later sample is nonzero.
    for (size_t i = 1; i < length; ++i)
    {
        const float m = std::max (std::abs (run.out.left[i]), std::abs (run.out.right[i]));
        if (m > best)
        {
            best = m;
            run.echoIndex = i;
        }
    }
    return run;
}

TEST (MasterChainDelay, EchoTimeFollowsTheSettingWithinItsClamp)
{
    constexpr double fs = 48000.0;
    struct Case { const char* name; float seconds; double expected; };
    // A dotted eighth at 120 bpm is 0.75 x 0.5 s = 0.375 s. Four bars at 40 bpm is 16 x 1.5 s = 24
    // s, clamped to the 2.5 s top. Values under the floor, negative values and NaN all fall to the
    // 5 ms floor.
    const Case cases[] = {
        { "1/8. at 120 bpm", (float) (60.0 * 0.75 / 120.0), 0.375 },
        { "10 ms", 0.01f, 0.01 },
        { "2.5 s", 2.5f, 2.5 },
        { "3 s clamps", 3.0f, 2.5 },
        { "4 bars at 40 bpm clamps", (float) (60.0 * 16.0 / 40.0), 2.5 },
        { "1 ms clamps", 0.001f, 0.005 },
        { "negative clamps", -1.0f, 0.005 },
        { "NaN clamps", std::numeric_limits<float>::quiet_NaN(), 0.005 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // With feedback 0 only one echo exists. A length of 2.6 s covers the longest clamped time.
        const auto run = measureEcho (c.seconds, fs, 0.5f, 0.5f, false, 0.0f, (size_t) (2.6 * fs));
        // Within one sample of the exact time; for example, 0.375 s at 48 kHz is sample 18000.
        EXPECT_NEAR ((double) run.echoIndex, c.expected * fs, 1.0);
        // The tap carries the saturated write: 0.5 / (1 + 0.125).
        EXPECT_NEAR (run.out.left[run.echoIndex], 0.5f / 1.125f, 0.01f);
    }
}

TEST (MasterChainDelay, EchoesKeepOrAlternateTheirSide)
{
    constexpr double fs = 48000.0;
    // 0.25 s at 48 kHz.
    constexpr size_t period = 12000; // 0.25 s
    struct Case { const char* name; float inL, inR; bool pingPong; const char* sides; };
    const Case cases[] = {
        { "ping-pong, left input", 0.5f, 0.0f, true, "LRL" },
        { "ping-pong, right input", 0.0f, 0.5f, true, "LRL" },
        { "ping-pong, centre input", 0.5f, 0.5f, true, "LRL" },
        { "stereo, left input", 0.5f, 0.0f, false, "LLL" },
        { "stereo, right input", 0.0f, 0.5f, false, "RRR" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Feedback of 0.8 keeps three echoes audible inside three periods plus 100 samples.
        const auto run = measureEcho (0.25f, fs, c.inL, c.inR, c.pingPong, 0.8f, 3 * period + 100);
        for (size_t k = 1; k <= 3; ++k)
        {
            SCOPED_TRACE (k);
            const size_t at = k * period;
            // A five-sample window around each expected echo allows for interpolated read
            // positions that spread the echo.
            const float l = peak (run.out.left, at - 2, at + 3);
            const float r = peak (run.out.right, at - 2, at + 3);
            const bool onLeft = c.sides[k - 1] == 'L';
            // Even a right-only input is expected to echo first on the left in ping-pong.
            EXPECT_GT (onLeft ? l : r, 0.05f);
            // The side not expected must be exactly silent, not merely quiet.
            EXPECT_EQ (onLeft ? r : l, 0.0f);
        }
    }
}

TEST (MasterChainDelay, TimeGlidesWhileRunningAndJumpsWhileBypassed)
{
    // 63 % of a jump in 1250 samples when running; all of it at once when not.
    struct Case { float mix; double expectedFraction; double tolerance; };
    // Running: 1250 samples at a per-sample step of 0.0008 gives (1 - 0.0008)^1250 ≈ e^-1 left
    // over, so 1 - e^-1 ≈ 0.632 is covered. Bypassed (mix 0): the full jump, with no tolerance.
    const Case cases[] = { { 0.5f, 1.0 - std::exp (-1.0), 0.005 }, { 0.0f, 1.0, 0.0 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.mix);
        MasterChain chain;
        // A block size of 1250 makes each render below a single call.
        chain.prepare (48000.0, 1250);
        auto settings = dryUnity();
        settings.delayMix = c.mix;
        settings.delaySeconds = 0.1f;
        render (chain, silence (1250), settings, 0.0f, false, 1250);
        // 0.1 s at 48 kHz.
        ASSERT_FLOAT_EQ (chain.delaySamples(), 4800.0f);

        settings.delaySeconds = 0.2f;
        render (chain, silence (1250), settings, 0.0f, false, 1250);
        // The jump is from 4800 to 9600 samples; the fraction covered is (current - 4800) / 4800.
        EXPECT_NEAR ((chain.delaySamples() - 4800.0) / 4800.0, c.expectedFraction, c.tolerance);
    }
}

//==============================================================================
TEST (MasterChainChorus, SilentInputStaysSilentInModeIIIAndNearlySoInIAndII)
{
    // "III" rests on silence; the noise floor of "I" and "II" is part of their
    // sound, so with them on the chain keeps running.
    struct Case { int mode; float rate; float depth; bool exactlySilent; };
    // Modes 7 and -1 lie outside 0 to 2 and are expected to behave like mode 2: silent and idle.
    const Case cases[] = {
        { 2, 0.05f, 0.0f, true }, { 2, 5.0f, 1.0f, true }, { 7, 0.5f, 0.5f, true }, { -1, 0.5f, 0.5f, true },
        { 0, 0.5f, 0.5f, false }, { 1, 0.5f, 0.5f, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.mode);
        MasterChain chain;
        chain.prepare (48000.0, 512);
        auto settings = dryUnity();
        settings.chorusMix = 1.0f;
        settings.chorusMode = c.mode;
        settings.chorusRate = c.rate;
        settings.chorusDepth = c.depth;
        const auto out = render (chain, silence (48000), settings);
        const float level = std::max (peak (out.left, 0, 48000), peak (out.right, 0, 48000));
        EXPECT_EQ (chain.isIdle(), c.exactlySilent);
        if (c.exactlySilent)
        {
            EXPECT_EQ (level, 0.0f);
        }
        else
        {
            // The noise written into the lines is at most 3e-5.
            EXPECT_GT (level, 0.0f);
            // The bound sits a little above the 3e-5 of noise written into the lines.
            EXPECT_LT (level, 5.0e-5f);
        }
    }
}

TEST (MasterChainChorus, ModesIAndIIIgnoreRateAndDepth)
{
    for (int mode : { 0, 1 })
    {
        SCOPED_TRACE (mode);
        const Stereo in = noise (20000, 0.3f, 3);
        auto settings = dryUnity();
        settings.chorusMix = 0.8f;
        settings.chorusMode = mode;

        // Two separate chains fed the same input; only rate and depth differ, so any difference in
        // output would come from those two settings.
        MasterChain a, b;
        a.prepare (44100.0, 512);
        b.prepare (44100.0, 512);
        settings.chorusRate = 0.05f;
        settings.chorusDepth = 0.0f;
        const auto outA = render (a, in, settings);
        settings.chorusRate = 5.0f;
        settings.chorusDepth = 1.0f;
        const auto outB = render (b, in, settings);
        EXPECT_EQ (outA.left, outB.left);
        EXPECT_EQ (outA.right, outB.right);
    }
}

TEST (MasterChainChorus, BypassKeepsTheLfoRunning)
{
    // A chorus bypassed through a block comes back at the LFO position it would
    // have reached running; one whose LFO stood still sounds different. The rate
    // makes the phase step 2^-14, so running and skipping reach the same phase to
    // the bit; what remains is the rounding of read positions, which are formed
    // from write indices that differ between the chains (a few 1e-6).
    constexpr double fs = 48000.0;
    auto settings = dryUnity();
    settings.chorusMode = 2;
    // The LFO step is rate / sampleRate, here 1 / 16384 = 2^-14 exactly.
    settings.chorusRate = 48000.0f / 16384.0f;
    settings.chorusDepth = 1.0f;
    const Stereo tone = sine (9600, 440.0, fs, 0.5f, 0.3f);

    auto on = settings;
    on.chorusMix = 1.0f;
    MasterChain running, bypassed, fresh;
    // A 20000-sample block size lets each warm-up below run as one call.
    for (auto* c : { &running, &bypassed, &fresh })
        c->prepare (fs, 20000);
    // `fresh` only gets 50 ms of settling, so its LFO reaches a different phase from the two
    // 20000-sample chains.
    settle (fresh, fs);
    render (running, silence (20000), on, 0.0f, false, 20000);
    // dryUnity's chorus mix of 0 keeps this chain's chorus bypassed for the same time that
    // `running` spends with it on.
    render (bypassed, silence (20000), settings, 0.0f, false, 20000);

    const auto a = render (running, tone, on);
    const auto b = render (bypassed, tone, on);
    const auto c = render (fresh, tone, on);
    float diffBypassed = 0.0f, diffFresh = 0.0f;
    for (size_t i = 0; i < a.left.size(); ++i)
    {
        diffBypassed = std::max (diffBypassed, std::abs (a.left[i] - b.left[i]));
        diffFresh = std::max (diffFresh, std::abs (a.left[i] - c.left[i]));
    }
    EXPECT_LT (diffBypassed, 2.0e-5f);
    EXPECT_GT (diffFresh, 1.0e-2f);
}

//==============================================================================
TEST (MasterChainBassBoost, LowBandNarrowsToMonoAndHighsKeepTheirSide)
{
    // A tone on the left only; effects off. The right channel's share of the
    // left's level: 0 without boost, 1/7 at 0.5 ((a^2/2) / (1 - a + a - a^2/2)),
    // 1 at full boost; a 3 kHz tone stays on the left.
    constexpr double fs = 48000.0;
    struct Case { double frequency; float boost; float expectedRatio; float tolerance; };
    // At 0.5 the formula gives 0.125 / (1 - 0.5 + 0.5 - 0.125) = 0.125 / 0.875 = 1/7.
    const Case cases[] = {
        { 30.0, 0.0f, 0.0f, 0.0f },
        { 30.0, 1.0e-4f, 0.0f, 0.0f },     // exactly the threshold counts as off
        { 30.0, 0.5f, 1.0f / 7.0f, 0.01f },
        { 30.0, 1.0f, 1.0f, 0.01f },
        { 3000.0, 1.0f, 0.0f, 0.01f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.frequency << " Hz, boost " << c.boost);
        MasterChain chain;
        chain.prepare (fs, 512);
        // Two seconds of tone; the ratio is taken over the second one, after filters and ramps
        // have settled.
        const auto out = render (chain, sine (96000, c.frequency, fs, 0.1f, 0.0f), dryUnity(), c.boost);
        const float ratio = rms (out.right, 48000, 96000) / rms (out.left, 48000, 96000);
        EXPECT_NEAR (ratio, c.expectedRatio, c.tolerance);
    }
}

TEST (MasterChainBassBoost, HeldBackBandBypassesTheEffects)
{
    // A 30 Hz tone with a heavy delay: at full boost the echoes carry almost
    // nothing of it, without boost they are as loud as the tone.
    constexpr double fs = 48000.0;
    struct Case { float boost; bool effectsHearIt; };
    const Case cases[] = { { 1.0f, false }, { 0.0f, true } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.boost);
        auto wet = dryUnity();
        wet.delayMix = 1.0f;
        // 0.0125 s is 600 samples at 48 kHz, well within the 1600-sample period of 30 Hz, so the
        // echoes overlap the tone.
        wet.delaySeconds = 0.0125f;
        wet.delayFeedback = 0.5f;
        // Both chains run at gain 0.5, so the wet and dry outputs differ only by the delay's
        // contribution.
        wet.masterGain = 0.5f;
        auto dry = dryUnity();
        dry.masterGain = 0.5f;

        MasterChain withDelay, without;
        withDelay.prepare (fs, 512);
        without.prepare (fs, 512);
        const Stereo tone = sine (96000, 30.0, fs, 0.1f, 0.1f);
        const auto a = render (withDelay, tone, wet, c.boost);
        const auto b = render (without, tone, dry, c.boost);

        Signal difference (a.left.size());
        for (size_t i = 0; i < difference.size(); ++i)
            difference[i] = a.left[i] - b.left[i];
        // The difference is taken relative to the dry render's level, so 0.01 means the echoes add
        // under 1 % of the tone.
        const float relative = rms (difference, 48000, 96000) / rms (b.left, 48000, 96000);
        if (c.effectsHearIt)
        {
            EXPECT_GT (relative, 0.3f);
        }
        else
        {
            EXPECT_LT (relative, 0.01f);
        }
    }
}

TEST (MasterChainBassBoost, BlockLongerThanAnnouncedRendersLikeAPreparedOne)
{
    const Stereo in = noise (4096, 0.5f, 11);
    const auto settings = everythingOn (0);
    MasterChain small, large;
    small.prepare (48000.0, 64);
    large.prepare (48000.0, 4096);
    // The chain prepared for 64 samples gets 4096-sample blocks and must match, bit for bit, one
    // prepared for that size.
    const auto a = render (small, in, settings, 0.8f, false, 4096);
    const auto b = render (large, in, settings, 0.8f, false, 4096);
    EXPECT_EQ (a.left, b.left);
    EXPECT_EQ (a.right, b.right);
}

//==============================================================================
TEST (MasterChainOutput, MonoOutputIsTheMeanOfTheStereoRender)
{
    for (int mode : { 0, 1, 2 })
    {
        SCOPED_TRACE (mode);
        const Stereo in = noise (30000, 0.8f, 5);
        MasterChain stereo, mono;
        stereo.prepare (44100.0, 256);
        mono.prepare (44100.0, 256);
        const auto settings = everythingOn (mode);
        const auto s = render (stereo, in, settings, 0.5f, true, 256, 2);
        // Same settings with one channel; hybrid and bass boost are on, so those stages are
        // covered in mono too.
        const auto m = render (mono, in, settings, 0.5f, true, 256, 1);
        for (size_t i = 0; i < in.left.size(); ++i)
        {
            ASSERT_EQ (m.left[i], (s.left[i] + s.right[i]) * 0.5f) << i;
            // The scratch channel must end up holding exactly the stereo render's right channel.
            ASSERT_EQ (m.right[i], s.right[i]) << i;
        }
    }
}

TEST (MasterChainOutput, DeterministicAndIndependentOfBlockSize)
{
    for (int mode : { 0, 1, 2 })
    {
        SCOPED_TRACE (mode);
        const Stereo in = noise (40000, 0.8f, 9);
        const auto settings = everythingOn (mode);
        MasterChain a, b, c;
        for (auto* chain : { &a, &b, &c })
            chain->prepare (48000.0, 512);
        // Two chains with the same block size must agree to the bit.
        const auto outA = render (a, in, settings, 0.6f, false, 512);
        const auto outB = render (b, in, settings, 0.6f, false, 512);
        // 37-sample blocks fall across groups and ramps differently, so only a difference under
        // 1e-6 is allowed, not bit equality.
        const auto outC = render (c, in, settings, 0.6f, false, 37);
        EXPECT_EQ (outA.left, outB.left);
        EXPECT_EQ (outA.right, outB.right);
        float worst = 0.0f;
        for (size_t i = 0; i < in.left.size(); ++i)
            worst = std::max ({ worst, std::abs (outA.left[i] - outC.left[i]), std::abs (outA.right[i] - outC.right[i]) });
        EXPECT_LT (worst, 1.0e-6f);
    }
}

// The chain's loops are also compiled for wider instruction sets; whichever
// runs, every stage gives the baseline's bits, limiter and gain ramp included.
TEST (MasterChainOutput, SameBitsInEveryLaneSet)
{
    // The lane sets this processor can run; a single set leaves nothing to compare.
    const auto sets = t617::test::availableLaneSets();
    if (sets.size() < 2)
        GTEST_SKIP() << "only the baseline code runs on this processor";

    // Noise at 1.6 drives the limiter. The 16000 zeros appended after it also exercise the tails
    // running out.
    Stereo in = noise (24000, 1.6f, 21);
    in.left.resize (40000, 0.0f);
    in.right.resize (40000, 0.0f);
    for (int mode : { 0, 1, 2 })
    {
        SCOPED_TRACE (mode);
        std::vector<Stereo> outs;
        for (const auto set : sets)
        {
            SCOPED_TRACE ((int) set);
            // Limits the chain to this lane set until the end of the loop body.
            const t617::test::ScopedLaneSet limit (set);
            MasterChain chain;
            chain.prepare (48000.0, 512);
            outs.push_back (render (chain, in, everythingOn (mode), 0.6f, true, 300));
            // Each set is compared with the first one in the list.
            EXPECT_EQ (outs.back().left, outs.front().left);
            EXPECT_EQ (outs.back().right, outs.front().right);
        }
    }
}

TEST (MasterChainOutput, StagesAtTheThresholdDoNothing)
{
    struct Case { const char* name; float chorusMix, delayMix, reverbMix, bassBoost; };
    const Case cases[] = {
        { "all zero", 0.0f, 0.0f, 0.0f, 0.0f },
        { "chorus at 1e-4", 1.0e-4f, 0.0f, 0.0f, 0.0f },
        { "delay at 1e-4", 0.0f, 1.0e-4f, 0.0f, 0.0f },
        { "reverb at 1e-4", 0.0f, 0.0f, 1.0e-4f, 0.0f },
        { "bass boost at 1e-4", 0.0f, 0.0f, 0.0f, 1.0e-4f },
        { "all at 1e-4", 1.0e-4f, 1.0e-4f, 1.0e-4f, 1.0e-4f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        MasterChain chain;
        chain.prepare (44100.0, 512);
        // Settles first, so the gain ramp cannot alter the output.
        settle (chain, 44100.0);
        auto settings = everythingOn (0);
        settings.chorusMix = c.chorusMix;
        settings.delayMix = c.delayMix;
        settings.reverbMix = c.reverbMix;
        // At gain 1 and with input under 0.69, below the 0.7 limiter threshold, a chain whose
        // stages do nothing must return its input unchanged.
        settings.masterGain = 1.0f;
        const Stereo in = noise (20000, 0.69f, 13);
        const auto out = render (chain, in, settings, c.bassBoost);
        EXPECT_EQ (out.left, in.left);
        EXPECT_EQ (out.right, in.right);
    }
}

TEST (MasterChainOutput, EmptyBlockStillTakesTheSettings)
{
    MasterChain chain;
    chain.prepare (48000.0, 512);
    auto settings = everythingOn (2);
    settings.reverbSize = 0.25f;
    // A one-element buffer passed with n = 0; only the settings should take effect.
    float dummy[1] = { 0.0f };
    chain.process (dummy, dummy, 0, 2, settings, 0.0f, false);
    // With no samples processed the delay already stands at 0.123 x 48000 = 5904 samples, so the
    // first setting is taken at once rather than glided to.
    EXPECT_FLOAT_EQ (chain.delaySamples(), 0.123f * 48000.0f);
    EXPECT_EQ (chain.reverbParameters().roomSize, 0.25f);
    EXPECT_EQ (chain.currentGain(), 0.0f); // the ramp has started, not moved
}

//==============================================================================
TEST (MasterChainRobustness, ExtremeSettingsStayFiniteBoundedAndNormal)
{
    // No flush-to-zero here: the chain must keep its output normal on its own.
    volatile float smallest = FLT_MIN;
    ASSERT_NE (smallest * 0.5f, 0.0f) << "denormals are flushed in this process";

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();

    struct Case { const char* name; MasterChainSettings s; float bassBoost; bool hybrid; };
    // Each mode gets six settings cases. With three modes and four inputs that makes 72 renders.
    auto base = [] (int mode) { return everythingOn (mode); };
    std::vector<Case> cases;
    for (int mode : { 0, 1, 2 })
    {
        auto top = base (mode);
        top.chorusMix = top.delayMix = top.reverbMix = 1.0f;
        top.chorusRate = 5.0f;
        top.chorusDepth = 1.0f;
        top.delaySeconds = 0.01f;
        top.delayFeedback = 0.95f;
        top.delayDamping = 0.0f;
        top.reverbSize = 1.0f;
        top.reverbDamping = 0.0f;
        top.masterGain = 2.0f;
        cases.push_back ({ "range tops", top, 1.0f, true });

        auto bottom = top;
        bottom.chorusRate = 0.05f;
        bottom.chorusDepth = 0.0f;
        bottom.delaySeconds = 2.5f;
        bottom.delayFeedback = 0.5f;
        bottom.delayDamping = 1.0f;
        bottom.reverbSize = 0.0f;
        bottom.reverbDamping = 1.0f;
        bottom.pingPong = false;
        cases.push_back ({ "range bottoms", bottom, 0.0f, false });

        auto beyond = top;
        beyond.chorusMix = beyond.delayMix = beyond.reverbMix = 10.0f;
        beyond.chorusRate = 1.0e6f;
        beyond.chorusDepth = 100.0f;
        beyond.delaySeconds = 1.0e9f;
        beyond.delayFeedback = 100.0f;
        beyond.delayDamping = 10.0f;
        beyond.reverbSize = 10.0f;
        beyond.reverbDamping = -3.0f;
        beyond.masterGain = 100.0f;
        cases.push_back ({ "beyond the tops", beyond, 10.0f, false });

        auto below = top;
        below.chorusRate = -5.0f;
        below.chorusDepth = -100.0f;
        below.delaySeconds = -1.0f;
        below.delayFeedback = -100.0f;
        below.delayDamping = -10.0f;
        below.reverbSize = -1.0f;
        below.masterGain = -2.0f;
        cases.push_back ({ "beyond the bottoms", below, -1.0f, true });

        auto broken = top;
        broken.chorusRate = nan;
        broken.chorusDepth = inf;
        broken.delaySeconds = nan;
        broken.delayFeedback = inf;
        broken.delayDamping = nan;
        broken.reverbSize = nan;
        broken.reverbDamping = inf;
        cases.push_back ({ "NaN and infinity", broken, nan, false });

        auto noGain = top;
        noGain.masterGain = nan;
        cases.push_back ({ "NaN gain", noGain, 1.0f, true });
    }

    struct Input { const char* name; Stereo signal; };
    constexpr double fs = 44100.0;
    // Four seconds give the longest delays and reverbs room to ring out after the impulse at
    // sample 100.
    Stereo impulse = silence ((size_t) (4.0 * fs));
    impulse.left[100] = 1.0f;
    impulse.right[100] = -0.5f;
    Stereo hostile = silence (22050);
    for (size_t i = 0; i < hostile.left.size(); ++i)
    {
        // Left alternates ±1e5 each sample, the highest frequency possible. Right has a 1e5 spike
        // every seventh sample.
        hostile.left[i] = (i & 1) ? 1.0e5f : -1.0e5f;
        hostile.right[i] = (i % 7 == 0) ? 1.0e5f : 0.0f;
    }
    // Half a second of full-scale noise, then silence up to four seconds.
    Stereo tail = noise (22050, 1.0f, 17);
    tail.left.resize ((size_t) (4.0 * fs), 0.0f);
    tail.right.resize ((size_t) (4.0 * fs), 0.0f);
    const Input inputs[] = {
        { "zeros", silence (22050) },
        { "+-1e5", hostile },
        { "noise then silence", tail },
        { "impulse then silence", impulse },
    };

    for (const auto& c : cases)
        for (const auto& input : inputs)
        {
            SCOPED_TRACE (testing::Message() << c.name << " mode " << c.s.chorusMode << ", " << input.name);
            MasterChain chain;
            chain.prepare (fs, 512);
            const auto out = render (chain, input.signal, c.s, c.bassBoost, c.hybrid);
            size_t bad = 0;
            // Counts every sample on either channel that is non-finite, subnormal or above 1 in
            // magnitude; all of them must be good.
            for (size_t i = 0; i < out.left.size(); ++i)
                for (float x : { out.left[i], out.right[i] })
                    if (! isFiniteAndNormal (x) || std::abs (x) > 1.0f)
                        ++bad;
            EXPECT_EQ (bad, 0u);
        }
}

//==============================================================================
TEST (MasterChainRobustness, UnpreparedChainRendersSilence)
{
    struct Case { const char* name; double sampleRate; };
    // -1.0 marks the case that skips prepare entirely. The other rates are all expected to leave
    // the chain unprepared.
    const Case cases[] = {
        { "never prepared", -1.0 }, // no prepare call at all
        { "zero rate", 0.0 },
        { "negative rate", -48000.0 },
        { "NaN rate", std::numeric_limits<double>::quiet_NaN() },
        { "absurd rate", 1.0e12 },
    };

    for (const auto& c : cases)
        for (int channels : { 1, 2 })
        {
            SCOPED_TRACE (testing::Message() << c.name << ", " << channels << " channel(s)");
            MasterChain chain;
            if (c.sampleRate != -1.0)
                chain.prepare (c.sampleRate, 512);
            EXPECT_FALSE (chain.isPrepared());
            // Full settings, bass boost and hybrid, yet every output sample must be zero, in both
            // mono and stereo.
            const auto out = render (chain, noise (2048, 0.5f, 1), everythingOn (0), 1.0f, true, 512, channels);
            EXPECT_EQ (peak (out.left, 0, 2048), 0.0f);
            EXPECT_EQ (peak (out.right, 0, 2048), 0.0f);
        }

    // A bad rate after a good one leaves the chain unprepared, too.
    MasterChain chain;
    chain.prepare (48000.0, 512);
    ASSERT_TRUE (chain.isPrepared());
    chain.prepare (0.0, 512);
    EXPECT_FALSE (chain.isPrepared());
}

TEST (MasterChainRobustness, NoChannelsOrNoBufferLeavesEverythingAlone)
{
    MasterChain chain;
    chain.prepare (48000.0, 512);
    Stereo in = noise (512, 0.5f, 2);
    const Stereo original = in;
    // With zero channels the buffers must stay exactly as they were.
    chain.process (in.left.data(), in.right.data(), 512, 0, everythingOn (1), 1.0f, true);
    EXPECT_EQ (in.left, original.left);
    EXPECT_EQ (in.right, original.right);

    // Null buffers must be handled without touching memory. The one-channel call with a null left
    // also leaves the right as it was.
    chain.process (nullptr, nullptr, 512, 2, everythingOn (1), 1.0f, true);
    chain.process (nullptr, in.right.data(), 512, 1, everythingOn (1), 1.0f, true);
    EXPECT_EQ (in.right, original.right);

    // Without a right channel there is nothing to run the stereo chain on.
    chain.process (in.left.data(), nullptr, 512, 1, everythingOn (1), 1.0f, true);
    // With one channel and no scratch buffer the left is zeroed, not passed through.
    EXPECT_EQ (peak (in.left, 0, 512), 0.0f);
}

TEST (MasterChainReverb, FirstSettingReachesTheReverbEvenWhenItEqualsTheLibraryDefaults)
{
    // Before the first comb output (1116 samples at 44.1 kHz) the reverb passes
    // only its dry path, 2 x (1 - 0.35 x mix), reached after its 10 ms ramp.
    // size 0.5, damping 0.5 and mix 0.66 (wet 0.33) are the library's defaults.
    constexpr double fs = 44100.0;
    struct Case { float size, damping, mix; };
    // The first case equals the library defaults; the other two change the size and damping, or
    // the mix.
    const Case cases[] = { { 0.5f, 0.5f, 0.66f }, { 0.8f, 0.2f, 0.66f }, { 0.5f, 0.5f, 0.2f } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.size << " " << c.damping << " " << c.mix);
        MasterChain chain;
        chain.prepare (fs, 512);
        settle (chain, fs);

        auto settings = dryUnity();
        settings.reverbMix = c.mix;
        settings.reverbSize = c.size;
        settings.reverbDamping = c.damping;
        Stereo in = silence (1000);
        std::fill (in.left.begin(), in.left.end(), 0.1f);
        std::fill (in.right.begin(), in.right.end(), 0.1f);
        const auto out = render (chain, in, settings);

        // Sample 600 comes after the 441-sample ramp and before the first comb output. For a mix
        // of 0.66: 0.1 x 2 x (1 - 0.231) ≈ 0.1538.
        EXPECT_NEAR (out.left[600], 0.1f * 2.0f * (1.0f - 0.35f * c.mix), 1.0e-5f);
        EXPECT_EQ (chain.reverbParameters().roomSize, c.size);
        EXPECT_EQ (chain.reverbParameters().damping, c.damping);
        // The reverb's wet level is half the chain's mix; for example, 0.66 becomes 0.33.
        EXPECT_EQ (chain.reverbParameters().wetLevel, 0.5f * c.mix);
    }
}
// The chain's fast tanh and sine give, bit for bit, the library functions
// evaluated in double and rounded to float: over a sweep of float patterns
// (every sign and exponent, varied mantissas) and around the fast paths' edges.
TEST (MasterChainExactMath, TanhAndSineMatchTheLibraryRoundedToFloat)
{
    auto bitsOf = [] (float x) {
        uint32_t b;
        std::memcpy (&b, &x, sizeof b);
        return b;
    };
    // `check` tests the single tanh, both results of the paired tanh2, and sin against double
    // evaluations rounded to float.
    auto check = [&] (float x, float partner) {
        const float tanhRef = (float) std::tanh ((double) x);
        const float partnerRef = (float) std::tanh ((double) partner);
        ASSERT_EQ (bitsOf (t617::exactmath::tanh (x)), bitsOf (tanhRef)) << x;
        float y0, y1;
        t617::exactmath::tanh2 (x, partner, y0, y1);
        ASSERT_EQ (bitsOf (y0), bitsOf (tanhRef)) << x << " with " << partner;
        ASSERT_EQ (bitsOf (y1), bitsOf (partnerRef)) << partner << " with " << x;
        ASSERT_EQ (bitsOf (t617::exactmath::sin (x)), bitsOf ((float) std::sin ((double) x))) << x;
    };

    // A step of 1021 over all 2^32 patterns visits about 4.2 million values. That is thousands in
    // every exponent's 2^23 mantissa range, so every sign and exponent is reached.
    for (uint64_t u = 0; u < 0x100000000ull; u += 1021)
    {
        float x;
        const auto b = (uint32_t) u;
        std::memcpy (&x, &b, sizeof x);
        // Two partners for tanh2: one that scales with x, and a fixed one in the small range.
        check (x, x * 0.75f);
        check (x, -0.3f);
    }
    for (const float edge : { 0x1p-20f, 0x1p-12f, 0x1p-5f, 1.0f, 6.2831855f, 8.0f, 10.0f })
    {
        float below = edge, above = edge;
        // 1000 float steps on each side of every edge, checked in pairs and mirrored to negative
        // values.
        for (int i = 0; i < 1000; ++i)
        {
            below = std::nextafter (below, 0.0f);
            above = std::nextafter (above, 100.0f);
            check (below, above);
            check (-above, -below);
        }
    }
}


//==============================================================================
// Rest: after a sound, the chain ends in exact zeros once its tails have run
// out, stays within -120 dBFS of a chain that keeps running, and then meets the
// next sound exactly as a newly prepared chain fed the same silence would.
struct RestCase
{
    const char* name;
    MasterChainSettings settings;
    float bassBoost;
    bool hybrid;
    int channels;
};

std::vector<RestCase> restCases()
{
    // Seven cases: each tail-making stage on its own, then everything together in mono, and in
    // stereo with the hybrid clip.
    std::vector<RestCase> cases;
    auto reverb = dryUnity();
    reverb.reverbMix = 0.5f;
    reverb.reverbSize = 0.9f;
    reverb.reverbDamping = 0.1f;
    cases.push_back ({ "long reverb", reverb, 0.0f, false, 2 });

    auto lowReverb = reverb;
    // A low reverb mix still has to reach rest and exact zeros.
    lowReverb.reverbMix = 0.01f;
    cases.push_back ({ "reverb at a low mix", lowReverb, 0.0f, false, 2 });

    auto delay = dryUnity();
    delay.delayMix = 0.6f;
    delay.delaySeconds = 0.4f;
    delay.delayFeedback = 0.7f;
    delay.delayDamping = 0.0f;
    delay.pingPong = false;
    cases.push_back ({ "delay", delay, 0.0f, false, 2 });

    auto chorus = dryUnity();
    chorus.chorusMix = 1.0f;
    chorus.chorusMode = 2;
    cases.push_back ({ "chorus III", chorus, 0.0f, false, 2 });

    cases.push_back ({ "bass boost", dryUnity(), 0.5f, false, 2 });
    cases.push_back ({ "everything, mono", everythingOn (2), 0.3f, false, 1 });
    cases.push_back ({ "everything, chorus III, hybrid", everythingOn (2), 0.6f, true, 2 });
    return cases;
}

struct RestRun
{
    Stereo out;
    // Stays -1 if the chain never reports idle within the run.
    long restStart = -1; // first sample of the first block at rest
};

// A burst of noise, then silence until the chain rests (or `maxSeconds`) and
// `extraBlocks` more. With `nudge`, every block starts with an inaudible 1e-20,
// so the input is never exact silence and the chain never rests.
RestRun burstThenSilence (MasterChain& chain, const RestCase& c, double fs, bool nudge, size_t length = 0)
{
    constexpr int blockSize = 512;
    // 0.3 s of noise at 0.5, written at the start of the output buffer; the rest is silence.
    const auto burst = noise ((size_t) (0.3 * fs), 0.5f, 21);
    // Forty seconds by default, enough for the longest tails in the cases to die away.
    const size_t maxLength = length > 0 ? length : (size_t) (40.0 * fs);
    RestRun run;
    run.out = silence (maxLength);
    std::copy (burst.left.begin(), burst.left.end(), run.out.left.begin());
    std::copy (burst.right.begin(), burst.right.end(), run.out.right.begin());

    size_t end = maxLength;
    for (size_t start = 0; start < end; start += blockSize)
    {
        const int n = (int) std::min<size_t> (blockSize, end - start);
        if (nudge)
            run.out.left[start] += 1.0e-20f;
        chain.process (run.out.left.data() + start, run.out.right.data() + start, n, c.channels, c.settings,
                       c.bassBoost, c.hybrid);
        // Records the start of the block after which the chain first reports idle.
        if (chain.isIdle() && run.restStart < 0)
        {
            run.restStart = (long) start;
            if (length == 0)
                end = std::min (maxLength, start + 8 * blockSize);
        }
    }
    // Trims the unused silence, so the output's size is the length actually rendered.
    run.out.left.resize (end);
    run.out.right.resize (end);
    return run;
}

TEST (MasterChainRest, TailsEndInExactZerosWithinMinus120DbOfARunningChain)
{
    // With the reverb on, what a running chain keeps is the reverb's limit
    // cycle: it holds its level instead of fading, some way under -100 dBFS.
    constexpr double fs = 48000.0;
    for (const auto& c : restCases())
    {
        SCOPED_TRACE (c.name);
        // Only runs with a reverb mix above the chain's own off threshold get the looser checks
        // below.
        const bool reverb = c.settings.reverbMix > MasterChain::offThreshold;
        MasterChain resting, running;
        resting.prepare (fs, 512);
        running.prepare (fs, 512);
        const auto rest = burstThenSilence (resting, c, fs, false);
        ASSERT_GE (rest.restStart, 0) << "never came to rest";
        EXPECT_GT (rest.restStart, (long) (0.3 * fs)) << "rested while the burst still rang";

        const size_t length = rest.out.left.size();
        // The running chain goes 1.5 s further, so the level windows up to 1.5 s after the rest
        // point always fit.
        const auto kept = burstThenSilence (running, c, fs, true, length + (size_t) (1.5 * fs));
        EXPECT_FALSE (running.isIdle());

        size_t nonZero = 0;
        float worst = 0.0f;
        for (size_t i = 0; i < length; ++i)
        {
            // After the rest point the resting chain may output nothing at all.
            if (i >= (size_t) rest.restStart && (rest.out.left[i] != 0.0f || rest.out.right[i] != 0.0f))
                ++nonZero;
            worst = std::max ({ worst, std::abs (rest.out.left[i] - kept.out.left[i]),
                                std::abs (rest.out.right[i] - kept.out.right[i]) });
        }
        EXPECT_EQ (nonZero, 0u);
        if (! reverb)
        {
            // Without a reverb the two chains stay within 1e-6, about -120 dBFS.
            EXPECT_LT (worst, 1.0e-6f);
            continue;
        }

        // With a reverb the bound widens to 1e-5.
        EXPECT_LT (worst, 1.0e-5f);
        const auto start = (size_t) rest.restStart;
        // The running chain's level in the first half-second after rest, compared with the level 1
        // to 1.5 s later; it must hold at least 80 %.
        const float now = rms (kept.out.left, start, start + (size_t) (0.5 * fs));
        const float later = rms (kept.out.left, start + (size_t) fs, start + (size_t) (1.5 * fs));
        EXPECT_GT (later, 0.8f * now) << "the running chain's reverb still faded";
    }
}

TEST (MasterChainRest, SoundAfterRestIsRenderedAsByANewChain)
{
    constexpr double fs = 48000.0;
    for (const auto& c : restCases())
    {
        SCOPED_TRACE (c.name);
        MasterChain rested, fresh;
        rested.prepare (fs, 512);
        fresh.prepare (fs, 512);
        const auto history = burstThenSilence (rested, c, fs, false);
        ASSERT_TRUE (rested.isIdle());

        // The same time in silence: a new chain rests from its first block.
        render (fresh, silence (history.out.left.size()), c.settings, c.bassBoost, c.hybrid, 512, c.channels);
        EXPECT_TRUE (fresh.isIdle());

        // Half a second of new noise, then half a second of silence to catch any difference in the
        // tails.
        Stereo next = noise ((size_t) (0.5 * fs), 0.4f, 5);
        next.left.resize ((size_t) fs, 0.0f);
        next.right.resize ((size_t) fs, 0.0f);
        const auto a = render (rested, next, c.settings, c.bassBoost, c.hybrid, 512, c.channels);
        const auto b = render (fresh, next, c.settings, c.bassBoost, c.hybrid, 512, c.channels);
        // The two chains must agree to the bit, so rest leaves no trace of the earlier burst.
        EXPECT_EQ (a.left, b.left);
        EXPECT_EQ (a.right, b.right);
    }
}
} // namespace
