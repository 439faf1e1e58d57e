#include "engine/VoiceControlBank.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace t617
{
namespace
{
typedef double DoubleLanes __attribute__ ((vector_size (16)));
// Only inside functions compiled for AVX2, like FloatLanes8.
typedef double DoubleLanes4 __attribute__ ((vector_size (32)));
typedef uint32_t UintLanes __attribute__ ((vector_size (16)));
typedef uint32_t UintLanes8 __attribute__ ((vector_size (32)));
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
}

// Every step is the voice's own, written over lanes: the glide, the drift, the
// vibrato's fade (0 before the delay, then rising over the fade time, at once to
// 1 for fades up to a millisecond) and voiceRandomDraw.
template <typename V, typename D, std::size_t groups>
[[gnu::always_inline]] inline void VoiceControlBank::runLanes (int count) noexcept
{
    using U = std::conditional_t<sizeof (V) == sizeof (FloatLanes), UintLanes, UintLanes8>;
    using I = std::conditional_t<sizeof (V) == sizeof (FloatLanes), LaneMask, LaneMask8>;
    constexpr int width = (int) (sizeof (V) / sizeof (float));
    constexpr int doubleWidth = (int) (sizeof (D) / sizeof (double));
    constexpr std::size_t doubleGroups = groups * (std::size_t) (width / doubleWidth);

    D pitch[doubleGroups], goal[doubleGroups], coef[doubleGroups];
    for (std::size_t g = 0; g < doubleGroups; ++g)
    {
        pitch[g] = lanes::load<D> (startPitch + (int) g * doubleWidth);
        goal[g] = lanes::load<D> (target + (int) g * doubleWidth);
        coef[g] = lanes::load<D> (glideCoef + (int) g * doubleWidth);
    }
    V follower[groups], time[groups], dt[groups], delay[groups], fadeTime[groups];
    U noise[groups];
    for (std::size_t g = 0; g < groups; ++g)
    {
        noise[g] = lanes::load<U> (startNoise + (int) g * width);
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
            pitch[g] += (goal[g] - pitch[g]) * coef[g];
            lanes::store (glide + i * maxLanes + (int) g * doubleWidth, pitch[g]);
        }
        for (std::size_t g = 0; g < groups; ++g)
        {
            const int at = i * maxLanes + (int) g * width;
            follower[g] += (lanes::load<V> (driftGoal + at) - follower[g]) * driftRate;
            lanes::store (drift + at, follower[g]);

            const V t = time[g];
            V f = (t - delay[g]) / fadeTime[g];
            f = lanes::select (f < one, f, one);
            f = lanes::select (fadeTime[g] <= shortFade, one, f);
            lanes::store (fade + at, lanes::select (t >= delay[g], f, zero));
            time[g] = t + dt[g];
            lanes::store (vibTime + at, time[g]);

            U r = noise[g];
            r ^= r << 13;
            r ^= r >> 17;
            r ^= r << 5;
            noise[g] = r;
            lanes::store (noiseState + at, r);
            lanes::store (noiseDraw + at, __builtin_convertvector ((I) r, V) * drawScale);
        }
    }
}

template <std::size_t groups>
__attribute__ ((target ("avx2"))) void VoiceControlBank::runWide (int count) noexcept
{
    runLanes<FloatLanes8, DoubleLanes4, groups> (count);
}

void VoiceControlBank::run (int numLanes, int count) noexcept
{
    if (numLanes <= 0 || count <= 0)
        return;
    numLanes = numLanes < maxLanes ? numLanes : maxLanes;
    count = count < maxChunk ? count : maxChunk;

    // Lanes above numLanes in the last group run on whatever they last held;
    // nobody reads them.
    if (wide)
    {
        if (numLanes <= wideLaneCount)
            runWide<1> (count);
        else
            runWide<2> (count);
        return;
    }
    switch ((numLanes + laneCount - 1) / laneCount)
    {
        case 1:  runLanes<FloatLanes, DoubleLanes, 1> (count); break;
        case 2:  runLanes<FloatLanes, DoubleLanes, 2> (count); break;
        case 3:  runLanes<FloatLanes, DoubleLanes, 3> (count); break;
        default: runLanes<FloatLanes, DoubleLanes, 4> (count); break;
    }
}
} // namespace t617
