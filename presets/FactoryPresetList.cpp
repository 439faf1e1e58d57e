// Builds the process-wide factory list once: the hand-made presets with their
// categories, the table, a stable sort by category and name, the ROM presets in
// program order, then the master levels and the corrections by name.
#include "presets/PresetCorrections.h"
#include "presets/RomPresets.h"

#include <algorithm>
#include <iterator>

namespace t617
{
namespace
{
struct HandMadeCategory
{
    const char* name;
    const char* category;
};

constexpr HandMadeCategory handMadeCategories[] = {
    { "Init", "Init" },
    { "Vex Sweep Pad", "Pad" },
    { "Fat Mono Bass", "Bass" },
    { "Vox Choir", "Pad" },
    { "Sync Lead", "Lead" },
    { "Cantavel Strings", "Pad" },
    { "Quad Brass", "Brass" },
    { "Pluck Delay", "Pluck" },
    { "Glass Bells", "Keys & Bells" },
    { "Wobble Bass", "Bass" },
    { "Unison Hyper Lead", "Lead" },
    { "Vintage Organ", "Keys & Bells" },
    { "Flute Vibrato", "Lead" },
    { "PWM Pad", "Pad" },
    { "Steps Arp", "Arps & FX" },
    { "Dual Octave Keys", "Keys & Bells" },
};

void assignHandMadeCategories (std::vector<FactoryPreset>& presets)
{
    for (auto& preset : presets)
        for (const auto& entry : handMadeCategories)
            if (preset.name == entry.name)
                preset.category = entry.category;
}

std::vector<FactoryPreset> buildFactoryPresets()
{
    auto presets = makeHandMadePresets();
    assignHandMadeCategories (presets);

    auto table = makeFactoryPresetTable();
    presets.insert (presets.end(), std::make_move_iterator (table.begin()), std::make_move_iterator (table.end()));
    table = {};

    // The ROM presets stay in program order after the sorted ones; their category
    // is the last anyway.
    std::stable_sort (presets.begin(), presets.end(), comparePresets);

    auto romPresets = makeRomPresets();
    presets.insert (presets.end(), std::make_move_iterator (romPresets.begin()),
                    std::make_move_iterator (romPresets.end()));

    const auto& masterLevels = getPresetMasterLevels();
    for (auto& preset : presets)
        if (const auto level = masterLevels.find (preset.name); level != masterLevels.end())
            setMasterLevel (preset, level->second);

    for (auto& preset : presets)
        if (takesGateEnvelope (preset.name))
            applyGateEnvelope (preset);

    for (auto& preset : presets)
        if (takesOctaveDown (preset.name))
            lowerOneOctave (preset);

    return presets;
}
} // namespace

const std::vector<FactoryPreset>& getFactoryPresets()
{
    static const std::vector<FactoryPreset> presets = buildFactoryPresets();
    return presets;
}
} // namespace t617
