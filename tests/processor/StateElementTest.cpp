// The readers of numbers in a state element: attribute texts from outside must
// never wrap around, and only plain finite decimals count as parameter values.
#include <gtest/gtest.h>

#include "processor/StateElement.h"

#include <limits>

namespace
{
TEST (StateElementNumbers, integersSaturateInsteadOfWrapping)
{
    constexpr int intMax = std::numeric_limits<int>::max();
    constexpr int intMin = std::numeric_limits<int>::min();

    struct Case
    {
        const char* text;
        int value;
    };
    const Case cases[] = {
        { "12", 12 },           { "  -3", -3 },           { "+7", 7 },
        { "2147483647", intMax }, { "2147483648", intMax }, { "99999999999999999999", intMax },
        { "-2147483648", intMin }, { "-99999999999999", intMin }, { "5x", 5 },
        { "", -1 },             { "abc", -1 },            { "-", -1 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (t617::readIntText (c.text, -1), c.value) << c.text;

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
}
} // namespace
