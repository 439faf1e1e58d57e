// One wavetable oscillator inside the voice's source pass: the settings of the
// render call and the oscillator's running state held in locals, rendering a
// chunk of samples at a time ("Hybrid" from the ROM-stepped raw frames, "Clean"
// from the band-limited levels, each in the chosen wave mode). Internal to the
// voice.
#pragma once

#include "engine/ExactMath.h"
#include "engine/FloatMath.h"
#include "engine/VoiceRendering.h"

namespace t617
{
// One wavetable oscillator in the render loop: the settings of the call and the
// running state in locals.
struct Voice::WaveLoop
{
    const Wavetable* table;
    const uint16_t* rom;
    int lastFrame, mode;
    float lastFrameF, basePos, envPos, lfoPos, level, ratio, offset, sampleRate, romRate;
    bool reverse, flip, invert;
    double phase;
    uint32_t acc;
    int32_t vexStep;
    float pos = 0.0f;
    // "Hybrid": the increment for the pitch steps whose scaled pitch lies in
    // [romLow, romHigh].
    float romLow = 1.0f, romHigh = 0.0f;
    uint32_t romIncrement = 0;

    WaveLoop (const WaveSettings& w, const CallSettings& b, double ph, uint32_t ac, int32_t step, float fs,
              const RomStepCache& cache) noexcept
        : table (w.table), rom (b.rom), lastFrame (w.lastFrame), mode (b.mode), lastFrameF ((float) w.lastFrame),
          basePos (w.pos), envPos (w.envPos), lfoPos (w.lfoPos), level (w.level), ratio (w.ratio), offset (w.offset),
          sampleRate (fs), romRate (b.romRate), reverse (w.reverse), flip (w.flip), invert (w.invert), phase (ph),
          acc (ac), vexStep (step)
    {
        if (cache.romRate == romRate)
        {
            romLow = cache.low;
            romHigh = cache.high;
            romIncrement = cache.increment;
        }
    }

    // The running state back into the voice's members for this oscillator
    // after a chunk, the position too for the display.
    template <bool hybrid>
    void keepInto (double& ph, uint32_t& ac, int32_t& step, float& shownPos, RomStepCache& cache) const noexcept
    {
        ph = phase;
        ac = acc;
        step = vexStep;
        shownPos = pos;
        if constexpr (hybrid)
        {
            cache.low = romLow;
            cache.high = romHigh;
            cache.romRate = romRate;
            cache.increment = romIncrement;
        }
    }

    // The ROM step is nearest (16 x semitones), so it stays the same while the
    // scaled pitch stays within half a step of it: the increment is recomputed
    // only when the pitch leaves that range. Returns the new range by value, so
    // that the loop's state never has to live in memory.
    static RomStepCache romStepFor (float semitones, float romRate, const uint16_t* rom) noexcept
    {
        RomStepCache r;
        const int step = voiceosc::romStep (semitones);
        r.increment = voiceosc::romIncrementForStep (step, romRate, rom);
        r.romRate = romRate;
        if (step > -1000000 && step < 1000000)
        {
            const float whole = (float) step;
            r.low = step > 0 ? whole - 0.5f : std::nextafter (whole - 0.5f, 0.0f);
            r.high = step < 0 ? whole + 0.5f : std::nextafter (whole + 0.5f, 0.0f);
        }
        // else far out of range: the empty range recomputes it every sample
        return r;
    }

    // The accumulator's advance for one sample at this pitch (a MIDI note).
    [[gnu::always_inline]] uint32_t romAdvanceAt (float note) noexcept
    {
        const float semitones = offset + note - 69.0f;
        const float scaled = semitones * 16.0f;
        if (! (scaled >= romLow && scaled <= romHigh))
        {
            const RomStepCache r = romStepFor (semitones, romRate, rom);
            romLow = r.low;
            romHigh = r.high;
            romIncrement = r.increment;
        }
        return romIncrement;
    }

    // True when every sample of the chunk keeps the current ROM step, so that
    // the accumulator advances by the same increment throughout.
    [[gnu::always_inline]] bool romStepStands (const float* core, int n) const noexcept
    {
        // Both tests on every sample, without a branch: the loop vectorises.
        int stands = 1;
        for (int i = 0; i < n; ++i)
        {
            const float scaled = (offset + core[i] - 69.0f) * 16.0f;
            stands &= (int) (scaled >= romLow) & (int) (scaled <= romHigh);
        }
        return stands != 0;
    }

    // True when some sample crossfades two frames; otherwise the second frame
    // need not be read.
    [[gnu::always_inline]] static bool anyBlend (const uint32_t* blend, int n) noexcept
    {
        uint32_t any = 0;
        for (int i = 0; i < n; ++i)
            any |= blend[i];
        return any != 0;
    }

    // The whole chunk: out[i] = sample x level (negated with "invert"), read at
    // the phase (or accumulator) before each sample's advance. The serial part
    // (phase or accumulator, and the table reads) runs alone; the arithmetic
    // around it runs in plain loops the compiler vectorises.
    template <bool hybrid>
    [[gnu::always_inline]] void block (const float* core, const float* freq, const float* modEnvValue, const float* m,
                const bool* vexMark, float* out, int n) noexcept
    {
        if (mode == WaveMode::vex)
        {
            vexBlock<hybrid> (core, freq, modEnvValue, m, vexMark, out, n);
            return;
        }

        // Wave position and frame position.
        float fp[voicerender::chunkSize];
        for (int i = 0; i < n; ++i)
        {
            float p = basePos + envPos * modEnvValue[i] + lfoPos * m[i] * 0.5f;
            p = p >= 0.0f ? p : 0.0f; // clampUnit, NaN to 0
            p = p < 1.0f ? p : 1.0f;
            fp[i] = reverse ? 1.0f - p : p;
        }
        pos = fp[n - 1];
        for (int i = 0; i < n; ++i)
            fp[i] *= lastFrameF;

        const bool interpolated = hybrid ? ! (mode == WaveMode::stepped || mode == WaveMode::vintage)
                                         : mode != WaveMode::vintage;
        const bool roundFrame = hybrid ? ! interpolated : mode == WaveMode::stepped;

        // Frames: j, and j + 1 with the crossfade weight when there is one.
        int frame0[voicerender::chunkSize], frame1[voicerender::chunkSize];
        float weight[voicerender::chunkSize];
        uint32_t blend[voicerender::chunkSize]; // all ones where the frames are crossfaded
        if (! interpolated)
        {
            // "Hybrid" "Stepped"/"Vintage": the rounded position; "Clean"
            // "Vintage": trunc (fp + 0.5).
            for (int i = 0; i < n; ++i)
            {
                const int j = hybrid ? (int) fmath::roundHalfAwayFast (fp[i]) : (int) (fp[i] + 0.5f);
                frame0[i] = j < lastFrame ? j : lastFrame;
            }
        }
        else
        {
            for (int i = 0; i < n; ++i)
            {
                const float f = roundFrame ? fmath::roundHalfAwayFast (fp[i]) : fp[i];
                int j = (int) f;
                j = j < lastFrame ? j : lastFrame;
                const float frac = f - (float) j;
                const bool b = frac > 0.0f && j < lastFrame;
                frame0[i] = j;
                frame1[i] = b ? j + 1 : j; // never past the last frame
                weight[i] = frac;
                blend[i] = 0u - (uint32_t) b;
            }
        }

        if constexpr (hybrid)
        {
            // The accumulator before each sample's advance, and the advance.
            uint32_t accAt[voicerender::chunkSize];
            if (romStepStands (core, n))
            {
                // One increment throughout: the sums wrap as the steps do.
                for (int i = 0; i < n; ++i)
                    accAt[i] = acc + (uint32_t) i * romIncrement;
                acc += (uint32_t) n * romIncrement;
            }
            else
            {
                for (int i = 0; i < n; ++i)
                {
                    accAt[i] = acc;
                    acc += romAdvanceAt (core[i]);
                }
            }

            const float* frames = table->frame512Data (0);
            if (! interpolated)
            {
                for (int i = 0; i < n; ++i)
                {
                    int index = (int) ((accAt[i] >> 23) & (uint32_t) (Wavetable::size512 - 1));
                    index = flip ? Wavetable::size512 - 1 - index : index;
                    out[i] = frames[frame0[i] * Wavetable::size512 + index];
                }
            }
            else if (! anyBlend (blend, n))
            {
                for (int i = 0; i < n; ++i)
                {
                    int index = (int) ((accAt[i] >> 23) & (uint32_t) (Wavetable::size512 - 1));
                    index = flip ? Wavetable::size512 - 1 - index : index;
                    out[i] = frames[frame0[i] * Wavetable::size512 + index];
                }
            }
            else
            {
                float w1[voicerender::chunkSize];
                for (int i = 0; i < n; ++i)
                {
                    int index = (int) ((accAt[i] >> 23) & (uint32_t) (Wavetable::size512 - 1));
                    index = flip ? Wavetable::size512 - 1 - index : index;
                    out[i] = frames[frame0[i] * Wavetable::size512 + index];
                    w1[i] = frames[frame1[i] * Wavetable::size512 + index];
                }
                for (int i = 0; i < n; ++i)
                {
                    const float w = out[i];
                    const float mixed = fmath::roundHalfAwayFast ((w + (w1[i] - w) * weight[i]) * 1023.0f) * voiceosc::inv1023;
                    out[i] = voicerender::selectBits (blend[i], mixed, w);
                }
            }
        }
        else
        {
            // The increment and its band-limited level.
            float dtAt[voicerender::chunkSize];
            int mipAt[voicerender::chunkSize];
            const bool bandLimited = mode == WaveMode::smooth || mode == WaveMode::stepped;
            for (int i = 0; i < n; ++i)
            {
                const float dt = ratio * freq[i] / sampleRate;
                dtAt[i] = dt;
                mipAt[i] = bandLimited ? voiceosc::mipLevelFor (dt) : 0;
            }

            // The phase before each sample's advance (read phase after "flip").
            double readPhase[voicerender::chunkSize];
            for (int i = 0; i < n; ++i)
            {
                double readAt = phase;
                if (flip)
                {
                    readAt = 1.0 - phase;
                    if (readAt >= 1.0)
                        readAt = 0.0;
                }
                readPhase[i] = readAt;

                phase += (double) dtAt[i];
                if (! (phase < 1.0))
                {
                    phase -= phase < 2.0 ? 1.0 : std::floor (phase); // floor is 1 below 2
                    if (! (phase >= 0.0 && phase < 1.0))
                        phase = 0.0;
                }
            }

            if (! interpolated)
            {
                const float* frames = table->frame512Data (0);
                for (int i = 0; i < n; ++i)
                {
                    const int index = (int) (readPhase[i] * 512.0) & (Wavetable::size512 - 1);
                    out[i] = frames[frame0[i] * Wavetable::size512 + index];
                }
            }
            else
            {
                // Sample positions in the level, and where each frame's level starts.
                int at0[voicerender::chunkSize], at1[voicerender::chunkSize];
                float frac[voicerender::chunkSize];
                for (int i = 0; i < n; ++i)
                {
                    const float x = (float) (readPhase[i] * 2048.0);
                    const int whole = (int) x;
                    at0[i] = whole & (Wavetable::frameSize - 1);
                    at1[i] = (at0[i] + 1) & (Wavetable::frameSize - 1);
                    frac[i] = x - (float) whole;
                }
                int start0[voicerender::chunkSize], start1[voicerender::chunkSize];
                for (int i = 0; i < n; ++i)
                {
                    start0[i] = (frame0[i] * Wavetable::numLevels + mipAt[i]) * Wavetable::frameSize;
                    start1[i] = (frame1[i] * Wavetable::numLevels + mipAt[i]) * Wavetable::frameSize;
                }

                const float* levels = table->levelData (0, 0);
                float a0[voicerender::chunkSize], a1[voicerender::chunkSize], b0[voicerender::chunkSize], b1[voicerender::chunkSize];
                for (int i = 0; i < n; ++i)
                {
                    a0[i] = levels[start0[i] + at0[i]];
                    a1[i] = levels[start0[i] + at1[i]];
                }
                if (! anyBlend (blend, n))
                {
                    for (int i = 0; i < n; ++i)
                        out[i] = a0[i] + (a1[i] - a0[i]) * frac[i];
                }
                else
                {
                    for (int i = 0; i < n; ++i)
                    {
                        b0[i] = levels[start1[i] + at0[i]];
                        b1[i] = levels[start1[i] + at1[i]];
                    }
                    for (int i = 0; i < n; ++i)
                    {
                        const float w = a0[i] + (a1[i] - a0[i]) * frac[i];
                        const float w1 = b0[i] + (b1[i] - b0[i]) * frac[i];
                        out[i] = voicerender::selectBits (blend[i], w + (w1 - w) * weight[i], w);
                    }
                }
            }
        }

        for (int i = 0; i < n; ++i)
            out[i] = (invert ? -out[i] : out[i]) * level;
    }

    // "Vex": the frames and weight of the held position step u = step / 63 x F
    // (frame trunc(u) and the next, weight u - trunc(u)), worked out again only
    // when the step changes.
    int vexKey = -1;
    int vexFrame = 0, vexNextFrame = 0;
    float vexWeight = 0.0f;

    void setVexStep (int step) noexcept
    {
        vexKey = step;
        const float u = (float) step / 63.0f * lastFrameF;
        const int whole = (int) u;
        vexFrame = whole < 0 ? 0 : voiceosc::minInt (whole, lastFrame);
        vexNextFrame = voiceosc::minInt (whole + 1 < 0 ? 0 : whole + 1, lastFrame);
        vexWeight = u - (float) whole;
    }

    template <bool hybrid>
    [[gnu::always_inline]] void vexBlock (const float* core, const float* freq, const float* modEnvValue, const float* m,
                   const bool* vexMark, float* out, int n) noexcept
    {
        for (int i = 0; i < n; ++i)
        {
            pos = voicerender::clampUnit (basePos + envPos * modEnvValue[i] + lfoPos * m[i] * 0.5f);
            if (reverse)
                pos = 1.0f - pos;
            if (vexMark[i])
                vexStep = fmath::nearestFast (pos * 63.0f);
            if (vexStep != vexKey)
                setVexStep (vexStep);

            int index;
            if constexpr (hybrid)
            {
                index = (int) (acc >> 25);
                acc += romAdvanceAt (core[i]);
            }
            else
            {
                index = (int) (128.0 * phase) & (Wavetable::size128 - 1);
                phase += (double) (ratio * freq[i] / sampleRate);
                if (! (phase < 1.0))
                {
                    phase -= phase < 2.0 ? 1.0 : std::floor (phase); // floor is 1 below 2
                    if (! (phase >= 0.0 && phase < 1.0))
                        phase = 0.0;
                }
            }
            if (flip)
                index = Wavetable::size128 - 1 - index;

            float w = table->frame128Data (vexFrame)[index];
            if (vexWeight > 0.0f)
            {
                const float w1 = table->frame128Data (vexNextFrame)[index];
                w = fmath::roundHalfAwayFast ((w + (w1 - w) * vexWeight) * 127.0f) * voiceosc::inv127;
            }
            out[i] = (invert ? -w : w) * level;
        }
    }

};
} // namespace t617
