#include "engine/VoiceCutoffBank.h"

#include "engine/ArrayTranspose.h"

namespace t617
{
void VoiceCutoffBank::setLane (int lane, const LaneStart& s) noexcept
{
    startSmoothed[lane] = s.smoothed;
    smoothingStep[lane] = s.step;
    spread[lane] = s.spread;
    maxCutoff[lane] = s.maxCutoff;
    piOverFs[lane] = s.piOverFs;
    sampleRateF[lane] = s.sampleRateF;
    laneSamples[lane] = s.count;
}

// The voice's step, written over lanes: a smoothing not yet set takes the
// target first.
template <typename V, std::size_t groups>
[[gnu::always_inline]] inline void VoiceCutoffBank::smoothLanes (int count) noexcept
{
    constexpr int width = (int) (sizeof (V) / sizeof (float));
    V value[groups], step[groups];
    for (std::size_t g = 0; g < groups; ++g)
    {
        value[g] = lanes::load<V> (startSmoothed + (int) g * width);
        step[g] = lanes::load<V> (smoothingStep + (int) g * width);
    }

    const V unset = lanes::broadcast<V> (-999.0f);
    for (int i = 0; i < count; ++i)
    {
        for (std::size_t g = 0; g < groups; ++g)
        {
            const int at = i * maxLanes + (int) g * width;
            const V held = lanes::load<V> (target + at);
            value[g] = lanes::select (value[g] < unset, held, value[g]);
            value[g] += (held - value[g]) * step[g];
            lanes::store (smoothedAt + at, value[g]);
        }
    }
}

template <std::size_t groups>
__attribute__ ((target ("avx2"))) void VoiceCutoffBank::smoothEight (int count) noexcept
{
    smoothLanes<FloatLanes8, groups> (count);
}

__attribute__ ((target ("avx512f"))) void VoiceCutoffBank::smoothSixteen (int count) noexcept
{
    smoothLanes<FloatLanes16, 1> (count);
}

void VoiceCutoffBank::smooth (int numLanes, int count) noexcept
{
    const lanes::LaneSet set = lanes::widestLaneSet();
    if (set == lanes::LaneSet::avx512 && numLanes > wideLaneCount)
    {
        smoothSixteen (count);
        return;
    }
    if (set != lanes::LaneSet::sse2)
    {
        if (numLanes <= wideLaneCount)
            smoothEight<1> (count);
        else
            smoothEight<2> (count);
        return;
    }
    switch ((numLanes + laneCount - 1) / laneCount)
    {
        case 1:  smoothLanes<FloatLanes, 1> (count); break;
        case 2:  smoothLanes<FloatLanes, 2> (count); break;
        case 3:  smoothLanes<FloatLanes, 3> (count); break;
        default: smoothLanes<FloatLanes, 4> (count); break;
    }
}

// The voice's warped cutoff (VoiceFilter::limitedCutoff and warpArgument, then
// the kind's function) for the lanes set since the last run, packed side by
// side in `warped` (lane set[k] of sample i at [i * width + k]), so that the
// work follows the voices whose cutoff moves, however they lie in the lanes.
template <int kind>
void VoiceCutoffBank::warp (const int* set, int width, int count) noexcept
{
    float spreadOf[maxLanes], ceilingOf[maxLanes], piOverFsOf[maxLanes], rateOf[maxLanes];
    for (int k = 0; k < width; ++k)
    {
        spreadOf[k] = spread[set[k]];
        ceilingOf[k] = maxCutoff[set[k]];
        piOverFsOf[k] = piOverFs[set[k]];
        rateOf[k] = sampleRateF[set[k]];
    }

    // Where every lane is set, the packed rows are the lanes' rows as they lie.
    const int total = count * width;
    if (set[width - 1] == width - 1)
    {
        for (int i = 0; i < count; ++i)
            for (int k = 0; k < width; ++k)
                warped[i * width + k] = (smoothedAt[i * maxLanes + k] - 69.0f) / 12.0f;
    }
    else
    {
        for (int i = 0; i < count; ++i)
            for (int k = 0; k < width; ++k)
                warped[i * width + k] = (smoothedAt[i * maxLanes + set[k]] - 69.0f) / 12.0f;
    }
    exactmath::exp2Batch (warped, warped, total);
    for (int i = 0; i < count; ++i)
        for (int k = 0; k < width; ++k)
        {
            // A digital lane's spread is 1: the product is the cutoff itself.
            const float fc = VoiceFilter::clampedCutoff (440.0f * warped[i * width + k] * spreadOf[k], ceilingOf[k]);
            warped[i * width + k] = VoiceFilter::warpArgument<kind> (fc, piOverFsOf[k], rateOf[k]);
        }
    VoiceFilter::warpArguments<kind> (warped, total);
}

void VoiceCutoffBank::run (int numLanes, int count, int filterKind, float* w, int stride) noexcept
{
    if (numLanes <= 0 || count <= 0)
        return;
    numLanes = numLanes < maxLanes ? numLanes : maxLanes;
    count = count < maxChunk ? count : maxChunk;
    int set[maxLanes];
    int width = 0;
    for (int l = 0; l < numLanes; ++l)
        if (laneSamples[l] > 0)
            set[width++] = l;
    if (width == 0)
        return;

    // Lanes and samples past the ends may be transposed too; nobody reads them.
    lanes::transposeArray (targetRows, maxChunk, target, maxLanes, numLanes, count);
    smooth (numLanes, count);

    VoiceFilter::dispatchKind (filterKind, [&] (auto kind) { warp<kind> (set, width, count); });

    // Where the set lanes are the first ones and none ended early, the packed
    // rows go over as they lie.
    bool full = set[width - 1] == width - 1;
    for (int k = 0; k < width; ++k)
        full &= laneSamples[set[k]] >= count;
    if (full)
        for (int i = 0; i < count; ++i)
            for (int k = 0; k < width; ++k)
                w[i * stride + k] = warped[i * width + k];

    for (int k = 0; k < width; ++k)
    {
        const int l = set[k];
        const int n = laneSamples[l] < count ? laneSamples[l] : count;
        if (! full)
        {
            for (int i = 0; i < n; ++i)
                w[i * stride + l] = warped[i * width + k];
            // A voice that ended inside the chunk holds its last value to the end.
            for (int i = n; i < count; ++i)
                w[i * stride + l] = warped[(n - 1) * width + k];
        }
        lastSmoothed[l] = smoothedAt[(n - 1) * maxLanes + l];
        lastWarped[l] = warped[(n - 1) * width + k];
        laneSamples[l] = 0;
    }
}
} // namespace t617
