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

namespace
{
template <int kind, bool analog, std::size_t groups>
void runGroups (VoiceFilter::State<FloatLanes>* states, const VoiceFilter::Constants<FloatLanes>* constants,
                const float* x, const float* w, float* y, int count, int type) noexcept
{
    runFilterLanes<kind, analog, FloatLanes, groups> (states, constants, x, w, y, count, VoiceFilterBank::maxLanes,
                                                       type);
}

template <int kind, bool analog>
void runKind (int groups, VoiceFilter::State<FloatLanes>* states, const VoiceFilter::Constants<FloatLanes>* constants,
              const float* x, const float* w, float* y, int count, int type) noexcept
{
    switch (groups)
    {
        case 1:  runGroups<kind, analog, 1> (states, constants, x, w, y, count, type); break;
        case 2:  runGroups<kind, analog, 2> (states, constants, x, w, y, count, type); break;
        case 3:  runGroups<kind, analog, 3> (states, constants, x, w, y, count, type); break;
        default: runGroups<kind, analog, 4> (states, constants, x, w, y, count, type); break;
    }
}
} // namespace

void VoiceFilterBank::run (int filterType, bool analog, int numLanes, int count) noexcept
{
    if (numLanes <= 0 || count <= 0)
        return;
    numLanes = numLanes < maxLanes ? numLanes : maxLanes;
    count = count < maxChunk ? count : maxChunk;

    const int groups = (numLanes + laneCount - 1) / laneCount;
    for (int l = numLanes; l < groups * laneCount; ++l)
        silenceLane (l, count);

    using Run = void (*) (int, VoiceFilter::State<FloatLanes>*, const VoiceFilter::Constants<FloatLanes>*,
                          const float*, const float*, float*, int, int);
    static constexpr Run runs[4][2] = {
        { &runKind<VoiceFilter::ladderKind, false>, &runKind<VoiceFilter::ladderKind, true> },
        { &runKind<VoiceFilter::stateVariableKind, false>, &runKind<VoiceFilter::stateVariableKind, true> },
        { &runKind<VoiceFilter::t617Kind, false>, &runKind<VoiceFilter::t617Kind, true> },
        { &runKind<VoiceFilter::silentKind, false>, &runKind<VoiceFilter::silentKind, true> }
    };
    runs[VoiceFilter::kindOf (filterType)][analog ? 1 : 0](groups, states, constants, x, w, y, count, filterType);
}
} // namespace t617
