// The tempo division table and the rule that turns a division parameter value
// into a row.
#include "processor/TempoDivisions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// One expected row of the division table: its display name and its length in quarter-note beats,
// so "1 bar" is 4 and "1/4" is 1.
struct Row
{
    const char* name;
    double beats;
};

// The rows run from longest to shortest. A dotted row is 1.5 times its plain value and a triplet
// is two thirds of it, so "1/8." is 0.75 and "1/8T" is 1/3.
const Row expectedRows[] = {
    { "4 bars", 16.0 }, { "2 bars", 8.0 },       { "1 bar", 4.0 },    { "1/2.", 3.0 },         { "1/2", 2.0 },
    { "1/2T", 4.0 / 3.0 }, { "1/4.", 1.5 },     { "1/4", 1.0 },      { "1/4T", 2.0 / 3.0 },   { "1/8.", 0.75 },
    { "1/8", 0.5 },     { "1/8T", 1.0 / 3.0 },  { "1/16.", 0.375 },  { "1/16", 0.25 },        { "1/16T", 1.0 / 6.0 },
    { "1/32", 0.125 },  { "1/32T", 1.0 / 12.0 }, { "1/64", 0.0625 },
};

TEST (TempoDivisions, TableHoldsTheEighteenRowsInOrder)
{
    const auto& rows = t617::getSyncDivisions();
    ASSERT_EQ (rows.size(), std::size (expectedRows));

    for (size_t i = 0; i < rows.size(); ++i)
    {
        SCOPED_TRACE (i);
        EXPECT_STREQ (rows[i].name, expectedRows[i].name);
        EXPECT_EQ (rows[i].beats, expectedRows[i].beats); // thirds to the last bit, too
    }
}

TEST (TempoDivisions, TableIsOneSharedInstance)
{
    // Equal addresses show that every call returns a reference to the same table, not a fresh
    // copy.
    EXPECT_EQ (&t617::getSyncDivisions(), &t617::getSyncDivisions());
}

TEST (TempoDivisions, NamesFollowTheRows)
{
    const auto names = t617::getSyncDivisionNames();
    ASSERT_EQ (names.size(), 18);
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ (names[i], juce::String (t617::getSyncDivisions()[(size_t) i].name));
}

// The value is rounded to the nearest row, with halves going to the even row (1.5 and 2.5 both
// give 2, and 16.5 gives 16). The result is then held within rows 0 to 17. Huge values and
// infinities land on the end rows, and NaN lands on row 0.
TEST (TempoDivisions, ValueSelectsNearestRowWithinTheTable)
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();

    const struct
    {
        float value;
        int row;
    } cases[] = {
        { 0.0f, 0 },   { 9.0f, 9 },    { 13.0f, 13 }, { 17.0f, 17 },
        { 12.6f, 13 }, { 12.4f, 12 },  { 1.5f, 2 },   { 2.5f, 2 },   { 16.5f, 16 }, // halves to even
        { 0.5f, 0 },   { -0.4f, 0 },   { -3.0f, 0 },  { 25.0f, 17 }, { 17.5f, 17 },
        { 1e20f, 17 }, { -1e20f, 0 },  { inf, 17 },   { -inf, 0 },   { nan, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.value);
        EXPECT_EQ (t617::syncDivisionRow (c.value), c.row);
    }
}

// What the delay and the LFOs make of a row at 120 quarter notes per minute.
TEST (TempoDivisions, RowsGiveTheExpectedTimesAtTempo120)
{
    constexpr double tempo = 120.0;
    const struct
    {
        float value;
        double delaySeconds;
        double rateHz;
    } cases[] = {
        { 9.0f, 0.375, 8.0 / 3.0 }, // "1/8."
        { 7.0f, 0.5, 2.0 },         // "1/4"
        { 0.0f, 8.0, 0.125 },       // "4 bars"
        { 13.0f, 0.125, 8.0 },      // "1/16"
        { 2.0f, 2.0, 0.5 },         // "1 bar"
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.value);
        // For value 9 the row is "1/8." at 0.75 beats. The delay is 60 × 0.75 / 120 = 0.375 s and
        // the rate is 120 / 60 / 0.75 = 8/3 Hz, so the two are reciprocals of each other.
        const double beats = t617::getSyncDivisions()[(size_t) t617::syncDivisionRow (c.value)].beats;
        EXPECT_DOUBLE_EQ (60.0 * beats / tempo, c.delaySeconds);
        EXPECT_DOUBLE_EQ (tempo / 60.0 / beats, c.rateHz);
    }
}
} // namespace
