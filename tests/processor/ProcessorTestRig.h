// Test helpers for a T617Processor: setting plain parameter values, rendering
// blocks, a play head that reports what a test wants, and a settable clock for
// the wavetable retirement timer.
#pragma once

#include "processor/T617Processor.h"
#include "tests/processor/ProcessorTestAccess.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <optional>

namespace t617::test
{
constexpr double rigSampleRate = 48000.0;
constexpr int rigBlockSize = 256;

// Writes a plain value straight into the parameter tree's raw value, exactly as
// given (the snapshot reads nothing else). Use setPlainNotifying for the path a
// host takes.
inline void setRaw (T617Processor& p, const char* id, float plainValue)
{
    auto* value = p.parameters.getRawParameterValue (id);
    ASSERT_NE (value, nullptr) << id;
    value->store (plainValue);
}

inline void setPlainNotifying (T617Processor& p, const char* id, float plainValue)
{
    auto* parameter = p.parameters.getParameter (id);
    ASSERT_NE (parameter, nullptr) << id;
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
}

inline float plainValue (T617Processor& p, const char* id)
{
    return p.parameters.getRawParameterValue (id)->load();
}

struct Snapshot
{
    EngineParams params;
    TransportInfo transport;
};

inline Snapshot takeSnapshot (T617Processor& p)
{
    Snapshot s;
    T617ProcessorTestAccess::fillEngineParams (p, s.params, s.transport);
    return s;
}

// Renders one block into `buffer` with the given MIDI; returns the MIDI buffer
// as the engine left it.
inline juce::MidiBuffer renderBlock (T617Processor& p, juce::AudioBuffer<float>& buffer,
                                     juce::MidiBuffer midi = {})
{
    p.processBlock (buffer, midi);
    return midi;
}

inline bool allFinite (const juce::AudioBuffer<float>& buffer)
{
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            if (! std::isfinite (buffer.getSample (ch, i)))
                return false;
    return true;
}

// A play head that reports a chosen tempo, position and play state (or nothing).
class FakePlayHead : public juce::AudioPlayHead
{
public:
    juce::Optional<PositionInfo> getPosition() const override
    {
        if (! reportsPosition)
            return {};

        PositionInfo info;
        if (bpm)
            info.setBpm (*bpm);
        if (ppq)
            info.setPpqPosition (*ppq);
        info.setIsPlaying (playing);
        return info;
    }

    bool reportsPosition = true;
    std::optional<double> bpm;
    std::optional<double> ppq;
    bool playing = false;
};

// The retirement timer's clock, settable by tests.
struct FakeClock
{
    static inline std::atomic<uint32_t> now { 0 };
    static uint32_t read() { return now.load(); }
};
} // namespace t617::test
