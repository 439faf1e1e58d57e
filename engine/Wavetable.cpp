#include "engine/Wavetable.h"

#include "engine/FloatMath.h"
#include "engine/SharedFft.h"

#include <algorithm>
#include <cmath>

namespace t617
{
namespace
{
constexpr int halfSpectrum = Wavetable::frameSize / 2; // bin of the Nyquist component
constexpr float silenceFloor = 1.0e-6f;

// One sample of a quantised copy: clamped to +-1, then rounded to a grid of
// 1/steps. NaN becomes 0 so a damaged frame can never put a wild value into the
// copies that the raw-wave oscillators index with.
float quantise (float x, float steps, float stepSize) noexcept
{
    if (x < -1.0f)
        return -1.0f;
    if (x > 1.0f)
        return 1.0f;
    if (std::isnan (x))
        return 0.0f;
    return fmath::roundHalfAwayFast (x * steps) * stepSize;
}

float largestMagnitude (const float* data, size_t count) noexcept
{
    float m = 0.0f;
    for (size_t i = 0; i < count; ++i)
        m = std::max (m, std::abs (data[i]));
    return m;
}

bool isPowerOfTwo (int n) noexcept { return n > 0 && (n & (n - 1)) == 0; }

// The inverse real transform of bins 1 .. numBins - 1 of `bins` (bin 0 and every
// bin from numBins up taken as zero), scaled by 1/2048 like the framework's inverse,
// written to out[0 .. 2047]; `buffer` holds 4096 floats.
//
// It runs through the forward real transform, which the FFT library computes
// about twice as fast as its in-place inverse, and these inverses are most of
// the work of building tables. With X_k = A_k + i B_k, the real sequence
// s_k = A_k + B_k, s_(N-k) = A_k - B_k has a forward transform R with
// N x_j = Re R_j + Im R_j and N x_(N-j) = Re R_j - Im R_j.
void inverseFromForward (const juce::dsp::FFT& fft, const float* bins, int numBins, float* buffer, float* out) noexcept
{
    constexpr int n = Wavetable::frameSize;
    constexpr float scale = 1.0f / (float) n;

    std::fill (buffer, buffer + n, 0.0f);
    for (int k = 1; k < numBins; ++k)
    {
        const float a = bins[2 * k];
        const float b = bins[2 * k + 1];
        buffer[k] = a + b;
        buffer[n - k] = a - b;
    }

    fft.performRealOnlyForwardTransform (buffer, true);

    out[0] = (buffer[0] + buffer[1]) * scale;
    out[n / 2] = (buffer[n] + buffer[n + 1]) * scale;
    for (int j = 1; j < n / 2; ++j)
    {
        const float re = buffer[2 * j];
        const float im = buffer[2 * j + 1];
        out[j] = (re + im) * scale;
        out[n - j] = (re - im) * scale;
    }
}
} // namespace

//==============================================================================
Wavetable::Wavetable (const juce::String& tableName, int frameCount, SampleArena* arena)
    : name (tableName),
      numFrames (juce::jlimit (minFrames, maxFrames, frameCount)),
      frames ((size_t) numFrames * frameSize, SampleAllocator<float> (arena)),
      mips ((size_t) numFrames * numLevels * frameSize, SampleAllocator<float> (arena)),
      frames512 ((size_t) numFrames * size512, SampleAllocator<float> (arena)),
      frames128 ((size_t) numFrames * size128, SampleAllocator<float> (arena))
{
}

Wavetable::Wavetable (const Wavetable& other)
    : name (other.name),
      numFrames (other.numFrames),
      frames (other.frames),
      mips (other.mips),
      frames512 (other.frames512),
      frames128 (other.frames128)
{
    version.store (other.version.load());
}

Wavetable::RebuildScratch::RebuildScratch()
    : fft (sharedFft (fftOrder)),
      work ((size_t) (2 * frameSize), 0.0f),
      spectrum ((size_t) (2 * frameSize), 0.0f)
{
}

//==============================================================================
void Wavetable::setFrame512 (int frame, const float* wave512)
{
    if (! isValidFrame (frame))
        return;

    std::copy (wave512, wave512 + size512, frames512.begin() + (std::ptrdiff_t) frame * size512);
}

void Wavetable::normalise (float peak)
{
    const float m = largestMagnitude (frames.data(), frames.size());

    if (m < silenceFloor)
        return;

    const float gain = peak / m;
    for (auto& x : frames)
        x *= gain;
}

void Wavetable::normaliseFrame (int frame, float peak)
{
    if (! isValidFrame (frame))
        return;

    float* x = frameData (frame);

    // Summed in sample order in single precision: the mean is part of the result.
    float sum = 0.0f;
    for (int i = 0; i < frameSize; ++i)
        sum += x[i];

    const float mean = sum * (1.0f / (float) frameSize);
    for (int i = 0; i < frameSize; ++i)
        x[i] -= mean;

    const float m = largestMagnitude (x, (size_t) frameSize);
    if (m < silenceFloor)
        return;

    const float gain = peak / m;
    for (int i = 0; i < frameSize; ++i)
        x[i] *= gain;
}

//==============================================================================
void Wavetable::rebuildFrame (int frame)
{
    if (isValidFrame (frame))
    {
        RebuildScratch scratch;
        buildMipLevels (frame, scratch.fft, scratch.work, scratch.spectrum);
    }

    ++version;
}

void Wavetable::rebuildAll()
{
    RebuildScratch scratch;
    rebuildAll (scratch);
}

void Wavetable::rebuildAll (RebuildScratch& scratch)
{
    for (int i = 0; i < numFrames; ++i)
        buildMipLevels (i, scratch.fft, scratch.work, scratch.spectrum);

    ++version;
}

void Wavetable::buildMipLevels (int frame, const juce::dsp::FFT& fft, std::vector<float>& work, std::vector<float>& spectrum)
{
    if (! isValidFrame (frame))
        return;

    jassert (work.size() >= (size_t) (2 * frameSize) && spectrum.size() >= (size_t) (2 * frameSize));

    // A non-finite sample (a damaged import, say) would spread over every sample
    // of every level through the transform; it counts as silence instead.
    const float* source = frameData (frame);
    for (int j = 0; j < frameSize; ++j)
        work[(size_t) j] = std::isfinite (source[j]) ? source[j] : 0.0f;
    std::fill (work.begin() + frameSize, work.end(), 0.0f);

    fft.performRealOnlyForwardTransform (work.data(), true);
    work[0] = 0.0f; // no level carries the DC
    work[1] = 0.0f;

    for (int level = 0; level < numLevels; ++level)
    {
        auto* out = mips.data() + (size_t) (frame * numLevels + level) * frameSize;
        const int firstCutBin = halfSpectrum >> level;

        // The top level keeps no harmonic at all: silence, without a transform.
        if (firstCutBin <= 1)
        {
            std::fill (out, out + frameSize, 0.0f);
            continue;
        }

        inverseFromForward (fft, work.data(), firstCutBin, spectrum.data(), out);
    }

    buildQuantisedCopies (frame);
}

void Wavetable::buildQuantisedCopies (int frame)
{
    const float* x = frameData (frame);
    auto* out512 = frames512.data() + (size_t) frame * size512;
    auto* out128 = frames128.data() + (size_t) frame * size128;

    constexpr float step512 = 1.0f / 1023.0f;
    constexpr float step128 = 1.0f / 127.0f;

    for (int j = 0; j < size512; ++j)
        out512[j] = quantise (x[4 * j], 1023.0f, step512);

    for (int j = 0; j < size128; ++j)
        out128[j] = quantise (x[16 * j], 127.0f, step128);
}

//==============================================================================
void resampleCycle (const float* source, int length, float* out)
{
    constexpr int frameSize = Wavetable::frameSize;
    constexpr int longOrder = 13;
    constexpr int longLength = 1 << longOrder;

    if (length <= 1 || source == nullptr)
    {
        std::fill (out, out + frameSize, 0.0f);
        return;
    }

    // Lengths the transforms cannot take directly are first stretched (or shrunk)
    // to 8192 samples, read as one period.
    std::vector<float> stretched;
    if (length > longLength || ! isPowerOfTwo (length))
    {
        stretched.resize ((size_t) longLength);
        const auto lengthF = (float) length;

        for (int k = 0; k < longLength; ++k)
        {
            const float x = (float) k * lengthF * (1.0f / (float) longLength);
            const int c = (int) x;
            const float f = x - (float) c;
            const float a = source[c % length];
            const float b = source[(c + 1) % length];
            stretched[(size_t) k] = a + f * (b - a);
        }

        source = stretched.data();
        length = longLength;
    }

    int order = 1;
    while ((1 << order) < length)
        ++order;

    std::vector<float> cycle ((size_t) (2 * length), 0.0f);
    std::copy (source, source + length, cycle.begin());
    sharedFft (order).performRealOnlyForwardTransform (cycle.data(), true);

    const int lastBin = length > frameSize + 1 ? halfSpectrum - 1 : length / 2 - 1;
    const float scale = (float) frameSize / (float) length;

    std::vector<float> spectrum ((size_t) (2 * frameSize), 0.0f);
    for (int k = 1; k <= lastBin; ++k)
    {
        spectrum[(size_t) (2 * k)] = cycle[(size_t) (2 * k)] * scale;
        spectrum[(size_t) (2 * k + 1)] = cycle[(size_t) (2 * k + 1)] * scale;
    }

    sharedFft (Wavetable::fftOrder).performRealOnlyInverseTransform (spectrum.data());
    std::copy (spectrum.begin(), spectrum.begin() + frameSize, out);
}
} // namespace t617
