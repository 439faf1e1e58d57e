// The "Hybrid" cutoff's smoothing of up to sixteen voices, run side by side.
//
// Between clock ticks a "Hybrid" voice holds its cutoff target and smooths
// towards it with a one-pole step per sample (a subtract, a multiply and an add,
// each waiting for the one before). One voice at a time, that chain sets the
// pace of its chunk; across voices it costs about as much for sixteen as for one.
// So a voice whose cutoff still moves leaves the held target of each sample in
// a lane here (Voice::renderToFilterLane), the bank runs all lanes, and the
// voice warps the smoothed values into its filter lane
// (Voice::warpCutoffToFilterLane). Each lane computes exactly what the voice's
// own loop would, in the same order (see FloatLanes.h), four, eight or sixteen
// voices to a register.
//
// Layout: sample i of lane L is at [i * maxLanes + L]. Audio thread only; no
// allocation.
#pragma once

#include "engine/FloatLanes.h"

#include <cstddef>

namespace t617
{
class VoiceCutoffBank
{
public:
    static constexpr int maxLanes = 16;
    static constexpr int maxChunk = 32;

    // Where a lane's smoothing stands before the sub-block (below -999: not
    // set yet, it starts at the first target) and its step per sample.
    void setLane (int lane, float smoothed, float step) noexcept
    {
        startSmoothed[lane] = smoothed;
        smoothingStep[lane] = step;
    }

    // The held target of each sample, written by the voice: sample i at
    // [i * maxLanes].
    float* targets (int lane) noexcept { return target + lane; }

    // Runs lanes 0 .. numLanes - 1 over `count` samples (at most maxChunk).
    // Lanes nobody wrote run on whatever they last held; nobody reads them.
    void run (int numLanes, int count) noexcept;

    // The smoothed cutoff of each sample: sample i at [i * maxLanes].
    const float* smoothed (int lane) const noexcept { return smoothedAt + lane; }

    // The widest lanes the processor has and lanes::widestLaneSet allows (the
    // default), or four; the result is the same.
    void useWideLanes (bool on) noexcept { wide = on && lanes::wideLanesAvailable(); }

private:
    alignas (64) float startSmoothed[maxLanes] {};
    alignas (64) float smoothingStep[maxLanes] {};
    alignas (64) float target[maxChunk * maxLanes] {};
    alignas (64) float smoothedAt[maxChunk * maxLanes] {};
    bool wide = lanes::wideLanesAvailable();

    template <typename V, std::size_t groups>
    void runLanes (int count) noexcept;
    template <std::size_t groups>
    void runEight (int count) noexcept;
    void runSixteen (int count) noexcept;
};
} // namespace t617
