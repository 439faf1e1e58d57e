// Shared by the libFuzzer targets: one processor per process (building the
// factory tables for every input would leave no time for fuzzing), the checks
// that every input must leave true, and a scratch file for the file loaders.
//
// A finding is a crash, a sanitizer report, a hang, or a broken invariant (the
// targets trap on those): hosts must never see a program outside the list or a
// parameter that is not a finite normalised value, and whatever state the
// processor holds must save again into a blob that reads back.
#pragma once

#include "processor/T617Processor.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

// libFuzzer's entry points, defined once by each target.
extern "C" int LLVMFuzzerInitialize (int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size);

namespace cantavel_fuzz
{
T617Processor& processor();

// Frees retired user tables (the message loop that would do it does not run here).
void settle (T617Processor& p);

void checkInvariants (T617Processor& p);

// The input written to a scratch file with the given extension, replaced by each call.
juce::File writeInputFile (const uint8_t* data, size_t size, const char* extension);

// Writes a few valid states, preset files and bank files into `folder` as seeds.
void writeSeeds (const juce::File& folder);

// For LLVMFuzzerInitialize: when CANTAVEL_FUZZ_SEEDS names a folder, writes the
// seeds there and exits.
void writeSeedsIfAsked();
} // namespace cantavel_fuzz
