// Test helpers for the Voice tests: small wavetables with known content, a rig
// that renders one voice the way SynthEngine does (sub-blocks of at most 32
// samples, adding into zeroed channels) and the measurements the tests share
// (pitch from zero crossings, level, sample hygiene).
//
// "Plain" parameters start from the defaults and make the voice easy to measure:
// "Clean", no drift, no vibrato, no velocity dependence, a digital "LP 12" filter
// at 8 kHz with no resonance or drive (linear for small signals, and its step
// response does not ring, so zero crossings stay single),
// a near-instant amplifier envelope that holds 1, Wave A at level 0.5.
#pragma once

#include "engine/RomTables.h"
#include "engine/Voice.h"
#include "engine/Wavetable.h"
#include "tests/engine/DefaultParams.h"
#include "tests/engine/SignalMeasures.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace t617::test
{
constexpr double voicePi = 3.14159265358979323846;

inline std::unique_ptr<Wavetable> makeTable (int numFrames, const std::function<double (int, double)>& shape)
{
    auto table = std::make_unique<Wavetable> ("Test", numFrames);
    for (int f = 0; f < table->numFrames; ++f)
        for (int j = 0; j < Wavetable::frameSize; ++j)
            table->frameData (f)[j] = (float) shape (f, j / (double) Wavetable::frameSize);
    table->rebuildAll();
    return table;
}

// One frame: a sine of amplitude 1 starting at phase 0.
inline const Wavetable& sineTable()
{
    static const auto table = makeTable (1, [] (int, double ph) { return std::sin (2.0 * voicePi * ph); });
    return *table;
}

// Four frames: frame f is a sine at harmonic f + 1, so the wave position shows
// as pitch.
inline const Wavetable& harmonicTable()
{
    static const auto table = makeTable (4, [] (int f, double ph) { return std::sin (2.0 * voicePi * (f + 1) * ph); });
    return *table;
}

// One frame: a rising ramp from -0.9 to +0.9, falling back at the cycle's end.
inline const Wavetable& rampTable()
{
    static const auto table = makeTable (1, [] (int, double ph) { return 0.9 * (2.0 * ph - 1.0); });
    return *table;
}

inline bool romTablesReady() { return frequencyRom()[1539] == 10471; }

inline double romHz (int index, double multiplier = 1.0)
{
    return frequencyRom()[index] * multiplier * 44100.0 / 1048576.0;
}

inline void setEngine (EngineParams& p, bool hybrid)
{
    p.hybrid = hybrid;
    p.engine = hybrid ? 0 : 1;
}

inline EngineParams plainParams (const Wavetable* table = &sineTable())
{
    return plainCleanParams (table, 8000.0f, 0.001f);
}

inline VoiceStart noteStart (int note, float velocity = 1.0f)
{
    VoiceStart s;
    s.note = note;
    s.velocity = velocity;
    s.glideFrom = (float) note;
    return s;
}

// One voice rendered like SynthEngine renders it.
struct VoiceRig
{
    explicit VoiceRig (double rate = 44100.0, EngineParams p = plainParams())
        : sampleRate (rate), params (p)
    {
        voice.prepare (rate);
    }

    void start (int note, float velocity = 1.0f) { start (noteStart (note, velocity)); }
    void start (const VoiceStart& s) { voice.start (s, params, nextAge++); }

    // Renders n more samples, appended to left and right.
    void render (int n)
    {
        const size_t from = left.size();
        left.resize (from + (size_t) n, 0.0f);
        right.resize (from + (size_t) n, 0.0f);
        for (int done = 0; done < n;)
        {
            const int count = std::min (32, n - done);
            std::fill (lfo, lfo + 32, modLfo);
            voice.render (left.data() + from + done, right.data() + from + done, count, params, lfo, bend, modAmount,
                          pressure);
            done += count;
        }
    }

    int seconds (double s) const { return (int) std::lround (s * sampleRate); }

    double sampleRate;
    EngineParams params;
    Voice voice;
    uint64_t nextAge = 1;
    float bend = 0.0f, modAmount = 0.0f, pressure = 0.0f, modLfo = 0.0f;
    float lfo[32] {};
    std::vector<float> left, right;
};

//==============================================================================
// Times (in samples, interpolated) at which the signal crosses 0 upwards.
inline std::vector<double> risingCrossings (const std::vector<float>& x, size_t from, size_t to)
{
    std::vector<double> times;
    to = std::min (to, x.size());
    for (size_t i = std::max<size_t> (from, 1); i < to; ++i)
        if (x[i - 1] < 0.0f && x[i] >= 0.0f)
            times.push_back ((double) (i - 1) + x[i - 1] / (double) (x[i - 1] - x[i]));
    return times;
}

// Mean frequency in Hz over a window, from its rising zero crossings.
inline double measureFrequency (const std::vector<float>& x, double rate, size_t from, size_t to)
{
    const auto t = risingCrossings (x, from, to);
    if (t.size() < 2)
        return 0.0;
    return (double) (t.size() - 1) * rate / (t.back() - t.front());
}


// Finite and never subnormal.
inline bool isCleanSample (float v)
{
    return std::isfinite (v) && (v == 0.0f || std::abs (v) >= FLT_MIN);
}

inline double semitonesBetween (double f, double reference) { return 12.0 * std::log2 (f / reference); }
} // namespace t617::test
