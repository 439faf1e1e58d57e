// The chorus of the master chain, in three modes that share one LFO phase:
//   "I" and "II": a mono sum, with a faint noise floor written into each line,
//       read by two taps sweeping in opposite directions between 1.66 and
//       5.35 ms (LFO 0.513 Hz and 0.863 Hz), each tap low-passed twice at 8 kHz
//       and saturated. Rate and depth settings are not used.
//   "III": each channel through its own line, a sine sweep from 6.5 ms over
//       0.5..5 ms by depth at the set rate; no noise, filter or saturation.
// Bypassed (mix at or below the chain's threshold) it only advances the LFO
// phase over the block; lines and filter states keep their content and are
// heard again when the chorus comes back.
//
// The lines hold only what came in (no feedback), so once the input has held
// still for a whole line length no tail is left in them (QuietTime). "I" and "II"
// are never quiet while on: their noise floor (about -90 dBFS) is part of their
// sound, and the noise they leave in the lines is heard when they come back.
//
// Audio thread for process(), reset() and rest(); prepare() allocates the
// lines. The phase and noise state survive prepare() and reset().
#pragma once

#include "engine/DelayBuffer.h"
#include "engine/ParameterChoices.h"
#include "engine/QuietTime.h"

#include <cstdint>

namespace t617
{
class Chorus
{
public:
    static constexpr float offThreshold = 1.0e-4f;

    void prepare (double sampleRate);
    void reset() noexcept;

    // What process() would do over numSamples of silence with empty lines and
    // filters: the LFO and the write positions move on, to the last bit as when
    // running; the lines stay empty. Only for a chorus that isQuiet().
    void rest (int numSamples, float mix, float rate, int mode) noexcept;

    // No tail is left in the lines, and running with these settings would add
    // no noise.
    bool isQuiet (float mix, int mode) const noexcept
    {
        const bool hiss = ChorusMode::isEnsemble (mode) && mix > offThreshold;
        return ! hiss && input.atLeast ((int64_t) lineL.data.size());
    }

    // mode is a ChorusMode; anything but "I" and "II" runs "III". rate (Hz, only "III") must lie
    // in 0..sampleRate/2 and depth (only "III") in 0..1; MasterChain sees to it.
    void process (float* left, float* right, int numSamples, float mix, float rate, float depth, int mode) noexcept;

private:
    void processEnsemble (float* left, float* right, int numSamples, float mix, float rate) noexcept;
    void processStereo (float* left, float* right, int numSamples, float mix, float rate, float depth) noexcept;

    DelayBuffer lineL, lineR;
    float sampleRate = 44100.0f;
    float phase = 0.0f;
    float smoothCoef = 0.5f;     // one-pole at 8 kHz
    float smooth[4] = {};        // [0], [1] left tap's two stages; [2], [3] right tap's
    uint32_t noise = 0x1234567;
    QuietTime input;
};
} // namespace t617
