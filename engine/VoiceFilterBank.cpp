#include "engine/VoiceFilterBank.h"

namespace t617
{
void VoiceFilterBank::setLane (int index, const VoiceFilter::State<float>& s,
                               const VoiceFilter::Constants<float>& c) noexcept
{
    auto& state = states[index / laneCount];
    auto& k = constants[index / laneCount];
    const int l = index % laneCount;
    for (int i = 0; i < 4; ++i)
        state.ladder[i][l] = s.ladder[i];
    state.svf1[l] = s.svf1;
    state.svf2[l] = s.svf2;
    state.t617State1[l] = s.t617State1;
    state.t617State2[l] = s.t617State2;
    k.ladderK[l] = c.ladderK;
    k.ladderInputGain[l] = c.ladderInputGain;
    k.svfK[l] = c.svfK;
    k.t617Resonance[l] = c.t617Resonance;
}

VoiceFilter::State<float> VoiceFilterBank::laneState (int index) const noexcept
{
    const auto& state = states[index / laneCount];
    const int l = index % laneCount;
    return { { state.ladder[0][l], state.ladder[1][l], state.ladder[2][l], state.ladder[3][l] },
             state.svf1[l],
             state.svf2[l],
             state.t617State1[l],
             state.t617State2[l] };
}

void VoiceFilterBank::silenceLane (int index, int count) noexcept
{
    setLane (index, {}, {});
    for (int i = 0; i < count; ++i)
    {
        x[i * maxLanes + index] = 0.0f;
        w[i * maxLanes + index] = 0.0f;
    }
}

void VoiceFilterBank::run (int filterType, bool analog, int numLanes, int count) noexcept
{
    if (numLanes <= 0 || count <= 0)
        return;
    numLanes = numLanes < maxLanes ? numLanes : maxLanes;
    count = count < maxChunk ? count : maxChunk;

    const int groups = (numLanes + laneCount - 1) / laneCount;
    for (int l = numLanes; l < groups * laneCount; ++l)
        silenceLane (l, count);

    const auto runWith = [&] (auto runLanes) { runLanes (states, constants, x, w, y, count, maxLanes, filterType); };
    switch (groups)
    {
        case 1:  runWith (filterLanesRunFor<FloatLanes, 1> (filterType, analog)); break;
        case 2:  runWith (filterLanesRunFor<FloatLanes, 2> (filterType, analog)); break;
        case 3:  runWith (filterLanesRunFor<FloatLanes, 3> (filterType, analog)); break;
        default: runWith (filterLanesRunFor<FloatLanes, 4> (filterType, analog)); break;
    }
}
} // namespace t617
