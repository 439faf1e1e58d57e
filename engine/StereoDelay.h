// The delay of the master chain: two lines of up to 2.5 s, a delay time that
// glides towards its target with a one-pole of 1250 samples (the taps bend in
// pitch while it moves), a one-pole damping filter in each tap and a saturating
// write, sat(x) = x / (1 + |x|/4), that keeps the lines inside -4..4 whatever
// the feedback. In ping-pong mode the mono sum enters the left line only and
// each line feeds the other, so echoes alternate left, right, left...
// The dry signal always passes at full level; the taps are added at `mix`.
//
// Bypassed (mix at or below the chain's threshold) it does no per-sample work:
// the lines and damping states keep their content and the delay time jumps to
// its target, so a change made while bypassed takes effect at once.
//
// It also tracks how long what it writes into the lines has held still: once that
// covers the whole ring, no tail is left in it.
//
// Audio thread for process(), reset() and rest(); prepare() allocates the lines.
#pragma once

#include "engine/DelayBuffer.h"
#include "engine/QuietTime.h"

namespace t617
{
class StereoDelay
{
public:
    static constexpr float offThreshold = 1.0e-4f;
    static constexpr float minSeconds = 0.005f;
    static constexpr float maxSeconds = 2.5f;

    void prepare (double sampleRate);
    void reset() noexcept;

    // What process() would do over numSamples of silence with empty lines: the
    // delay time glides and the write position moves on, to the last bit as when
    // running; the lines stay empty. Only for a delay that isQuiet().
    void rest (int numSamples, float mix, float seconds) noexcept;

    // No tail is left in the lines (QuietTime).
    bool isQuiet() const noexcept;

    // seconds is clamped to minSeconds..maxSeconds (NaN counts as the minimum);
    // damping must lie in 0..1, where the damping filter is stable.
    void process (float* left, float* right, int numSamples,
                  float mix, float seconds, float feedback, float damping, bool pingPong) noexcept;

    // The current, smoothed delay time in samples; negative until the first
    // block after prepare().
    float delaySamples() const noexcept { return smoothed; }

private:
    float targetSamples (float seconds) const noexcept;
    void runLines (float* left, float* right, int numSamples, float mix, float target, float feedback,
                   float damping, bool pingPong) noexcept;

    DelayBuffer lineL, lineR;
    float sampleRate = 44100.0f;
    float smoothed = -1.0f;
    float dampL = 0.0f, dampR = 0.0f;
    QuietTime written;
};
} // namespace t617
