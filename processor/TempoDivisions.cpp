#include "processor/TempoDivisions.h"

namespace t617
{
const std::vector<SyncDivision>& getSyncDivisions()
{
    // There is deliberately no dotted 1/32: "1/32" is followed by "1/32T".
    static const std::vector<SyncDivision> divisions {
        { "4 bars", 16.0 },
        { "2 bars", 8.0 },
        { "1 bar",  4.0 },
        { "1/2.",   3.0 },
        { "1/2",    2.0 },
        { "1/2T",   4.0 / 3.0 },
        { "1/4.",   1.5 },
        { "1/4",    1.0 },
        { "1/4T",   2.0 / 3.0 },
        { "1/8.",   0.75 },
        { "1/8",    0.5 },
        { "1/8T",   1.0 / 3.0 },
        { "1/16.",  0.375 },
        { "1/16",   0.25 },
        { "1/16T",  1.0 / 6.0 },
        { "1/32",   0.125 },
        { "1/32T",  1.0 / 12.0 },
        { "1/64",   0.0625 },
    };
    return divisions;
}

juce::StringArray getSyncDivisionNames()
{
    juce::StringArray names;
    for (const auto& division : getSyncDivisions())
        names.add (division.name);
    return names;
}

int syncDivisionRow (float parameterValue) noexcept
{
    constexpr int lastRow = 17;

    // Limit before rounding: roundToInt is undefined for NaN and for values
    // beyond the int range, and a huge value must still give the last row.
    if (! (parameterValue > 0.0f))
        return 0;
    if (parameterValue >= (float) lastRow)
        return lastRow;
    return juce::roundToInt (parameterValue);
}
} // namespace t617
