// Arbitrary bytes as a preset file (FuzzInputs.h: feedPresetFile).
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    cantavel_fuzz::writeSeedsIfAsked();
    cantavel_fuzz::startInput();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& p = cantavel_fuzz::startInput();
    const auto file = cantavel_fuzz::writeInputFile (data, size, ".cantavel");
    cantavel_fuzz::check (cantavel_fuzz::feedPresetFile (p, file));
    cantavel_fuzz::settle (p);
    return 0;
}
