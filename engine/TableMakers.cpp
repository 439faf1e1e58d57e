/*
 * Builds wavetables frame by frame: a table of 32 or 16 frames calls the generator once per frame
 * with its index and a 0..1 position, normalises each frame to a 0.98 peak, then calls rebuildAll
 * once all frames exist. additiveFrame sums harmonics through a shared inverse FFT;
 * quantiseVexFrame coarsens a frame to steps of 1/127 held over runs of eight samples.
 */
#include "engine/TableMakers.h"

#include "engine/FloatMath.h"
#include "engine/SharedFft.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace t617
{
namespace
{
constexpr int frameSize = Wavetable::frameSize;
constexpr int maxHarmonic = frameSize / 2 - 1;
constexpr float factoryPeak = 0.98f;

std::unique_ptr<Wavetable> makeTableOf (int numFrames, const char* name, const FrameGenerator& generator)
{
    auto table = std::make_unique<Wavetable> (name, numFrames);

    for (int i = 0; i < numFrames; ++i)
        makeFrame (*table, i, generator);

    table->rebuildAll();
    return table;
}
} // namespace

void makeFrame (Wavetable& table, int frame, const FrameGenerator& generator)
{
    // The position runs from 0 at the first frame to 1 at the last; in a 16-frame table, frame 15
    // gets 15/15 = 1.
    generator (frame, (float) frame / (float) (table.numFrames - 1), table.frameData (frame));
    table.normaliseFrame (frame, factoryPeak);
}

void additiveFrame (float* out, int numHarmonics, const HarmonicFunction& harmonic)
{
    const auto& fft = sharedFft (Wavetable::fftOrder);

    alignas (16) std::array<float, 2 * frameSize> spectrum {};
    // Harmonics above frameSize/2 - 1 are dropped, and bin 0 is never written, so the frame has no
    // DC offset.
    const int count = std::min (numHarmonics, maxHarmonic);

    // The inverse transform doubles each bin (its conjugate twin) and divides by
    // 2048, hence the factor 1024; a negative imaginary part makes a sine.
    for (int k = 1; k <= count; ++k)
    {
        const auto h = harmonic (k);
        spectrum[(size_t) (2 * k)] = h.cosine * (float) frameSize * 0.5f;
        spectrum[(size_t) (2 * k + 1)] = -h.sine * (float) frameSize * 0.5f;
    }

    fft.performRealOnlyInverseTransform (spectrum.data());
    // The transform needs a buffer of twice the frame size, but only its first frameSize values
    // are copied out as the frame.
    std::copy (spectrum.begin(), spectrum.begin() + frameSize, out);
}

void quantiseVexFrame (float* frame)
{
    constexpr int runLength = 8;

    // Starting at 1e-6 keeps a silent frame from dividing by zero.
    float m = 1.0e-6f;
    for (int i = 0; i < frameSize; ++i)
        m = std::max (m, std::abs (frame[i]));

    for (int start = 0; start < frameSize; start += runLength)
    {
        // Each run takes the value of its first sample, scaled so the peak maps to 127: a sample
        // of m/2 gives 63.5, rounded to 64, so the run holds 64/127.
        const float v = fmath::roundHalfAwayFast (frame[start] / m * 127.0f) / 127.0f;
        std::fill (frame + start, frame + start + runLength, v);
    }
}

std::unique_ptr<Wavetable> makeTable (const char* name, const FrameGenerator& generator)
{
    return makeTableOf (32, name, generator);
}

std::unique_ptr<Wavetable> makeTable16 (const char* name, const FrameGenerator& generator)
{
    return makeTableOf (16, name, generator);
}
} // namespace t617
