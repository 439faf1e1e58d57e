// The global modulation LFO of the sixteen-voice engine ("l2" parameters). One
// value per sample, handed to every voice of a sub-block; the voices scale it
// into wave position, pitch and cutoff modulation themselves.
//
// Free running, the phase advances by rate / sample rate per sample and a new
// sample-and-hold value is drawn at each wrap, to be used from the next sample
// on. Synchronised to a playing host transport, the phase is taken from the
// host's beat position, so the LFO lands on the same point of the bar every time
// the song plays; a fresh sample-and-hold value is drawn whenever that phase
// falls (a wrap, or the host jumping back), and used at once. While the
// transport stands still a synchronised LFO runs freely at its tempo rate,
// carrying on from the phase it had.
//
// Threads: owned by SynthEngine; audio thread only. No allocation.
// Invariants: the phase stays in 0..1 and every output in -1..1, whatever the
// rate, tempo or transport position.
#pragma once

#include "engine/EngineParams.h"

#include <cstdint>

namespace t617
{
class ModLfo
{
public:
    static constexpr uint32_t constructionSeed = 0x9E3779B9u;
    static constexpr uint32_t prepareSeed = 0xC0FFEEu;

    void setSampleRate (double newSampleRate) noexcept { sampleRate = newSampleRate; }
    void seed (uint32_t state) noexcept { random = state; }
    void resetPhase() noexcept { phase = 0.0f; }

    // Fixes the block's shape, rate and timing. The transport counts from the
    // block's first sample.
    void beginBlock (const EngineParams& params, const TransportInfo& transport) noexcept;

    // Advances over the block's samples firstSample .. firstSample + count - 1 and,
    // unless out is null, writes their values. Advancing without values keeps the
    // phase and the sample-and-hold draws exactly as if they had been written.
    void process (float* out, int firstSample, int count) noexcept;

    float getPhase() const noexcept { return phase; }
    float getHeld() const noexcept { return held; }

private:
    float shapeAt (float phi) const noexcept;
    template <int kind>
    static float shaped (float phi, float held) noexcept;
    template <int kind>
    static void shapeRun (const float* phases, float* out, int count) noexcept;
    void draw() noexcept;

    double sampleRate = 44100.0;
    float phase = 0.0f;
    float held = 0.0f;
    uint32_t random = constructionSeed;

    int shape = LfoShape::triangle; // "l2Wave"
    bool synced = false;
    float increment = 0.0f;
    double samplesPerBeat = 0.0;
    double ppqPosition = 0.0;
    double beats = 4.0;
};
} // namespace t617
