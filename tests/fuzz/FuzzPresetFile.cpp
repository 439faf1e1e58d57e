// Arbitrary bytes as a preset file (FuzzInputs.h: feedPresetFile).
#include "FuzzSupport.h"

// When the seeds environment variable is set, the seeds are written and the process exits here;
// otherwise the shared harness is built before any input runs.
extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    cantavel_fuzz::writeSeedsIfAsked();
    cantavel_fuzz::harness();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& harness = cantavel_fuzz::harness();
    const auto file = cantavel_fuzz::writeInputFile (data, size, ".cantavel");
    // A false result means a broken invariant, and check traps on it.
    cantavel_fuzz::check (harness.feedPresetFile (file));
    cantavel_fuzz::finishInput (harness);
    return 0;
}
