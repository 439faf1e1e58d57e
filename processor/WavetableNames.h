// The names of the 49 wavetables a table index can select: indices 0 to 47 are
// the factory tables in the order the factory table set holds them, 48 is the
// user table. They are the choice texts of "waTable" and "wbTable" and the names
// the wavetable editor shows. Constant; callable from any thread.
#pragma once

#include <juce_core/juce_core.h>

namespace t617
{
// The 49 names in table-index order (a new list on every call).
juce::StringArray getWavetableNames();
} // namespace t617
