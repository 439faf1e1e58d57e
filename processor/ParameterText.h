// Value texts of the parameters, both ways: the text a host or the editor shows
// for a value, and the value a typed text stands for.
//
// Float parameters show their value in a display unit (Unit); int, choice and
// bool parameters keep the framework's texts (the number, the choice text,
// On/Off), and the readers below accept those texts back. Every reader answers
// "nothing" for text it cannot read, so the caller can leave the parameter
// where it was instead of jumping to an arbitrary value.
//
// Pure functions; callable from any thread, but they allocate (not for the
// audio thread).
#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace t617
{
// Display unit of a float parameter. The plain value is a fraction for the two
// percent units (1 = 100 %), seconds for Time, hertz for Frequency and Rate,
// and cents, semitones or decibels for the others.
enum class Unit
{
    Percent = 1,
    BipolarPercent = 2,
    Time = 3,
    Frequency = 4,
    Cents = 5,
    Semitones = 6,
    Decibels = 7,
    Rate = 8
};

// The text shown for a plain value, e.g. "80 %", "+25 %", "350 ms", "1.50 s",
// "12.00 kHz", "+12.0 ct", "2.00 st", "-6.0 dB", "-inf", "5.50 Hz".
juce::String unitToText (float value, Unit unit);

// The plain value a typed text stands for (not yet limited to any range).
//
// Reads every text unitToText writes. Case and spaces do not matter, a leading
// "+" is allowed, and the decimal separator is "."; a comma is refused rather
// than guessed at (it could be a decimal or a thousands separator).
// A bare number is taken in the finer unit the parameter displays: per cent,
// milliseconds, hertz, cents, semitones, decibels. So "80" on a level is 80 %
// and "350" on a time is 350 ms, as they read on screen; seconds and kilohertz
// need their unit ("1.5 s", "12 kHz" or "12k").
// For Decibels, "-inf" stands for `minimum`, the bottom of the range, which is
// where that text comes from.
std::optional<float> textToValue (const juce::String& text, Unit unit, float minimum);

// Int parameters: a number, rounded to the nearest integer (halves to even);
// anything after the number, such as a unit word, is ignored.
std::optional<int> textToInt (const juce::String& text);

// Bool parameters: on/off, yes/no, true/false, or a number (0.5 and above is on).
std::optional<bool> textToBool (const juce::String& text);

// Choice parameters: the index of the choice whose text matches without regard
// to case or surrounding spaces.
std::optional<int> textToChoice (const juce::String& text, const juce::StringArray& choices);
} // namespace t617
