// Arbitrary bytes as a host state blob: restored, then the restored program and
// the last entry of a restored bank are selected so their states apply too.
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
    p.setStateInformation (data, (int) size);
    cantavel_fuzz::checkInvariants (p);

    p.setCurrentProgram (p.getCurrentProgram());
    if (! p.factoryBankSelected)
        p.setCurrentProgram (p.getNumPrograms() - 1);

    cantavel_fuzz::checkInvariants (p);
    cantavel_fuzz::settle (p);
    return 0;
}
