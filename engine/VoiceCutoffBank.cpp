#include "engine/VoiceCutoffBank.h"

namespace t617
{
// The voice's step, written over lanes: a smoothing not yet set takes the
// target first.
template <typename V, std::size_t groups>
[[gnu::always_inline]] inline void VoiceCutoffBank::runLanes (int count) noexcept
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
__attribute__ ((target ("avx2"))) void VoiceCutoffBank::runEight (int count) noexcept
{
    runLanes<FloatLanes8, groups> (count);
}

__attribute__ ((target ("avx512f"))) void VoiceCutoffBank::runSixteen (int count) noexcept
{
    runLanes<FloatLanes16, 1> (count);
}

void VoiceCutoffBank::run (int numLanes, int count) noexcept
{
    if (numLanes <= 0 || count <= 0)
        return;
    numLanes = numLanes < maxLanes ? numLanes : maxLanes;
    count = count < maxChunk ? count : maxChunk;

    const lanes::LaneSet set = wide ? lanes::widestLaneSet() : lanes::LaneSet::sse2;
    if (set == lanes::LaneSet::avx512 && numLanes > wideLaneCount)
    {
        runSixteen (count);
        return;
    }
    if (set != lanes::LaneSet::sse2)
    {
        if (numLanes <= wideLaneCount)
            runEight<1> (count);
        else
            runEight<2> (count);
        return;
    }
    switch ((numLanes + laneCount - 1) / laneCount)
    {
        case 1:  runLanes<FloatLanes, 1> (count); break;
        case 2:  runLanes<FloatLanes, 2> (count); break;
        case 3:  runLanes<FloatLanes, 3> (count); break;
        default: runLanes<FloatLanes, 4> (count); break;
    }
}
} // namespace t617
