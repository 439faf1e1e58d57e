// What the fuzz targets do with one input, shared with the test that replays the
// inputs they once crashed on (tests/processor/FuzzRegressionTest.cpp), so a
// kept input is replayed exactly as it was found.
//
// Each driver first puts the processor back into the same small starting state
// (factory bank, a one-frame user table, nothing retired), so that no input pays
// for what an earlier one left behind and every input is judged alone. It returns
// false when an invariant is broken: a program outside the list, a parameter that
// is not a finite normalised value, or a state that does not save into a blob
// that reads back.
#pragma once

#include "processor/T617Processor.h"
#include "processor/XmlInput.h"
#include "../processor/ProcessorTestAccess.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace cantavel_fuzz
{
inline std::unique_ptr<t617::Wavetable> oneFrameUserTable()
{
    auto table = std::make_unique<t617::Wavetable> ("User", 1);
    for (int i = 0; i < t617::Wavetable::frameSize; ++i)
        table->frameData (0)[i] = std::sin (6.2831853f * (float) i / t617::Wavetable::frameSize);
    table->rebuildAll();
    return table;
}

// The starting state of every input. Cheap when the previous input changed
// little: only what differs is put back.
inline void reset (T617Processor& p, const t617::Wavetable& startTable)
{
    if (! p.factoryBankSelected)
        p.selectFactoryBank();

    if (! p.userBank.empty())
        p.userBank.clear();

    if (p.getTable (T617Processor::userTableIndex)->numFrames != 1)
    {
        auto table = std::make_unique<t617::Wavetable> (startTable); // a copy keeps its built levels
        p.installUserTable (table);
    }

    T617ProcessorTestAccess::setStateRestored (p, false);
}

inline bool invariantsHold (T617Processor& p)
{
    const int count = p.getNumPrograms();
    const int current = p.getCurrentProgram();

    if (count < 1 || current < 0 || current >= count)
        return false;

    for (auto* parameter : p.getParameters())
    {
        const float v = parameter->getValue();

        if (! std::isfinite (v) || v < 0.0f || v > 1.0f)
            return false;
    }

    juce::MemoryBlock blob;
    p.getStateInformation (blob);
    return t617::xmlFromBinary (blob.getData(), (int) blob.getSize()) != nullptr;
}

// A host state blob: restored, then the restored program and the last entry of a
// restored bank are selected so their states apply too.
inline bool feedStateBlob (T617Processor& p, const void* data, size_t size)
{
    p.setStateInformation (data, (int) size);

    if (! invariantsHold (p))
        return false;

    p.setCurrentProgram (p.getCurrentProgram());
    if (! p.factoryBankSelected)
        p.setCurrentProgram (p.getNumPrograms() - 1);

    return invariantsHold (p);
}

// A preset file: loaded, then imported into a user bank and selected from there.
inline bool feedPresetFile (T617Processor& p, const juce::File& file)
{
    p.loadPresetFile (file);
    p.newUserBank ("Fuzz", false);

    const int index = p.importPresetFile (file, "Fuzz");
    if (index >= 0)
        p.setCurrentProgram (index);

    return invariantsHold (p);
}

// A bank file: loaded (which applies entry 0), then a few more entries are
// selected so their states apply too.
inline bool feedBankFile (T617Processor& p, const juce::File& file)
{
    if (p.loadBankFile (file))
        for (int i = 1; i < juce::jmin (4, p.getNumPrograms()); ++i)
            p.setCurrentProgram (i);

    return invariantsHold (p);
}
} // namespace cantavel_fuzz
