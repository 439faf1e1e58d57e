/*
 * Turns parameter values into display text and back: unitToText formats by Unit. The readers share
 * readNumber, which splits a trimmed text into a leading signed decimal and a lower-cased suffix.
 * textToValue then looks up the suffix's factor with scaleFor, and an unknown suffix makes the
 * whole reading fail.
 */
#include "processor/ParameterText.h"

#include "processor/DecimalText.h"

#include <cmath>
#include <initializer_list>

namespace t617
{
namespace
{
constexpr juce::juce_wchar minusSign = 0x2212; // typographic minus, as some hosts paste it

struct Reading
{
    double number;
    juce::String suffix; // lower case, without spaces
};

// Splits a text such as " -12.5 kHz" into its leading number and what follows.
std::optional<Reading> readNumber (const juce::String& text)
{
    const auto s = text.trim();
    const int length = s.length();
    int i = 0;
    juce::String digits;

    // Only one sign is taken: "+" is dropped, and either minus becomes an ASCII "-" for the
    // decimal reader.
    if (i < length && s[i] == '+')
        ++i;
    else if (i < length && (s[i] == '-' || s[i] == minusSign))
    {
        digits << '-';
        ++i;
    }

    bool anyDigit = false;
    bool point = false;
    // Digits and the first point are gathered; a second point ends the number, so "1.2.3" reads
    // 1.2 with the suffix ".3".
    for (; i < length; ++i)
    {
        const auto c = s[i];
        if (c >= '0' && c <= '9')
        {
            digits << (char) c;
            anyDigit = true;
        }
        else if (c == '.' && ! point)
        {
            digits << '.';
            point = true;
        }
        else
            break;
    }

    // A sign or a point alone, as in "-" or ".", is not a number.
    if (! anyDigit)
        return std::nullopt;

    // A number too long for a double gives infinity; keep it finite, as far
    // beyond every range as it was meant to be.
    const double number = juce::jlimit (-1.0e30, 1.0e30, readDecimalText (digits).value_or (0.0));
    // Example: " -12.5 K Hz" gives -12.5 with the suffix "khz".
    return Reading { number, s.substring (i).removeCharacters (" \t").toLowerCase() };
}

bool isOneOf (const juce::String& word, std::initializer_list<const char*> words)
{
    for (auto* w : words)
        if (word == w)
            return true;
    return false;
}

// The factor that turns a number with this suffix into the plain value.
std::optional<double> scaleFor (Unit unit, const juce::String& suffix)
{
    // The factor for each unit: "350" on Time gives 350 × 0.001 = 0.35 s, and "12k" on Frequency
    // gives 12 × 1000 = 12000 Hz; a suffix not listed for the unit gives nothing.
    switch (unit)
    {
        case Unit::Percent:
        case Unit::BipolarPercent:
            if (isOneOf (suffix, { "", "%" }))
                return 0.01;
            break;
        case Unit::Time:
            if (isOneOf (suffix, { "", "ms", "msec" }))
                return 0.001;
            if (isOneOf (suffix, { "s", "sec", "secs", "second", "seconds" }))
                return 1.0;
            break;
        case Unit::Frequency:
        case Unit::Rate:
            if (isOneOf (suffix, { "", "hz" }))
                return 1.0;
            if (isOneOf (suffix, { "k", "khz" }))
                return 1000.0;
            break;
        case Unit::Cents:
            if (isOneOf (suffix, { "", "ct", "c", "cent", "cents" }))
                return 1.0;
            break;
        case Unit::Semitones:
            if (isOneOf (suffix, { "", "st", "semi", "semis", "semitone", "semitones" }))
                return 1.0;
            break;
        case Unit::Decibels:
            if (isOneOf (suffix, { "", "db" }))
                return 1.0;
            break;
    }
    return std::nullopt;
}

bool isMinusInfinity (const juce::String& text)
{
    // Spaces are removed before matching, so "- inf dB" becomes "-infdb" and counts.
    const auto s = text.removeCharacters (" \t").toLowerCase();
    if (s.isEmpty() || (s[0] != '-' && s[0] != minusSign))
        return false;
    return isOneOf (s.substring (1), { "inf", "infinity", "infdb", "infinitydb" });
}

juce::String signFor (bool positive)
{
    return positive ? "+" : "";
}
} // namespace

juce::String unitToText (float value, Unit unit)
{
    // The scaled values are computed in single precision before they become text.
    switch (unit)
    {
        case Unit::Percent:
            return juce::String (juce::roundToInt (value * 100.0f)) + " %";

        case Unit::BipolarPercent:
            // The threshold keeps zero and tiny values unsigned: 0.25 shows "+25 %" and 0 shows "0
            // %", while a negative value carries its own minus.
            return signFor (value > 0.0005f) + juce::String (juce::roundToInt (value * 100.0f)) + " %";

        case Unit::Time:
            // Below a second the value shows in milliseconds, with one decimal under 0.1 s: 0.05
            // gives "50.0 ms", while 1.5 gives "1.50 s".
            if (value < 1.0f)
            {
                const float ms = 1000.0f * value;
                return juce::String (ms, value < 0.1f ? 1 : 0) + " ms";
            }
            return juce::String (value, 2) + " s";

        case Unit::Frequency:
            if (value < 1000.0f)
                return juce::String (juce::roundToInt (value)) + " Hz";
            // From 1000 Hz on, 12000 shows as "12.00 kHz".
            return juce::String (value / 1000.0f, 2) + " kHz";

        case Unit::Cents:
            // As with the percent sign, 0.04 shows "0.0 ct" without a plus.
            return signFor (value > 0.05f) + juce::String (value, 1) + " ct";

        case Unit::Semitones:
            return juce::String (value, 2) + " st";

        case Unit::Decibels:
            // The master gain is silence at and below this level.
            if (value <= -47.9f)
                return "-inf";
            return juce::String (value, 1) + " dB";

        case Unit::Rate:
            // Rates below 10 Hz get two decimals: 5.5 shows "5.50 Hz" and 12 shows "12.0 Hz".
            return juce::String (value, value < 10.0f ? 2 : 1) + " Hz";
    }
    return juce::String (value);
}

std::optional<float> textToValue (const juce::String& text, Unit unit, float minimum)
{
    // Checked before readNumber, which would refuse "-inf" because it has no digit.
    if (unit == Unit::Decibels && isMinusInfinity (text))
        return minimum;

    const auto reading = readNumber (text);
    if (! reading)
        return std::nullopt;

    const auto scale = scaleFor (unit, reading->suffix);
    if (! scale)
        return std::nullopt;

    return (float) (reading->number * *scale);
}

std::optional<int> textToInt (const juce::String& text)
{
    const auto reading = readNumber (text);
    if (! reading)
        return std::nullopt;
    // Limited first, so the rounding cannot overflow an int.
    return juce::roundToInt (juce::jlimit (-1.0e9, 1.0e9, reading->number));
}

std::optional<bool> textToBool (const juce::String& text)
{
    const auto word = text.trim().toLowerCase();
    if (isOneOf (word, { "on", "yes", "true" }))
        return true;
    if (isOneOf (word, { "off", "no", "false" }))
        return false;

    // A number counts only with nothing after it: "0.7" is on, and "1 x" is refused.
    const auto reading = readNumber (word);
    if (! reading || reading->suffix.isNotEmpty())
        return std::nullopt;
    return reading->number >= 0.5;
}

std::optional<int> textToChoice (const juce::String& text, const juce::StringArray& choices)
{
    // indexOf with its ignore-case flag set; the first matching choice wins.
    const int index = choices.indexOf (text.trim(), true);
    if (index < 0)
        return std::nullopt;
    return index;
}
} // namespace t617
