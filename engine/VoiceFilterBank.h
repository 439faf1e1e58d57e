// The filters of up to sixteen voices, run side by side.
//
// A voice's filter is one long feedback chain from sample to sample (the ladder's
// is ~100 cycles of latency per sample), so one voice at a time leaves the
// processor mostly waiting. SynthEngine therefore renders a sub-block in steps
// (see Voice.h): every sounding voice writes its filter input into a lane of the
// bank (Voice::renderToFilterLane), the bank runs all lanes together, four voices
// per SSE register and up to four registers interleaved, and the voices finish
// from their lanes' output (Voice::finishFromFilterLanes). Each lane computes
// exactly what the voice's own filter would (see FloatLanes.h), so the result
// does not depend on which voices share a register. On processors with AVX2 the
// bank runs eight voices per register instead, and with AVX-512 all sixteen in
// one (when more than eight sound), with the same result.
//
// Layout: sample i of lane L is at [i * maxLanes + L], so one load takes a
// sample of four voices. Audio thread only; no allocation.
#pragma once

#include "engine/FloatLanes.h"
#include "engine/VoiceFilter.h"

#include <cstddef>

namespace t617
{
// Where a voice writes the filter input of a chunk (x after the input stage, w
// the warped cutoff) and later reads the filter's output y: sample i at
// [i * stride].
struct FilterLane
{
    float* x = nullptr;
    float* w = nullptr;
    const float* y = nullptr;
    int stride = 1;
};

// Runs `count` samples of `groups` values of type V side by side; sample i of
// lane L is at [i * stride + L]. With V = float and one group it is one filter.
template <int kind, bool analog, typename V, std::size_t groups>
[[gnu::always_inline]] inline void runFilterLanes (VoiceFilter::State<V>* states, const VoiceFilter::Constants<V>* constants, const float* x,
                     const float* w, float* y, int count, int stride, int type) noexcept
{
    constexpr int width = (int) (sizeof (V) / sizeof (float));
    VoiceFilter::State<V> st[groups];
    VoiceFilter::Constants<V> c[groups];
    for (std::size_t g = 0; g < groups; ++g)
    {
        st[g] = states[g];
        c[g] = constants[g];
    }

    for (int i = 0; i < count; ++i)
    {
        for (std::size_t g = 0; g < groups; ++g)
        {
            const int at = i * stride + (int) g * width;
            const V out = VoiceFilter::step<kind, analog> (st[g], lanes::load<V> (x + at), lanes::load<V> (w + at),
                                                             c[g], type);
            lanes::store (y + at, out);
        }
    }

    for (std::size_t g = 0; g < groups; ++g)
        states[g] = st[g];
}

template <typename V, std::size_t groups>
using FilterLanesRun = void (*) (VoiceFilter::State<V>*, const VoiceFilter::Constants<V>*, const float*, const float*,
                                 float*, int, int, int);

// runFilterLanes for a filter type and mode known only at run time.
template <typename V, std::size_t groups>
FilterLanesRun<V, groups> filterLanesRunFor (int filterType, bool analog) noexcept
{
    return VoiceFilter::dispatch (filterType, analog, [] (auto kind, auto analogMode) -> FilterLanesRun<V, groups> {
        return &runFilterLanes<kind, analogMode, V, groups>;
    });
}

class VoiceFilterBank
{
public:
    static constexpr int maxLanes = 16;
    static constexpr int maxChunk = 32;

    FilterLane lane (int index) noexcept { return { x + index, w + index, y + index, maxLanes }; }
    const float* output (int index) const noexcept { return y + index; }

    void setLane (int index, const VoiceFilter::State<float>& state, const VoiceFilter::Constants<float>& c) noexcept;
    VoiceFilter::State<float> laneState (int index) const noexcept;

    // Runs lanes 0 .. numLanes - 1 over `count` samples (at most maxChunk) with
    // the block's filter type and mode. Lanes above numLanes in the last group
    // run on silence.
    void run (int filterType, bool analog, int numLanes, int count) noexcept;

private:
    void silenceLane (int index, int count) noexcept;
    void silenceAbove (int numLanes, int upTo, int count) noexcept;

    alignas (16) float x[maxChunk * maxLanes] {};
    alignas (16) float w[maxChunk * maxLanes] {};
    alignas (16) float y[maxChunk * maxLanes] {};
    VoiceFilter::State<FloatLanes> states[maxLanes / laneCount] {};
    VoiceFilter::Constants<FloatLanes> constants[maxLanes / laneCount] {};
};
} // namespace t617
