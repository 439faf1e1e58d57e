// Arbitrary bytes as a host state blob (FuzzInputs.h: feedStateBlob).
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
    cantavel_fuzz::check (cantavel_fuzz::feedStateBlob (p, data, size));
    cantavel_fuzz::settle (p);
    return 0;
}
