// Arbitrary bytes as a bank file: loaded (which applies entry 0), then a few more
// entries are selected so their states apply too.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    cantavel_fuzz::writeSeedsIfAsked();
    cantavel_fuzz::processor();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& p = cantavel_fuzz::processor();
    const auto file = cantavel_fuzz::writeInputFile (data, size, ".fbank");

    if (p.loadBankFile (file))
        for (int i = 1; i < juce::jmin (4, p.getNumPrograms()); ++i)
            p.setCurrentProgram (i);

    cantavel_fuzz::checkInvariants (p);
    cantavel_fuzz::settle (p);
    return 0;
}
