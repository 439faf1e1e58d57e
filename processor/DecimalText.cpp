/*
 * Parses decimal text in two passes. The first checks the form by hand while it estimates the
 * decimal exponent. std::from_chars then converts the digits. The estimate is used only when
 * from_chars reports the value is out of range, to choose between infinity and zero.
 */
#include "processor/DecimalText.h"

#include <charconv>
#include <limits>
#include <string>

namespace t617
{
namespace
{
bool isDigit (char c) noexcept { return c >= '0' && c <= '9'; }
} // namespace

std::optional<double> readDecimalText (const juce::String& text)
{
    const std::string s = text.trim().toStdString();
    size_t i = 0;
    const bool negative = i < s.size() && s[i] == '-';

    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;

    const size_t start = i; // from_chars takes no '+'
    int digits = 0;
    bool nonZeroSeen = false;
    // Examples: "123.4" gives 3, "0.001" gives -2 (each zero after the point before the first
    // non-zero digit lowers it by one), and "1e400" gives 401.
    long long magnitude = 0; // decimal exponent of the first non-zero digit, roughly

    for (; i < s.size() && isDigit (s[i]); ++i, ++digits)
    {
        nonZeroSeen = nonZeroSeen || s[i] != '0';
        magnitude += nonZeroSeen ? 1 : 0;
    }

    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && isDigit (s[i]); ++i, ++digits)
        {
            if (! nonZeroSeen && s[i] == '0')
                --magnitude;
            nonZeroSeen = nonZeroSeen || s[i] != '0';
        }

    if (digits == 0)
        return std::nullopt;

    if (i < s.size() && (s[i] == 'e' || s[i] == 'E'))
    {
        ++i;
        const bool negativeExponent = i < s.size() && s[i] == '-';

        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;

        if (i == s.size() || ! isDigit (s[i]))
            return std::nullopt;

        long long exponent = 0;

        for (; i < s.size() && isDigit (s[i]); ++i)
            exponent = juce::jmin (exponent * 10 + (s[i] - '0'), 1000000000ll);

        magnitude += negativeExponent ? -exponent : exponent;
    }

    if (i != s.size())
        return std::nullopt;

    double value = 0.0;
    const auto [end, error] = std::from_chars (s.data() + start, s.data() + s.size(), value);

    if (error == std::errc::result_out_of_range)
        value = nonZeroSeen && magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    else if (error != std::errc() || end != s.data() + s.size())
        return std::nullopt;

    return negative ? -value : value;
}
} // namespace t617
