// The readers of numbers in a state element: attribute texts from outside must
// never wrap around, and only plain finite decimals count as parameter values.
#include <gtest/gtest.h>

#include "processor/DecimalText.h"
#include "processor/StateElement.h"

#include <limits>
#include <optional>

namespace
{
// readIntText skips leading spaces and accepts one sign. It stops at the first non-digit, so "5x"
// reads as 5. It clamps at the int limits and returns the fallback when there are no digits.
TEST (StateElementNumbers, integersSaturateInsteadOfWrapping)
{
    constexpr int intMax = std::numeric_limits<int>::max();
    constexpr int intMin = std::numeric_limits<int>::min();

    struct Case
    {
        const char* text;
        int value;
    };
    // For example, "2147483648", one above INT_MAX, reads as INT_MAX instead of wrapping to
    // INT_MIN.
    const Case cases[] = {
        { "12", 12 },           { "  -3", -3 },           { "+7", 7 },
        { "2147483647", intMax }, { "2147483648", intMax }, { "99999999999999999999", intMax },
        { "-2147483648", intMin }, { "-99999999999999", intMin }, { "5x", 5 },
        { "", -1 },             { "abc", -1 },            { "-", -1 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (t617::readIntText (c.text, -1), c.value) << c.text;

    // readIntAttribute returns the fallback both when the attribute is absent and when it is
    // present but empty.
    juce::XmlElement e ("T617");
    EXPECT_EQ (t617::readIntAttribute (e, "program", 4), 4) << "absent";
    e.setAttribute ("program", "");
    EXPECT_EQ (t617::readIntAttribute (e, "program", 4), 4) << "present but without digits";
}

TEST (StateElementNumbers, onlyFiniteDecimalsAreParameterValues)
{
    struct Case
    {
        const char* text;
        bool finite;
    };
    // Optional sign, point, exponent and surrounding spaces are accepted. nan, inf, hex, commas,
    // repeated signs or points, and values past the float range are refused: "3.4e38" passes,
    // while "1e39" fails.
    const Case cases[] = {
        { "0", true },       { "-7.1", true },      { "1e-05", true },    { " 3.5 ", true },
        { ".5", true },      { "5.", true },        { "+2E3", true },     { "3.4e38", true },
        { "nan", false },    { "NaN", false },      { "inf", false },     { "-inf", false },
        { "1e39", false },   { "1e400", false },    { "", false },        { "abc", false },
        { "1,5", false },    { "1.2.3", false },    { "e5", false },      { "1e", false },
        { "--1", false },    { "0x10", false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (t617::isFiniteNumberText (c.text), c.finite) << c.text;

    // Four hundred nines is far past the float range. A 400-digit fraction that underflows still
    // counts as finite.
    EXPECT_FALSE (t617::isFiniteNumberText (juce::String::repeatedString ("9", 400)));
    EXPECT_TRUE (t617::isFiniteNumberText ("0." + juce::String::repeatedString ("0", 400) + "1"));
}

// Texts from outside are read by a parser that is defined for every input,
// whatever their length, and that ignores the locale a host may have set.
TEST (StateElementNumbers, decimalTextsOfAnyLengthReadAsTheirValue)
{
    const double inf = std::numeric_limits<double>::infinity();
    // The 5000-character texts show that length does not change the result.
    const auto nines = juce::String::repeatedString ("9", 5000);
    const auto zeros = juce::String::repeatedString ("0", 5000);

    struct Case
    {
        juce::String text;
        std::optional<double> value;
    };
    // Overflow gives a signed infinity and underflow gives 0. Leading zeros do not count, and "1"
    // followed by 5000 zeros with e-5000 reads as 1.0, so the exponent applies to the full digit
    // string. Any form that is not a plain decimal gives nullopt.
    const Case cases[] = {
        { "12.5", 12.5 },           { " -0.25 ", -0.25 },       { "+3e2", 300.0 },
        { "5.", 5.0 },              { ".5", 0.5 },              { "1E-3", 0.001 },
        { nines, inf },             { "-" + nines, -inf },      { "1e999999999999", inf },
        { "0." + zeros + "1", 0.0 }, { zeros + "7", 7.0 },      { "1e-999999999999", 0.0 },
        { "1" + zeros + "e-5000", 1.0 },
        { "", std::nullopt },       { ".", std::nullopt },      { "1,5", std::nullopt },
        { "nan", std::nullopt },    { "inf", std::nullopt },    { "1e", std::nullopt },
        { "0x1p3", std::nullopt },  { "1 2", std::nullopt },    { "+-1", std::nullopt },
    };

    for (const auto& c : cases)
    {
        const auto value = t617::readDecimalText (c.text);
        // Failure messages show at most 40 characters, so the 5000-digit texts stay readable.
        ASSERT_EQ (value.has_value(), c.value.has_value()) << c.text.substring (0, 40);
        if (value)
        {
            EXPECT_DOUBLE_EQ (*value, *c.value) << c.text.substring (0, 40);
        }
    }
}
} // namespace
