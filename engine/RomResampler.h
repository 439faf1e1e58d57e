// Turns the "T617" engine's fixed 44.1 kHz ticks into samples at the host rate
// by linear interpolation between the last two ticks. Each output sample first
// moves the position by 44100 / host rate and runs as many ticks as that crosses
// (none, one or several), so the output lags the ticks by up to one tick: at
// 48 kHz the first output sample is 0. Audio thread only.
#pragma once

#include <cmath>

namespace t617
{
class RomResampler
{
public:
    static constexpr double tickRate = 44100.0;

    // Ticks per output sample; a rate that is not positive runs at 44.1 kHz.
    void setHostRate (double sampleRate) noexcept { ratio = sampleRate > 0.0 ? tickRate / sampleRate : 1.0; }

    bool isUnity() const noexcept { return std::abs (ratio - 1.0) < 1.0e-9; }

    void reset() noexcept { phase = prev = curr = 0.0; }

    template <typename TickFunction>
    double next (TickFunction&& tick)
    {
        phase += ratio;
        while (phase >= 1.0)
        {
            prev = curr;
            curr = tick();
            phase -= 1.0;
        }
        return prev + (curr - prev) * phase;
    }

private:
    double ratio = 1.0;
    double phase = 0.0;
    double prev = 0.0, curr = 0.0;
};
} // namespace t617
