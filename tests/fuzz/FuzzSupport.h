// Shared by the libFuzzer targets: one harness per process (building the
// factory tables for every input would leave no time for fuzzing), its processor
// put back into the same starting state before each input, and a scratch file for
// the file loaders. What is done with an input is FuzzInputs.h.
//
// A finding is a crash, a sanitizer report, a hang, or a broken invariant (the
// targets trap on those).
#pragma once

#include "FuzzInputs.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

// libFuzzer's entry points, defined once by each target.
extern "C" int LLVMFuzzerInitialize (int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size);

namespace cantavel_fuzz
{
// The one harness, its processor in the starting state.
Harness& harness();

// After each input: back to the starting state, and the user tables that this
// replaced are freed (the message loop that would do it does not run here).
void finishInput (Harness& h);

// Traps (a finding) when an invariant is broken.
void check (bool invariantsHold);

// The input written to a scratch file with the given extension, replaced by each call.
juce::File writeInputFile (const uint8_t* data, size_t size, const char* extension);

// Writes a few valid states, preset files and bank files into `folder` as seeds.
void writeSeeds (const juce::File& folder);

// For LLVMFuzzerInitialize: when CANTAVEL_FUZZ_SEEDS names a folder, writes the
// seeds there and exits.
void writeSeedsIfAsked();
} // namespace cantavel_fuzz
