// The tempo divisions: the lengths a tempo-synchronised LFO period or delay time
// can take, indexed by the value of the division choices "l1Div", "l2Div" and
// "dlDiv". The table is process-wide and never changes; it is built on first use
// under thread-safe one-time initialisation and is read without a lock from the
// audio thread (block processing) and the message thread (layout, LFO view).
#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace t617
{
struct SyncDivision
{
    const char* name; // display name, also the choice text
    double beats;     // length of one period in quarter notes
};

// The 18 rows, from "4 bars" (16 quarter notes) to "1/64" (0.0625).
const std::vector<SyncDivision>& getSyncDivisions();

// The 18 division names in row order (a new list on every call).
juce::StringArray getSyncDivisionNames();

// The row a division parameter value selects: the nearest integer (an exact half
// goes to the even neighbour, as juce::roundToInt does), limited to the table.
// Safe for any float, NaN included (row 0). Real-time safe.
int syncDivisionRow (float parameterValue) noexcept;
} // namespace t617
