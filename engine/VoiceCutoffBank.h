// The "Hybrid" cutoff's smoothing of up to sixteen voices, run side by side,
// and the filter's warped cutoff from it.
//
// Between clock ticks a "Hybrid" voice holds its cutoff target and smooths
// towards it with a one-pole step per sample (a subtract, a multiply and an add,
// each waiting for the one before). One voice at a time, that chain sets the
// pace of its chunk; across voices it costs about as much for sixteen as for one.
// So a voice whose cutoff still moves leaves the held target of each sample in
// a lane here (Voice::renderToFilterLane), and the bank smooths all lanes and
// writes the warped cutoff (tan (pi fc / fs) and the like, see VoiceFilter) into
// the same lanes of the filter's input, all lanes' samples in one array, so the
// transcendental functions run over all of them at once. Each lane computes
// exactly what the voice's own loop would, in the same order (see FloatLanes.h),
// four, eight or sixteen voices to a register; the voice takes the last values
// back when it finishes (Voice::finishFromFilterLane).
//
// Layout: sample i of lane L is at [i * maxLanes + L], apart from the targets,
// which the voice writes in its lane's row and the bank transposes (ArrayTranspose.h).
// Audio thread only; no allocation.
#pragma once

#include "engine/FloatLanes.h"
#include "engine/VoiceFilter.h"

#include <cstddef>

namespace t617
{
class VoiceCutoffBank
{
public:
    static constexpr int maxLanes = 16;
    static constexpr int maxChunk = 32;

    // Where a lane's smoothing stands before the sub-block (below -999: not
    // set yet, it starts at the first target), its step per sample, what the
    // warped value depends on besides the cutoff (the filter's setup and the
    // voice's cutoff spread), and the samples it renders (a voice may end
    // inside the sub-block: its lane then holds its last warped value).
    struct LaneStart
    {
        float smoothed = -1000.0f;
        float step = 1.0f;
        float spread = 1.0f;        // 1 for the digital filter mode
        float maxCutoff = 19845.0f;
        float piOverFs = 3.1415927f / 44100.0f, sampleRateF = 44100.0f;
        int count = 0;
    };
    void setLane (int lane, const LaneStart& start) noexcept;

    // The held target of each sample, written by the voice into the lane's
    // row: sample i at [i].
    float* targets (int lane) noexcept { return targetRows + lane * maxChunk; }

    // Runs lanes 0 .. numLanes - 1 over `count` samples (at most maxChunk) and
    // writes the warped cutoff of the lanes set since the last run, for the
    // filter kind of the block (VoiceFilter::kindOf), into w: sample i of lane
    // L at [i * stride + L]. Lanes not set run on whatever they last held and
    // leave w as it is; with none set, nothing runs.
    void run (int numLanes, int count, int filterKind, float* w, int stride) noexcept;

    // Where a lane stands after the last run: its smoothed cutoff and the
    // warped value of its last sample.
    float smoothedAfter (int lane) const noexcept { return lastSmoothed[lane]; }
    float warpedAfter (int lane) const noexcept { return lastWarped[lane]; }

    // The smoothed cutoff of each sample of the last run: sample i at
    // [i * maxLanes].
    const float* smoothed (int lane) const noexcept { return smoothedAt + lane; }

private:
    alignas (64) float startSmoothed[maxLanes] {};
    alignas (64) float smoothingStep[maxLanes] {};
    alignas (64) float spread[maxLanes] {};
    alignas (64) float maxCutoff[maxLanes] {};
    alignas (64) float piOverFs[maxLanes] {};
    alignas (64) float sampleRateF[maxLanes] {};
    int laneSamples[maxLanes] {}; // 0: not set since the last run
    alignas (64) float targetRows[maxLanes * maxChunk] {};
    alignas (64) float target[maxChunk * maxLanes] {}; // the rows transposed: sample i of lane L at [i * maxLanes + L]
    alignas (64) float smoothedAt[maxChunk * maxLanes] {};
    alignas (64) float warped[maxChunk * maxLanes] {};
    float lastSmoothed[maxLanes] {};
    float lastWarped[maxLanes] {};

    void smooth (int numLanes, int count) noexcept;
    template <typename V, std::size_t groups>
    void smoothLanes (int count) noexcept;
    template <std::size_t groups>
    void smoothEight (int count) noexcept;
    void smoothSixteen (int count) noexcept;
    template <int kind>
    void warp (const int* set, int width, int count) noexcept;
};
} // namespace t617
