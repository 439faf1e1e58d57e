/*
 * Holds the fixed category list and the comparison that orders factory presets by category rank,
 * then by name.
 */
#include "presets/FactoryPresets.h"

namespace t617
{
const juce::StringArray& getPresetCategories()
{
    static const juce::StringArray categories { "Init",  "Bass", "Brass",     "Pad",     "Keys & Bells",
                                                "Pluck", "Lead", "Arps & FX", "T617 ROM" };
    return categories;
}

bool comparePresets (const FactoryPreset& a, const FactoryPreset& b)
{
    const auto& categories = getPresetCategories();
    const int rankA = categories.indexOf (a.category);
    const int rankB = categories.indexOf (b.category);

    // indexOf gives -1 for an unknown category, so such a preset sorts before "Init" (rank 0).
    if (rankA != rankB)
        return rankA < rankB;

    return a.name.compareNatural (b.name, false) < 0;
}
} // namespace t617
