// The category order and the ordering of the factory list.
#include "presets/FactoryPresets.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// The preset has a name and category and no pairs, which is enough for the ordering.
t617::FactoryPreset make (const char* name, const char* category)
{
    t617::FactoryPreset preset;
    preset.name = name;
    preset.category = category;
    return preset;
}

TEST (PresetCategories, AreNineInOrderAndOneObject)
{
    const auto& categories = t617::getPresetCategories();
    // Address equality shows the categories are one shared array, not a copy made per call.
    EXPECT_EQ (&categories, &t617::getPresetCategories());
    EXPECT_EQ (categories, juce::StringArray ({ "Init", "Bass", "Brass", "Pad", "Keys & Bells", "Pluck", "Lead",
                                               "Arps & FX", "T617 ROM" }));
}

TEST (PresetCategories, OrderByCategoryThenNaturalName)
{
    struct Case
    {
        t617::FactoryPreset a;
        t617::FactoryPreset b;
        bool aFirst;
        bool bFirst;
    };

    // Each case is checked in both directions. Two false flags mean neither sorts first, so the
    // pair counts as equal, as with "Same" and "same".
    const Case cases[] = {
        { make ("Zed", "Init"), make ("Acid", "Bass"), true, false },
        { make ("Acid", "Arps & FX"), make ("Zed", "Lead"), false, true },
        { make ("Dance Octave Bass", "Bass"), make ("DX Bass", "Bass"), true, false },  // case ignored
        { make ("Fat Triangle Bass", "Bass"), make ("FM Bass", "Bass"), true, false },
        { make ("DX Bass", "Bass"), make ("DX Bass II", "Bass"), true, false },         // prefix first
        { make ("80's Bells", "Keys & Bells"), make ("80's Bells 2", "Keys & Bells"), true, false },
        { make ("Pad 2", "Pad"), make ("Pad 10", "Pad"), true, false },                 // digits as numbers
        { make ("Same", "Pad"), make ("same", "Pad"), false, false },                   // equal
        { make ("Zed", "Unknown"), make ("Acid", "Init"), true, false },                // unknown ranks -1
        { make ("Zed", "Bass"), make ("Acid", "bass"), false, true },                  // exact match only
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.a.name + " / " + c.b.name);
        // comparePresets acts as a strict less-than, so a true result means the first argument
        // sorts before the second.
        EXPECT_EQ (t617::comparePresets (c.a, c.b), c.aFirst);
        EXPECT_EQ (t617::comparePresets (c.b, c.a), c.bFirst);
    }
}

TEST (PresetCategories, StableSortKeepsEqualPresetsInOrder)
{
    // "Alpha" is in Bass and goes first. "alpha" and "ALPHA" compare equal, so only a stable sort
    // keeps "alpha" ahead of "ALPHA".
    std::vector<t617::FactoryPreset> presets { make ("Beta", "Pad"), make ("alpha", "Pad"), make ("ALPHA", "Pad"),
                                               make ("Alpha", "Bass") };
    // This marker pair shows that the element at index 1 after sorting is the original "alpha",
    // not a copy of "ALPHA".
    presets[1].values = { { "first", 1.0f } };
    std::stable_sort (presets.begin(), presets.end(), t617::comparePresets);
    EXPECT_EQ (presets[0].name, "Alpha");
    EXPECT_EQ (presets[1].name, "alpha");
    EXPECT_EQ (presets[1].values.size(), 1u);
    EXPECT_EQ (presets[2].name, "ALPHA");
    EXPECT_EQ (presets[3].name, "Beta");
}
} // namespace
