// A wavetable: a named set of 1 to 256 single-cycle frames of 2048 samples, plus
// the forms of every frame that the oscillators read on the audio thread:
//   - eleven band-limited levels; level L keeps harmonics 1 to (1024 >> L) - 1 with
//     their exact amplitude and phase, and never the DC or Nyquist component, so
//     level 10 is always silent;
//   - a 512-point copy (every 4th raw sample, on a grid of 1/1023, clamped to +-1);
//   - a 128-point copy (every 16th raw sample, on a grid of 1/127, clamped to +-1).
//
// Threads: tables are built, normalised and rebuilt off the audio thread (the
// factory table builder, or the message thread for the user table); the audio
// thread only reads the arrays. Nothing here locks. A rebuild writes a frame's
// levels, then its two copies, and raises `version` last.
//
// Invariants: the four arrays are sized from `numFrames` at construction and never
// change size, so pointers into them stay valid for the table's life. Each array is
// one contiguous block, frame after frame (the levels of a frame are contiguous
// too), so a reader indexes it directly. The derived forms describe `frames` only
// as of the last rebuild of each frame.
#pragma once

#include "engine/SampleArena.h"

#include <juce_dsp/juce_dsp.h>

#include <atomic>
#include <cstdint>
#include <vector>

namespace t617
{
class Wavetable
{
public:
    static constexpr int frameSize = 2048;
    static constexpr int numLevels = 11;
    static constexpr int size512 = 512;
    static constexpr int size128 = 128;
    static constexpr int minFrames = 1;
    static constexpr int maxFrames = 256;
    static constexpr int fftOrder = 11; // frameSize == 1 << fftOrder

    // An all-zero table with version 0; the frame count is clamped to 1..256. The
    // arrays are taken from `arena` when one is given (the factory tables).
    Wavetable (const juce::String& tableName, int frameCount, SampleArena* arena = nullptr);

    // Deep copy, all on the heap; the version starts at the value the source holds now.
    Wavetable (const Wavetable& other);
    Wavetable& operator= (const Wavetable&) = delete;

    //==============================================================================
    // Direct reads for the oscillators. The indices are not checked.
    float* frameData (int frame) noexcept { return frames.data() + frameOffset (frame); }
    const float* frameData (int frame) const noexcept { return frames.data() + frameOffset (frame); }
    const float* levelData (int frame, int level) const noexcept
    {
        return mips.data() + (size_t) (frame * numLevels + level) * (size_t) frameSize;
    }
    const float* frame512Data (int frame) const noexcept { return frames512.data() + (size_t) frame * size512; }
    const float* frame128Data (int frame) const noexcept { return frames128.data() + (size_t) frame * size128; }

    //==============================================================================
    // Puts a ready 512-point wave into a frame's 512-point copy (the ROM table keeps
    // the ROM waves there). An invalid index is ignored; nothing else changes.
    void setFrame512 (int frame, const float* wave512);

    // Scales all frames by one factor so the largest magnitude becomes `peak`.
    // A table whose largest magnitude is below 1e-6 is left alone. Raw frames only.
    void normalise (float peak);

    // Removes the frame's mean, then scales it so its largest magnitude becomes
    // `peak` (unless that is below 1e-6). Raw frame only; an invalid index is ignored.
    void normaliseFrame (int frame, float peak);

    // Rebuilds the derived forms of one frame (an invalid index rebuilds nothing),
    // then raises the version by 1 either way.
    void rebuildFrame (int frame);

    // Rebuilds the derived forms of every frame, then raises the version by 1.
    void rebuildAll();

    // Work buffers for rebuilds, made once and reused across frames and tables,
    // and the process's FFT of frame size. One per thread: the buffers are
    // written during a rebuild.
    struct RebuildScratch
    {
        RebuildScratch();

        const juce::dsp::FFT& fft;
        std::vector<float> work, spectrum; // 2 * frameSize floats each
    };

    void rebuildAll (RebuildScratch& scratch);

    // The steps behind the rebuilds. buildMipLevels ignores an invalid index and
    // ends with buildQuantisedCopies; `work` and `spectrum` hold 4096 floats.
    // A non-finite sample counts as 0 in the levels; in the copies NaN counts as 0
    // and infinities clamp to +-1.
    void buildMipLevels (int frame, const juce::dsp::FFT& fft, std::vector<float>& work, std::vector<float>& spectrum);
    void buildQuantisedCopies (int frame);

    //==============================================================================
    // Sample storage: a plain heap vector, except in the factory tables, whose
    // arrays all come from one block (see SampleArena). Copies always use the heap.
    using Samples = std::vector<float, SampleAllocator<float>>;

    juce::String name;
    const int numFrames;
    Samples frames;    // numFrames x 2048
    Samples mips;      // numFrames x 11 x 2048: level L of frame i at (i * 11 + L) * 2048
    Samples frames512; // numFrames x 512
    Samples frames128; // numFrames x 128
    std::atomic<int> version { 0 };

    // This table object's identity: unique in the process and never reused, a
    // copy gets its own. Displays compare it to notice a replaced table without
    // touching a pointer whose table may have been freed since.
    const uint64_t serial = nextSerial();

private:
    static uint64_t nextSerial() noexcept
    {
        static std::atomic<uint64_t> counter { 0 };
        return ++counter;
    }

    static size_t frameOffset (int frame) noexcept { return (size_t) frame * frameSize; }
    bool isValidFrame (int frame) const noexcept { return frame >= 0 && frame < numFrames; }
};

// Turns one cycle of `length` samples into a 2048-sample frame through the
// spectrum: the DC is dropped and only harmonics below the Nyquist frequency of
// the shorter of the two lengths (at most harmonic 1023) remain, at their own
// amplitudes. A length that is not a power of two, or is above 8192, is first
// interpolated linearly (circularly) to 8192 samples. A length below 3 gives
// silence. Always writes exactly 2048 samples. Not for the audio thread.
void resampleCycle (const float* source, int length, float* out);
} // namespace t617
