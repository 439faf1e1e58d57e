// Decimal numbers read from outside text: parameter values in states, preset and
// bank files, and values a host or a user types in. JUCE's String::getDoubleValue
// overflows a signed integer on a long run of digits (undefined behaviour), so
// such text is read here instead: the form is checked by hand and the digits are
// converted by std::from_chars, which is defined for every input and ignores the
// process's locale (a host may have set one with a decimal comma).
//
// Threads: any; nothing here keeps state.
#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace t617
{
// "[blanks][+|-]digits[.digits][(e|E)[+|-]digits][blanks]" with at least one
// digit before or after the point. A magnitude beyond double's range reads as an
// infinity of the right sign, one below it as zero; anything else is nullopt.
std::optional<double> readDecimalText (const juce::String& text);
} // namespace t617
