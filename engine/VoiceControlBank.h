// The slow control chains of up to sixteen voices, run side by side: the glide
// towards the note (in double), the drift's countdown, goal and one-pole
// follower, the vibrato's phase and its clock with delay and fade, the voice's
// random stream (drift goals, sample-and-hold steps and the noise source) and
// the analog filter input's noise draws.
//
// Each of these is a recursion from sample to sample whose every step waits for
// the one before (the glide and the drift a subtract, a multiply and an add, a
// random draw six shifts and exclusive ors), while the rest of a voice's control
// state moves in cheap steps. Run one voice at a time, they set the pace of the
// whole control pass; run across voices they cost about as much for sixteen as
// for one. SynthEngine therefore renders a sub-block in steps: every sounding
// voice runs its control pass and leaves its chains' start in a lane
// (Voice::renderControls), the bank runs all lanes, and the voices go on from
// the lanes' values (Voice::renderToFilterLane). Each lane computes exactly what
// the voice's own loop would, in the same order (see FloatLanes.h), four or
// eight voices to a register.
//
// A voice's random stream is one xorshift state (voiceRandomDraw) that, within
// a sample, gives a draw first to the drift when its countdown ends, then to
// the vibrato when its phase wraps, then to the noise source when it sounds. A
// lane draws in that order, so every use gets the draw it would get alone.
//
// Layout: the chains run with sample i of lane L at [i * maxLanes + L]; the
// values a voice's passes read per sample are handed over one lane's samples
// side by side (sample i at [i] of the lane's row), transposed in blocks of eight
// by eight after the run, so that each voice reads them as plain arrays.
// Audio thread only; no allocation.
#pragma once

#include "engine/FloatLanes.h"

#include <cstddef>
#include <cstdint>

namespace t617
{
class VoiceControlBank
{
public:
    static constexpr int maxLanes = 16;
    static constexpr int maxChunk = 32;

    // Where a lane's chains stand before the sub-block, and what drives them.
    struct LaneStart
    {
        double pitch = 60.0, target = 60.0, glideCoef = 1.0;
        float drift = 0.0f;
        float vibTime = 0.0f, sampleTime = 0.0f; // seconds since the start, and per sample
        float vibDelay = 0.0f, vibFade = 0.0f;
        uint32_t noise = 1;     // the filter's noise state (see voiceRandomDraw)
        uint32_t random = 1;    // the voice's own stream
        float driftGoal = 0.0f;
        int32_t driftCount = 0, driftPeriod = 1; // a new goal when the count falls to 0
        float vibPhase = 0.0f, vibInc = 0.0f, vibHeld = 0.0f;
        bool noiseOn = false;   // the noise source draws, scaled by noiseLevel
        float noiseLevel = 0.0f;
        // Which rows the voice reads besides the glide, drift and fade: the
        // vibrato's phase or its held value, and the filter input's noise.
        bool readsPhase = true, readsHeld = true, readsDraws = true;
    };

    void setLane (int lane, const LaneStart& start) noexcept;

    // Runs lanes 0 .. numLanes - 1 over `count` samples (at most maxChunk).
    void run (int numLanes, int count) noexcept;

    // A lane's row of per-sample values (sample i at [i]): the glided note
    // (as the voice's float), the drift, the vibrato's fade, the vibrato's
    // phase and held value as the sample's shape reads them (before its step),
    // the noise source's value (where it sounds) and the filter input's noise
    // draw. The phase, held value and draw rows are filled when a lane asks
    // for them, the noise source's when a lane's sounds.
    const float* glided (int lane) const noexcept { return byLane[glidedRow] + lane * maxChunk; }
    const float* drifts (int lane) const noexcept { return byLane[driftRow] + lane * maxChunk; }
    const float* fades (int lane) const noexcept { return byLane[fadeRow] + lane * maxChunk; }
    const float* vibPhases (int lane) const noexcept { return byLane[phaseRow] + lane * maxChunk; }
    const float* vibHelds (int lane) const noexcept { return byLane[heldRow] + lane * maxChunk; }
    const float* sourceNoises (int lane) const noexcept { return byLane[sourceNoiseRow] + lane * maxChunk; }
    const float* noiseDraws (int lane) const noexcept { return byLane[drawRow] + lane * maxChunk; }

    // The chains' state after sample i's step.
    double glideAt (int lane, int i) const noexcept { return glide[i * maxLanes + lane]; }
    float vibTimeAfter (int lane, int i) const noexcept { return vibTime[i * maxLanes + lane]; }
    uint32_t noiseAfter (int lane, int i) const noexcept { return noiseState[i * maxLanes + lane]; }
    uint32_t randomAfter (int lane, int i) const noexcept { return random[i * maxLanes + lane]; }
    float driftGoalAfter (int lane, int i) const noexcept { return driftGoal[i * maxLanes + lane]; }
    int32_t driftCountAfter (int lane, int i) const noexcept { return driftCount[i * maxLanes + lane]; }
    float vibPhaseAfter (int lane, int i) const noexcept { return vibPhase[i * maxLanes + lane]; }
    float vibHeldAfter (int lane, int i) const noexcept { return vibHeld[i * maxLanes + lane]; }

private:
    alignas (32) double startPitch[maxLanes] {};
    alignas (32) double target[maxLanes] {};
    alignas (32) double glideCoef[maxLanes] {};
    alignas (32) float startDrift[maxLanes] {};
    alignas (32) float startVibTime[maxLanes] {};
    alignas (32) float sampleTime[maxLanes] {};
    alignas (32) float vibDelay[maxLanes] {};
    alignas (32) float vibFade[maxLanes] {};
    alignas (32) uint32_t startNoise[maxLanes] {};
    alignas (32) uint32_t startRandom[maxLanes] {};
    alignas (32) float startDriftGoal[maxLanes] {};
    alignas (32) int32_t startDriftCount[maxLanes] {};
    alignas (32) int32_t driftPeriod[maxLanes] {};
    alignas (32) float startVibPhase[maxLanes] {};
    alignas (32) float vibInc[maxLanes] {};
    alignas (32) float startVibHeld[maxLanes] {};
    alignas (32) int32_t noiseOn[maxLanes] {}; // all ones where the noise source draws
    alignas (32) float noiseLevel[maxLanes] {};
    bool readsPhase[maxLanes] {}, readsHeld[maxLanes] {}, readsDraws[maxLanes] {};

    // The chains' state, sample by sample.
    alignas (32) double glide[maxChunk * maxLanes] {};
    alignas (32) float vibTime[maxChunk * maxLanes] {};
    alignas (32) uint32_t noiseState[maxChunk * maxLanes] {};
    alignas (32) uint32_t random[maxChunk * maxLanes] {};
    alignas (32) float driftGoal[maxChunk * maxLanes] {};
    alignas (32) int32_t driftCount[maxChunk * maxLanes] {};
    alignas (32) float vibPhase[maxChunk * maxLanes] {};
    alignas (32) float vibHeld[maxChunk * maxLanes] {};

    // The handed-over values as the chains leave them, and the lanes' rows.
    enum Row
    {
        glidedRow,
        driftRow,
        fadeRow,
        phaseRow,
        heldRow,
        sourceNoiseRow,
        drawRow,
        rowKinds
    };
    alignas (32) float bySample[rowKinds][maxChunk * maxLanes] {};
    alignas (32) float byLane[rowKinds][maxLanes * maxChunk] {};

    template <typename V, typename D, std::size_t groups>
    void runLanes (int count, bool anyNoise) noexcept;
    template <std::size_t groups>
    void runWide (int count, bool anyNoise) noexcept;
    void handOver (int numLanes, int count) noexcept;
};
} // namespace t617
