// Arbitrary bytes as a host state blob (FuzzInputs.h: feedStateBlob).
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    cantavel_fuzz::writeSeedsIfAsked();
    cantavel_fuzz::harness();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& harness = cantavel_fuzz::harness();
    cantavel_fuzz::check (harness.feedStateBlob (data, size));
    cantavel_fuzz::finishInput (harness);
    return 0;
}
