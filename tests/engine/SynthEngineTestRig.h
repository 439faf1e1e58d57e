// Test helpers for the SynthEngine tests: the shared factory tables, a cosine
// wavetable whose first sample is its peak (so a note's first sample is never
// zero), "measurable" parameters, and a rig that plays a timeline of MIDI events
// through an engine in host blocks of any size and collects the output.
//
// Measurable parameters: "Clean", no drift, no vibrato, no velocity dependence,
// a digital "LP 12" filter opened to its ceiling without resonance or drive, an
// amplifier envelope that rises at once and holds 1, Wave A at level 0.5, every
// master-chain effect off at unity gain.
#pragma once

#include "engine/FactoryTables.h"
#include "engine/SynthEngine.h"
#include "engine/Wavetable.h"
#include "tests/engine/BusySound.h"
#include "tests/engine/DefaultParams.h"
#include "tests/engine/SignalMeasures.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace t617::test
{
// Costly to build, so one per test executable.
inline const FactoryTables& sharedFactoryTables()
{
    static const FactoryTables tables;
    return tables;
}

inline const Wavetable& cosineTable()
{
    static const auto table = [] {
        auto t = std::make_unique<Wavetable> ("Cosine", 1);
        for (int j = 0; j < Wavetable::frameSize; ++j)
            t->frameData (0)[j] = (float) std::cos (2.0 * 3.14159265358979323846 * j / Wavetable::frameSize);
        t->rebuildAll();
        return t;
    }();
    return *table;
}

inline EngineParams measurableParams() { return plainCleanParams (&cosineTable(), 20000.0f, 0.05f); }

inline MasterChainSettings dryChain()
{
    MasterChainSettings s;
    s.chorusMix = 0.0f;
    s.delayMix = 0.0f;
    s.reverbMix = 0.0f;
    s.masterGain = 1.0f;
    return s;
}

struct TimedEvent
{
    int sample;   // position in the timeline; within a host block it becomes block-relative
    juce::MidiMessage message;
};

inline TimedEvent noteOn (int sample, int note, int velocity = 127)
{
    return { sample, juce::MidiMessage::noteOn (1, note, (juce::uint8) velocity) };
}
inline TimedEvent noteOff (int sample, int note) { return { sample, juce::MidiMessage::noteOff (1, note) }; }
inline TimedEvent controller (int sample, int number, int value)
{
    return { sample, juce::MidiMessage::controllerEvent (1, number, value) };
}
inline TimedEvent pitchWheel (int sample, int value) { return { sample, juce::MidiMessage::pitchWheel (1, value) }; }

struct Stereo
{
    std::vector<float> left, right;
};

// One engine, played block after block; the output of every block is appended.
struct EngineRig
{
    explicit EngineRig (double rate = 48000.0, int maxBlockSize = 512, EngineParams p = measurableParams())
        : sampleRate (rate), params (p), engine (std::make_unique<SynthEngine>())
    {
        engine->prepare (rate, maxBlockSize);
    }

    // One host block of n samples; event positions are relative to the block.
    void block (int n, const std::vector<TimedEvent>& events = {})
    {
        juce::MidiBuffer midi;
        for (const auto& e : events)
            midi.addEvent (e.message, e.sample);

        juce::AudioBuffer<float> buffer (channels, n);
        engine->render (buffer, midi, params, transport, chain);

        for (int i = 0; i < n; ++i)
        {
            out.left.push_back (channels > 0 ? buffer.getSample (0, i) : 0.0f);
            out.right.push_back (channels > 1 ? buffer.getSample (1, i) : 0.0f);
        }
        if (transport.isPlaying)
            transport.ppqPosition += n * transport.bpm / (60.0 * sampleRate);
    }

    // The timeline from `start` to `start + length`, in host blocks of blockSize
    // samples; events are taken from the timeline.
    void play (int length, int blockSize, const std::vector<TimedEvent>& timeline = {})
    {
        const int start = (int) out.left.size();
        for (int from = start; from < start + length; from += blockSize)
        {
            const int n = std::min (blockSize, start + length - from);
            std::vector<TimedEvent> inBlock;
            for (const auto& e : timeline)
                if (e.sample >= from && e.sample < from + n)
                    inBlock.push_back ({ e.sample - from, e.message });
            block (n, inBlock);
        }
    }

    // Lets the first master-gain ramp finish.
    void settle() { play (4096, 512); }

    int samples (double seconds) const { return (int) std::lround (seconds * sampleRate); }

    double sampleRate;
    EngineParams params;
    TransportInfo transport;
    MasterChainSettings chain = dryChain();
    int channels = 2;
    std::unique_ptr<SynthEngine> engine;
    Stereo out;
};

//==============================================================================

// Mean frequency over a window, from the interpolated upward zero crossings.
inline double frequency (const std::vector<float>& x, double rate, size_t from, size_t to)
{
    to = std::min (to, x.size());
    double first = -1.0, last = -1.0;
    int crossings = 0;
    for (size_t i = std::max<size_t> (from, 1); i < to; ++i)
    {
        if (x[i - 1] < 0.0f && x[i] >= 0.0f)
        {
            const double t = (double) (i - 1) + x[i - 1] / (double) (x[i - 1] - x[i]);
            if (crossings == 0)
                first = t;
            last = t;
            ++crossings;
        }
    }
    return crossings >= 2 ? (crossings - 1) * rate / (last - first) : 0.0;
}

inline double noteHz (double note) { return 440.0 * std::pow (2.0, (note - 69.0) / 12.0); }

// Index of the first sample that is not exactly zero, or -1.
inline long firstSound (const std::vector<float>& x, size_t from = 0)
{
    for (size_t i = from; i < x.size(); ++i)
        if (x[i] != 0.0f)
            return (long) i;
    return -1;
}
} // namespace t617::test
