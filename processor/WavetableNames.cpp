/*
 * Returns the table names, in table-index order, from one static array of literals.
 */
#include "processor/WavetableNames.h"

namespace t617
{
juce::StringArray getWavetableNames()
{
    // Built once. The comments group the tables by frame count, and "User" comes last.
    static const char* const names[] = {
        "T617 ROM",
        // 32-frame tables
        "Analog", "PWM", "Additive", "Vox", "Sync", "Organ", "FM Bell", "Fold", "Steps", "Reso Saw",
        "Reso Square", "Brass", "DX Piano", "DX Bells", "Hollow", "Strings", "FM Bass",
        // 16-frame tables
        "Vex Resonant", "Vex Resonant 2", "Vex MalletSyn", "Vex Sqr-Sweep", "Vex Bellish", "Vex Pul-Sweep",
        "Vex Saw-Sweep", "Vex MellowSaw", "Vex Feedback", "Vex Add Harm", "Vex Reso 3 HP", "Vex Wind Syn",
        "Vex HighHArm", "Vex Clipper", "Vex Organ Syn", "Vex SquareSaw", "Vex Formant1", "Vex Polated",
        "Vex Transient", "Vex ElectricP", "Vex Robotic", "Vex StrongHrm", "Vex PercOrgan", "Vex ClipSweep",
        "Vex ResoHarms", "Vex 2 Echoes", "Vex Formant 2", "Vex FmntVocal", "Vex Sync", "Vex PWM",
        "User",
    };
    // Fails to compile if a name is added or removed without changing the count.
    static_assert (std::size (names) == 49);
    return juce::StringArray (names, (int) std::size (names));
}
} // namespace t617
