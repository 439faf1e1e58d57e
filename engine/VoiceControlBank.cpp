/*
 * Runs the serial per-sample control chains of many voices side by side, one lane per voice: a
 * double-precision glide, the drift's random goal and slow follower, the vibrato's phase and
 * sample-and-hold value, the vibrato's delayed fade, the noise source and a per-sample random
 * draw. setLane loads one voice's state at the start of a sub-block. run then steps all lanes for
 * count samples, writing each sample's outputs into sample-major rows, and handOver transposes the
 * rows that some lane reads into lane-major form. The chains' state is also stored after every
 * sample (glide, driftCount, random and the like), so a voice can take its state back after
 * whichever sample its chunk ends on.
 */
#include "engine/VoiceControlBank.h"

#include "engine/ArrayTranspose.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace t617
{
namespace
{
// Two doubles per register, half a float group; FloatPair below is the float row of one such
// group.
typedef double DoubleLanes __attribute__ ((vector_size (16)));
// Only inside functions compiled for AVX2, like FloatLanes8.
typedef double DoubleLanes4 __attribute__ ((vector_size (32)));
typedef uint32_t UintLanes __attribute__ ((vector_size (16)));
typedef uint32_t UintLanes8 __attribute__ ((vector_size (32)));
typedef float FloatPair __attribute__ ((vector_size (8)));
} // namespace

void VoiceControlBank::setLane (int lane, const LaneStart& s) noexcept
{
    startPitch[lane] = s.pitch;
    target[lane] = s.target;
    glideCoef[lane] = s.glideCoef;
    startDrift[lane] = s.drift;
    startVibTime[lane] = s.vibTime;
    sampleTime[lane] = s.sampleTime;
    vibDelay[lane] = s.vibDelay;
    vibFade[lane] = s.vibFade;
    startNoise[lane] = s.noise;
    startRandom[lane] = s.random;
    startDriftGoal[lane] = s.driftGoal;
    startDriftCount[lane] = s.driftCount;
    driftPeriod[lane] = s.driftPeriod;
    startVibPhase[lane] = s.vibPhase;
    vibInc[lane] = s.vibInc;
    startVibHeld[lane] = s.vibHeld;
    // The noise flag becomes an all-ones or all-zero lane mask, the form pick expects.
    noiseOn[lane] = s.noiseOn ? -1 : 0;
    noiseLevel[lane] = s.noiseLevel;
    readsPhase[lane] = s.readsPhase;
    readsHeld[lane] = s.readsHeld;
    readsDraws[lane] = s.readsDraws;
}

namespace
{
template <typename U>
[[gnu::always_inline]] inline U xorshift (U r) noexcept
{
    // Xorshift with shifts 13, 17 and 5 on each 32-bit lane; a zero state stays zero.
    r ^= r << 13;
    r ^= r >> 17;
    r ^= r << 5;
    return r;
}

// a where the mask is all ones, b where it is 0.
template <typename U, typename I>
[[gnu::always_inline]] inline U pick (I mask, U a, U b) noexcept
{
    return (U) ((mask & (I) a) | (~mask & (I) b));
}
} // namespace

// Every step is the voice's own, written over lanes: the glide, the drift, the
// vibrato's fade (0 before the delay, then rising over the fade time, at once to
// 1 for fades up to a millisecond) and voiceRandomDraw. The drift's and the
// vibrato's draws come seldom: a group draws for them only in a sample where
// one of its lanes needs it, and the other lanes keep their state.
template <typename V, typename D, std::size_t groups>
[[gnu::always_inline]] inline void VoiceControlBank::runLanes (int count, bool anyNoise) noexcept
{
    using U = std::conditional_t<sizeof (V) == sizeof (FloatLanes), UintLanes, UintLanes8>;
    using I = std::conditional_t<sizeof (V) == sizeof (FloatLanes), LaneMask, LaneMask8>;
    using F = std::conditional_t<sizeof (D) == sizeof (DoubleLanes), FloatPair, FloatLanes>;
    constexpr int width = (int) (sizeof (V) / sizeof (float));
    constexpr int doubleWidth = (int) (sizeof (D) / sizeof (double));
    // Each float group spans two double groups (4 / 2 or 8 / 4 lanes), so the glide loops over
    // twice as many groups.
    constexpr std::size_t doubleGroups = groups * (std::size_t) (width / doubleWidth);

    D pitch[doubleGroups], goal[doubleGroups], coef[doubleGroups];
    for (std::size_t g = 0; g < doubleGroups; ++g)
    {
        pitch[g] = lanes::load<D> (startPitch + (int) g * doubleWidth);
        goal[g] = lanes::load<D> (target + (int) g * doubleWidth);
        coef[g] = lanes::load<D> (glideCoef + (int) g * doubleWidth);
    }
    V follower[groups], time[groups], dt[groups], delay[groups], fadeTime[groups];
    U noise[groups], rng[groups];
    I countdown[groups], period[groups], noiseMask[groups];
    V driftTo[groups], phase[groups], inc[groups], held[groups], level[groups];
    for (std::size_t g = 0; g < groups; ++g)
    {
        noise[g] = lanes::load<U> (startNoise + (int) g * width);
        rng[g] = lanes::load<U> (startRandom + (int) g * width);
        countdown[g] = lanes::load<I> (startDriftCount + (int) g * width);
        period[g] = lanes::load<I> (driftPeriod + (int) g * width);
        noiseMask[g] = lanes::load<I> (noiseOn + (int) g * width);
        driftTo[g] = lanes::load<V> (startDriftGoal + (int) g * width);
        phase[g] = lanes::load<V> (startVibPhase + (int) g * width);
        inc[g] = lanes::load<V> (vibInc + (int) g * width);
        held[g] = lanes::load<V> (startVibHeld + (int) g * width);
        level[g] = lanes::load<V> (noiseLevel + (int) g * width);
        follower[g] = lanes::load<V> (startDrift + (int) g * width);
        time[g] = lanes::load<V> (startVibTime + (int) g * width);
        dt[g] = lanes::load<V> (sampleTime + (int) g * width);
        delay[g] = lanes::load<V> (vibDelay + (int) g * width);
        fadeTime[g] = lanes::load<V> (vibFade + (int) g * width);
    }

    const V driftRate = lanes::broadcast<V> (0.00005f), one = lanes::broadcast<V> (1.0f),
            zero = lanes::broadcast<V> (0.0f), shortFade = lanes::broadcast<V> (0.001f),
            drawScale = lanes::broadcast<V> (4.656612873077393e-10f);
    for (int i = 0; i < count; ++i)
    {
        for (std::size_t g = 0; g < doubleGroups; ++g)
        {
            // One-pole glide kept in double for the whole chunk: with coef 0.1, pitch 60 and goal
            // 62, the next value is 60.2; only the row copy is narrowed to float.
            pitch[g] += (goal[g] - pitch[g]) * coef[g];
            lanes::store (glide + i * maxLanes + (int) g * doubleWidth, pitch[g]);
            lanes::store (bySample[glidedRow] + i * maxLanes + (int) g * doubleWidth,
                          __builtin_convertvector (pitch[g], F));
        }
        for (std::size_t g = 0; g < groups; ++g)
        {
            const int at = i * maxLanes + (int) g * width;

            // The voice's stream: the drift's goal, the vibrato's step, the noise.
            countdown[g] -= 1;
            // A countdown at zero or below reloads from the drift period and draws a new goal;
            // lanes not due keep their countdown, stream and goal through the masks.
            const I newGoal = countdown[g] <= 0;
            if (lanes::anyOf (newGoal))
            {
                countdown[g] = pick (newGoal, period[g], countdown[g]);
                const U r = xorshift (rng[g]);
                rng[g] = pick (newGoal, r, rng[g]);
                // Reading the draw as signed and scaling by 2^-31 maps it into -1..1.
                driftTo[g] = lanes::select (newGoal, __builtin_convertvector ((I) r, V) * drawScale, driftTo[g]);
            }
            lanes::store (driftCount + at, countdown[g]);
            lanes::store (driftGoal + at, driftTo[g]);

            // Phase and held value are stored before the step, so each row holds the value in
            // force at sample i.
            lanes::store (bySample[phaseRow] + at, phase[g]);
            lanes::store (bySample[heldRow] + at, held[g]);
            const V advanced = phase[g] + inc[g];
            // A wrap subtracts one and draws a new held value: phase 0.9 with inc 0.3 becomes 0.2
            // with a fresh draw.
            const I wraps = advanced >= one;
            phase[g] = lanes::select (wraps, advanced - one, advanced);
            if (lanes::anyOf (wraps))
            {
                const U r = xorshift (rng[g]);
                rng[g] = pick (wraps, r, rng[g]);
                held[g] = lanes::select (wraps, __builtin_convertvector ((I) r, V) * drawScale, held[g]);
            }
            lanes::store (vibPhase + at, phase[g]);
            lanes::store (vibHeld + at, held[g]);

            // Skipped when no lane has noise; otherwise every group draws, but only lanes with
            // noise keep the advanced stream.
            if (anyNoise)
            {
                const U r = xorshift (rng[g]);
                rng[g] = pick (noiseMask[g], r, rng[g]);
                lanes::store (bySample[sourceNoiseRow] + at, __builtin_convertvector ((I) r, V) * drawScale * level[g]);
            }
            lanes::store (random + at, rng[g]);

            // The follower closes 0.00005 of the remaining distance per sample, a time constant of
            // 20000 samples.
            follower[g] += (driftTo[g] - follower[g]) * driftRate;
            lanes::store (bySample[driftRow] + at, follower[g]);

            const V t = time[g];
            // Example: delay 0.5 s, fade 1 s and t = 1 s give 0.5. A fade of zero divides by zero
            // here, but the shortFade select replaces that lane's value with 1.
            V f = (t - delay[g]) / fadeTime[g];
            f = lanes::select (f < one, f, one);
            f = lanes::select (fadeTime[g] <= shortFade, one, f);
            lanes::store (bySample[fadeRow] + at, lanes::select (t >= delay[g], f, zero));
            // Time advances after the fade is written, so the fade uses the time at the start of
            // the sample.
            time[g] = t + dt[g];
            lanes::store (vibTime + at, time[g]);

            // A separate stream, advanced in every lane at every sample, gives the per-sample
            // draw.
            const U r = xorshift (noise[g]);
            noise[g] = r;
            lanes::store (noiseState + at, r);
            lanes::store (bySample[drawRow] + at, __builtin_convertvector ((I) r, V) * drawScale);
        }
    }
}

template <std::size_t groups>
__attribute__ ((target ("avx2"))) void VoiceControlBank::runWide (int count, bool anyNoise) noexcept
{
    // The avx2 target lets the 8-float and 4-double types compile here; run calls this only where
    // widestLaneSet allows it.
    runLanes<FloatLanes8, DoubleLanes4, groups> (count, anyNoise);
}

void VoiceControlBank::run (int numLanes, int count) noexcept
{
    if (numLanes <= 0 || count <= 0)
        return;
    numLanes = numLanes < maxLanes ? numLanes : maxLanes;
    count = count < maxChunk ? count : maxChunk;

    bool anyNoise = false;
    for (int lane = 0; lane < numLanes; ++lane)
        anyNoise |= noiseOn[lane] != 0;

    // Lanes above numLanes in the last group run on whatever they last held;
    // nobody reads them, and they never ask for a draw.
    // Eight lanes to a register where lanes::widestLaneSet allows AVX2, else
    // four; the result is the same.
    const bool wide = lanes::widestLaneSet() != lanes::LaneSet::sse2;
    // Pads to a whole group: for 5 lanes in four-wide groups, lanes 5 to 7 get an INT32_MAX
    // countdown, which cannot reach zero within a chunk, and a zero phase and increment, which
    // never wrap.
    for (int lane = numLanes; lane % (wide ? wideLaneCount : laneCount) != 0; ++lane)
    {
        startDriftCount[lane] = std::numeric_limits<int32_t>::max();
        startVibPhase[lane] = vibInc[lane] = 0.0f;
    }
    if (wide)
    {
        if (numLanes <= wideLaneCount)
            runWide<1> (count, anyNoise);
        else
            runWide<2> (count, anyNoise);
    }
    else
    {
        // Rounds up to whole groups: 5 lanes run 2 groups.
        switch ((numLanes + laneCount - 1) / laneCount)
        {
            case 1:  runLanes<FloatLanes, DoubleLanes, 1> (count, anyNoise); break;
            case 2:  runLanes<FloatLanes, DoubleLanes, 2> (count, anyNoise); break;
            case 3:  runLanes<FloatLanes, DoubleLanes, 3> (count, anyNoise); break;
            default: runLanes<FloatLanes, DoubleLanes, 4> (count, anyNoise); break;
        }
    }
    handOver (numLanes, count);
}

void VoiceControlBank::handOver (int numLanes, int count) noexcept
{
    // The first three row kinds are always transposed; the others only when some lane reads them
    // or has noise on.
    bool wanted[rowKinds] = { true, true, true, false, false, false, false };
    for (int lane = 0; lane < numLanes; ++lane)
    {
        wanted[phaseRow] |= readsPhase[lane];
        wanted[heldRow] |= readsHeld[lane];
        wanted[sourceNoiseRow] |= noiseOn[lane] != 0;
        wanted[drawRow] |= readsDraws[lane];
    }
    for (int kind = 0; kind < rowKinds; ++kind)
    {
        // Lanes and samples past the ends may be transposed too; nobody reads them.
        if (wanted[kind])
            lanes::transposeArray (bySample[kind], maxLanes, byLane[kind], maxChunk, count, numLanes);
    }
}
} // namespace t617
