// Arbitrary bytes as a preset file: loaded, then imported into the user bank and
// selected from there.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    cantavel_fuzz::writeSeedsIfAsked();
    cantavel_fuzz::processor().newUserBank ("Fuzz", false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& p = cantavel_fuzz::processor();
    const auto file = cantavel_fuzz::writeInputFile (data, size, ".cantavel");

    p.loadPresetFile (file);

    if (p.userBank.size() > 8)
        p.newUserBank ("Fuzz", false);

    const int index = p.importPresetFile (file, "Fuzz");
    if (index >= 0)
        p.setCurrentProgram (index);

    cantavel_fuzz::checkInvariants (p);
    cantavel_fuzz::settle (p);
    return 0;
}
